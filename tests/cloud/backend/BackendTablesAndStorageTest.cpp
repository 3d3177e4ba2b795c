/*
 * Runs table, procedure and storage calls against a development backend and checks that they are
 * answered as by the hosted service: statuses, error codes, row visibility and headers. Booth
 * signs a client in and wraps its callback calls so that they return a Reply; raw requests go
 * round the client where exact headers matter. The first test is a table of cases that put rows or
 * objects in place and then call the client. The two others script broken answers, and destroy a
 * client while its answer is held back.
 */
#include "cloud/backend/BackendClient.h"

#include "support/BackendRig.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using Route = dev::DevBackendServer::Route;
using Returning = BackendClient::Returning;

// Lets a row be written as a braced list; a name given twice keeps its last value, as insert
// replaces.
QJsonObject row(std::initializer_list<std::pair<QString, QJsonValue>> values) {
  QJsonObject object;
  for (const auto& [key, value] : values) object.insert(key, value);
  return object;
}

// Gives one text per row, in reply order. A JSON null reads "null" while a missing column reads as
// an empty text, and anything but an array, such as an error object, gives an empty list.
QStringList column(const QJsonValue& rows, const QString& name) {
  QStringList values;
  for (const QJsonValue& value : rows.toArray())
    values.append(value.toObject().value(name).isNull() ? QStringLiteral("null")
                                                        : value.toObject().value(name).toVariant().toString());
  return values;
}

// A signed-in booth against the development backend, and the calls the cases make.
struct Booth : BackendRig {
  Booth() {
    client = makeClient();
    EXPECT_EQ(signIn(*client), std::nullopt);
  }
  BackendClient::Reply select(const RestQuery& query) {
    return reply([&](auto done) { client->select(query, done); });
  }
  BackendClient::Reply insert(const QString& table, const QJsonValue& rows, BackendClient::WriteOptions options = {}) {
    return reply([&](auto done) { client->insert(table, rows, options, done); });
  }
  BackendClient::Reply upsert(const QString& table, const QJsonValue& rows, BackendClient::UpsertOptions options) {
    return reply([&](auto done) { client->upsert(table, rows, options, done); });
  }
  // Fixes the cache time at 3600 seconds, which the case with spaces and accents reads back as
  // max-age=3600.
  BackendClient::Reply upload(const QString& bucket, const QString& path, const QByteArray& data, bool upsert = false,
                              const QString& contentType = QStringLiteral("image/jpeg")) {
    return reply([&](auto done) {
      client->uploadObject(bucket, path, data, {QStringLiteral("3600"), contentType, upsert}, done);
    });
  }
  // The headers for a raw request made as the signed-in account: the public key, and the session's
  // token as bearer. Needs an open session.
  QList<std::pair<QByteArray, QByteArray>> userHeaders() {
    return {{"apikey", anonKey()}, {"Authorization", "Bearer " + client->session()->accessToken.toUtf8()}};
  }
  std::unique_ptr<BackendClient> client;
};

TEST(BackendTablesAndStorageTest, CallsAnsweredAsTheHostedServiceDoes) {
  struct Case {
    const char* name;
    std::function<void(Booth&)> check;
  };
  const Case cases[] = {
      {"order: nulls last when asked, descending puts nulls first by default, several terms",
       [](Booth& b) {
         // Inserted as a=2, b=null, c=1, d=2, straight into the server, so the client's own writes
         // play no part in the order.
         for (const auto& [name, rank] : {std::pair{"a", QJsonValue(2)}, {"b", QJsonValue()}, {"c", QJsonValue(1)},
                                          {"d", QJsonValue(2)}})
           b.server.rest().insertRowAs(b.userID, QStringLiteral("events"),
                                       row({{"name", QString::fromLatin1(name)}, {"print_count", rank}}));
         // Descending with nulls last gives 2, 2, 1, null; a and d tie and come in insertion
         // order.
         const auto nullsLast = b.select(
             RestQuery(QStringLiteral("events")).order(QStringLiteral("print_count"), false, RestQuery::Nulls::last));
         EXPECT_EQ(column(nullsLast.json(), QStringLiteral("name")), (QStringList{"a", "d", "c", "b"}));
         // Without a nulls choice a descending order starts with the null row, as in PostgreSQL.
         // The second term breaks the tie, d before a, and the limit cuts c: b, d, a.
         const auto byDefault = b.select(RestQuery(QStringLiteral("events"))
                                             .order(QStringLiteral("print_count"), false)
                                             .order(QStringLiteral("name"), false)
                                             .limit(3));
         EXPECT_EQ(column(byDefault.json(), QStringLiteral("name")), (QStringList{"b", "d", "a"}));
       }},
      {"filter values holding , ( ) \" + & and accents reach the filter whole",
       [](Booth& b) {
         // The values hold characters with a meaning in a query string or a filter list: an
         // unescaped + would read as a space, & would start a new parameter, and a comma would
         // split the list.
         const QStringList names = {QStringLiteral("a,b"),   QStringLiteral("(x)"),  QStringLiteral("say \"hi\""),
                                    QStringLiteral("1+1"),   QStringLiteral("R&D"),  QStringLiteral("Café Noël"),
                                    QStringLiteral("back\\slash")};
         for (const QString& name : names)
           b.server.rest().insertRowAs(b.userID, QStringLiteral("events"), row({{"name", name}}));
         // An eighth row, with a null name: the list of seven must not match it, and the is-null
         // filter must find it alone.
         b.server.rest().insertRowAs(b.userID, QStringLiteral("events"), row({{"name", QJsonValue()}}));
         for (const QString& name : names) {
           SCOPED_TRACE(name.toStdString());
           const auto found = b.select(RestQuery(QStringLiteral("events")).eq(QStringLiteral("name"), name));
           EXPECT_EQ(column(found.json(), QStringLiteral("name")), QStringList{name});
         }
         const auto all = b.select(RestQuery(QStringLiteral("events")).in(QStringLiteral("name"), names));
         EXPECT_EQ(all.json().toArray().size(), names.size());
         const auto none = b.select(RestQuery(QStringLiteral("events")).is(QStringLiteral("name"), QStringLiteral("null")));
         EXPECT_EQ(column(none.json(), QStringLiteral("name")), QStringList{QStringLiteral("null")});
       }},
      {"upsert merges or ignores a duplicate; a plain insert of it is 409 23505",
       [](Booth& b) {
         // Sent unchanged a second time below, so the clash is on the id, the table's primary key.
         const QJsonObject first = row({{"id", "E-1"}, {"name", "Gala"}, {"print_count", 1}});
         EXPECT_EQ(b.insert(QStringLiteral("events"), first).status, 201);
         const auto duplicate = b.insert(QStringLiteral("events"), first);
         ASSERT_TRUE(duplicate.error.has_value());
         EXPECT_EQ(duplicate.error->status, 409);
         EXPECT_EQ(duplicate.error->code, QStringLiteral("23505"));
         EXPECT_EQ(duplicate.error->description, QStringLiteral("duplicate key value violates unique constraint \"events_pkey\""));

         // The true asks for duplicates to be ignored: the reply lists written rows only, hence an
         // empty array and not the stored row.
         const auto ignored = b.upsert(QStringLiteral("events"), row({{"id", "E-1"}, {"name", "Ignored"}}),
                                       {QStringLiteral("id"), true, Returning::representation});
         EXPECT_EQ(ignored.json(), QJsonArray()) << "an ignored duplicate writes nothing";
         // Merging changes only the columns sent: print_count stays 1, and user_id, filled in at
         // the first insert, stays the account's.
         const auto merged = b.upsert(QStringLiteral("events"), row({{"id", "E-1"}, {"name", "Bal"}}),
                                      {QStringLiteral("id"), false, Returning::representation});
         EXPECT_EQ(merged.json(),
                   (QJsonArray{row({{"id", "E-1"}, {"name", "Bal"}, {"print_count", 1}, {"user_id", b.userID}})}));
       }},
      {"one row asked, none there: 406 PGRST116",
       [](Booth& b) {
         // single asks for exactly one row, so finding none is an error and not an empty array.
         const auto reply = b.select(RestQuery(QStringLiteral("events")).eq(QStringLiteral("id"), QStringLiteral("none")).single());
         ASSERT_TRUE(reply.error.has_value());
         EXPECT_EQ(reply.error->status, 406);
         EXPECT_EQ(reply.error->code, QStringLiteral("PGRST116"));
         b.server.rest().insertRowAs(b.userID, QStringLiteral("events"), row({{"id", "one"}}));
         const auto one = b.select(RestQuery(QStringLiteral("events")).eq(QStringLiteral("id"), QStringLiteral("one")).single());
         EXPECT_EQ(one.json(), QJsonValue(row({{"id", "one"}}))) << "one row comes as an object";
       }},
      {"a PATCH matching no row succeeds; one matching returns its rows when asked",
       [](Booth& b) {
         const auto none = BackendRig::reply([&](auto done) {
           // The default options ask for no rows back, so the 204 does not tell whether a row
           // matched.
           b.client->update(RestQuery(QStringLiteral("events")).eq(QStringLiteral("id"), QStringLiteral("gone")),
                            row({{"name", "x"}}), {}, done);
         });
         EXPECT_EQ(none.error, std::nullopt);
         EXPECT_EQ(none.status, 204);
         // insertRowAs keeps the row as given: unlike one inserted through the client, it shows no
         // user_id in the reply below.
         b.server.rest().insertRowAs(b.userID, QStringLiteral("events"), row({{"id", "E-2"}, {"name", "Gala"}}));
         // Asking for the rows is what lets a caller see that the update found one.
         const auto changed = BackendRig::reply([&](auto done) {
           b.client->update(RestQuery(QStringLiteral("events")).eq(QStringLiteral("id"), QStringLiteral("E-2")),
                            row({{"name", "Bal"}}), {Returning::representation}, done);
         });
         EXPECT_EQ(changed.json(), (QJsonArray{row({{"id", "E-2"}, {"name", "Bal"}})}));
       }},
      {"delete with a filter removes the account's rows only",
       [](Booth& b) {
         // P-1 and P-3 share event E but not their owner, so the filter alone would remove both;
         // P-2 is the account's own row of event F.
         b.server.rest().insertRowAs(b.userID, QStringLiteral("photos"), row({{"id", "P-1"}, {"event_id", "E"}}));
         b.server.rest().insertRowAs(b.userID, QStringLiteral("photos"), row({{"id", "P-2"}, {"event_id", "F"}}));
         b.server.rest().insertRowAs(QStringLiteral("someone-else"), QStringLiteral("photos"),
                                     row({{"id", "P-3"}, {"event_id", "E"}}));
         const auto removed = BackendRig::reply([&](auto done) {
           b.client->remove(RestQuery(QStringLiteral("photos")).eq(QStringLiteral("event_id"), QStringLiteral("E")),
                            {Returning::representation}, done);
         });
         EXPECT_EQ(column(removed.json(), QStringLiteral("id")), QStringList{QStringLiteral("P-1")});
         // P-2 and P-3 are left in the store, though the select below shows the account only P-2.
         EXPECT_EQ(b.store.rows(QStringLiteral("photos")).size(), 2);
         EXPECT_EQ(column(b.select(RestQuery(QStringLiteral("photos"))).json(), QStringLiteral("id")),
                   QStringList{QStringLiteral("P-2")})
             << "another account's rows are never seen";
       }},
      {"the public key alone may insert leads, not events",
       [](Booth& b) {
         // The booth is signed in, yet calls with these options go out under the public key, as a
         // guest's would.
         const BackendClient::WriteOptions anonymous{Returning::minimal, BackendClient::Identity::publicKey};
         b.server.rest().insertRowAs(b.userID, QStringLiteral("events"), row({{"id", "EVT-1"}}));
         EXPECT_EQ(b.insert(QStringLiteral("leads"),
                            row({{"session_id", "7d0c5b2e-0000-4000-8000-000000000001"},
                                 {"event_id", "EVT-1"},
                                 {"email", "guest@x.test"}}),
                            anonymous)
                       .status,
                   201);
         // The code expected below, 42501, is PostgreSQL's for insufficient privilege; the account
         // itself may insert into events, as the upsert case shows.
         const auto refused = b.insert(QStringLiteral("events"), row({{"name", "x"}}), anonymous);
         ASSERT_TRUE(refused.error.has_value());
         EXPECT_EQ(refused.error->status, 401);
         EXPECT_EQ(refused.error->code, QStringLiteral("42501"));
       }},
      {"a call for the account alone is not sent once its session has ended",
       [](Booth& b) {
         const auto signedOut = BackendRig::outcome([&](auto done) { b.client->signOut(done); });
         ASSERT_EQ(signedOut, std::nullopt);
         // Counted after the sign-out, whose own request must not blur the comparison at the end.
         const qsizetype sentBefore = b.server.received().size();
         BackendClient::UpsertOptions forAccount;
         // Naming the account as identity rules out falling back to the public key; the client
         // answers no_session itself.
         forAccount.identity = BackendClient::Identity::account;
         const auto written = b.upsert(QStringLiteral("photos"), row({{"id", "P-1"}}), forAccount);
         const auto object = BackendRig::reply([&](auto done) {
           b.client->uploadObject(QStringLiteral("events-media"), QStringLiteral("a/b.jpg"), "x",
                                  {{}, {}, false, BackendClient::Identity::account}, done);
         });
         for (const auto& reply : {written, object}) {
           ASSERT_TRUE(reply.error.has_value());
           EXPECT_EQ(reply.error->code, QStringLiteral("no_session"));
         }
         EXPECT_EQ(b.server.received().size(), sentBefore) << "nothing went out under the public key";
       }},
      {"a session's leads are found by its id, without their contact columns",
       [](Booth& b) {
         const BackendClient::WriteOptions anonymous{Returning::minimal, BackendClient::Identity::publicKey};
         const QString first = QStringLiteral("7d0c5b2e-0000-4000-8000-000000000001");
         b.server.rest().insertRowAs(b.userID, QStringLiteral("events"), row({{"id", "EVT-1"}}));
         // Two sessions with one lead each, so the filter has a row to leave out.
         for (const QString& session : {first, QStringLiteral("7d0c5b2e-0000-4000-8000-000000000002")})
           ASSERT_EQ(b.insert(QStringLiteral("leads"),
                              row({{"session_id", session}, {"event_id", "EVT-1"}, {"email", "guest@x.test"}}),
                              anonymous)
                         .status,
                     201);
         // Names only columns that may be read; the same table asked for email ends in an error.
         const auto one = b.select(
             RestQuery(QStringLiteral("leads")).select(QStringLiteral("id,session_id")).eq(QStringLiteral("session_id"), first));
         EXPECT_EQ(column(one.json(), QStringLiteral("session_id")), QStringList{first});
         const auto contact = b.select(RestQuery(QStringLiteral("leads")).select(QStringLiteral("email")));
         EXPECT_TRUE(contact.error.has_value()) << "nobody reads a lead's contact columns through the table";
       }},
      {"procedures: a value, nothing (204), and an unknown one",
       [](Booth& b) {
         // Gives back its caller, so the reply shows that the account behind the token reaches the
         // procedure.
         b.server.rest().addProcedure(QStringLiteral("my_storage_status"), [](const dev::DevCaller& caller) {
           return std::optional<QJsonValue>(row({{"user", caller.userID}}));
         });
         // An empty optional stands for a procedure that returns nothing, which is answered 204
         // without an error.
         b.server.rest().addProcedure(QStringLiteral("delete_user_account"),
                                      [](const dev::DevCaller&) { return std::optional<QJsonValue>(); });
         const auto status = BackendRig::reply([&](auto done) { b.client->rpc(QStringLiteral("my_storage_status"), done); });
         EXPECT_EQ(status.json(), QJsonValue(row({{"user", b.userID}})));
         const auto voided = BackendRig::reply([&](auto done) { b.client->rpc(QStringLiteral("delete_user_account"), done); });
         EXPECT_EQ(voided.status, 204);
         EXPECT_EQ(voided.error, std::nullopt);
         const auto unknown = BackendRig::reply([&](auto done) { b.client->rpc(QStringLiteral("nope"), done); });
         EXPECT_EQ(unknown.error->code, QStringLiteral("PGRST202"));
       }},
      {"Prefer split on commas, unknown tokens ignored, no return is minimal; columns (quoted or not) never filter; "
       "profile public",
       [](Booth& b) {
         auto headers = b.userHeaders();
         // Three tokens in one header, one after a comma with a space and one without; return must
         // be found though it comes last and follows an unknown one.
         headers.emplaceBack("Prefer", "count=exact, made-up=yes,return=representation");
         headers.emplaceBack("Content-Type", "application/json");
         headers.emplaceBack("Content-Profile", "public");
         // columns limits which fields are stored, so extra is dropped; read as a filter on a
         // column of that name it would spoil the request. %22 is the quotation mark around a
         // name.
         const auto represented = b.raw("POST", QStringLiteral("/rest/v1/events?columns=%22id%22,%22name%22"), headers,
                                        R"([{"id":"C-1","name":"Gala","extra":"dropped"}])");
         EXPECT_EQ(represented.status, 201);
         EXPECT_EQ(QJsonDocument::fromJson(represented.body).array(),
                   (QJsonArray{row({{"id", "C-1"}, {"name", "Gala"}, {"user_id", b.userID}})}));
         auto plain = b.userHeaders();
         plain.emplaceBack("Content-Type", "application/json");
         const auto minimal = b.raw("POST", QStringLiteral("/rest/v1/events"), plain, R"({"id":"C-2"})");
         EXPECT_EQ(minimal.status, 201);
         EXPECT_TRUE(minimal.body.isEmpty());
         auto otherProfile = b.userHeaders();
         // The private profile is not served, so asking for it is 406 and not an answer from the
         // public one.
         otherProfile.emplaceBack("Accept-Profile", "private");
         EXPECT_EQ(b.raw("GET", QStringLiteral("/rest/v1/events"), otherProfile).status, 406);
       }},
      {"gateway: no key is 401 with its message; a key in the query serves; a bearer equal to the key is anonymous",
       [](Booth& b) {
         const auto noKey = b.raw("GET", QStringLiteral("/rest/v1/events"));
         EXPECT_EQ(noKey.status, 401);
         EXPECT_EQ(QJsonDocument::fromJson(noKey.body).object().value(QLatin1String("message")).toString(),
                   QStringLiteral("No API key found in request"));
         b.server.rest().insertRowAs(b.userID, QStringLiteral("events"), row({{"id", "E"}}));
         // The key may come in the query instead of a header, but it names no user: status 200 and
         // no rows.
         const auto queried = b.raw("GET", QStringLiteral("/rest/v1/events?apikey=") + QString::fromUtf8(b.anonKey()));
         EXPECT_EQ(queried.status, 200);
         EXPECT_EQ(queried.body, "[]") << "anonymous: the account's rows stay unseen";
         // A good key does not make up for a bearer that is no token: 401 PGRST301, not an
         // anonymous answer.
         const auto expired = b.raw("GET", QStringLiteral("/rest/v1/events"),
                                    {{"apikey", b.anonKey()}, {"Authorization", "Bearer not.a.token"}});
         EXPECT_EQ(expired.status, 401);
         EXPECT_EQ(QJsonDocument::fromJson(expired.body).object().value(QLatin1String("code")).toString(),
                   QStringLiteral("PGRST301"));
       }},
      {"storage: names with spaces and accents, public address read without headers, ?t= ignored",
       [](Booth& b) {
         // Space, accents, apostrophe and #: an unescaped # would begin a fragment and cut the
         // rest of the name off.
         const QString path = b.userID + QStringLiteral("/Fête d'été #1.jpg");
         const auto stored = b.upload(QStringLiteral("events-media"), path, "jpeg-bytes");
         EXPECT_EQ(stored.json().toObject().value(QLatin1String("Key")).toString(), QStringLiteral("events-media/") + path);
         const QUrl address = b.client->publicStorageURL(QStringLiteral("events-media"), path);
         EXPECT_FALSE(address.toString(QUrl::FullyEncoded).contains(u' '));
         // A bare request with no key or token, as a browser would send; the added t parameter
         // must not change which object is found.
         QNetworkReply* read = b.network.get(QNetworkRequest(QUrl(address.toString(QUrl::FullyEncoded) + QStringLiteral("?t=5"))));
         ASSERT_TRUE(QTest::qWaitFor([&] { return read->isFinished(); }, 20000));
         EXPECT_EQ(read->readAll(), "jpeg-bytes");
         EXPECT_EQ(read->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/jpeg"));
         EXPECT_EQ(read->rawHeader("Cache-Control"), "max-age=3600");
         // QNetworkAccessManager leaves the reply to its caller, so it is deleted here, once its
         // body and headers have been read.
         delete read;
         const auto downloaded = BackendRig::reply([&](auto done) { b.client->downloadObject(QStringLiteral("events-media"), path, done); });
         EXPECT_EQ(downloaded.body, "jpeg-bytes");
       }},
      {"storage: a private bucket's public address and a missing object answer storage errors",
       [](Booth& b) {
         // The bundle exists, so the first refusal comes from its bucket being private, the second
         // from the object being absent. Both are HTTP 400, with a statusCode in the body that is
         // text and not a number.
         b.upload(QStringLiteral("event-bundles"), b.userID + QStringLiteral("/event.json"), "{}");
         for (const QString& path : {QStringLiteral("/storage/v1/object/public/event-bundles/") + b.userID + QStringLiteral("/event.json"),
                                     QStringLiteral("/storage/v1/object/public/events-media/missing.jpg")}) {
           const auto answer = b.raw("GET", path);
           EXPECT_EQ(answer.status, 400);
           EXPECT_TRUE(QJsonDocument::fromJson(answer.body).object().value(QLatin1String("statusCode")).isString());
         }
       }},
      {"storage: an existing key without upsert is 409, with upsert replaced",
       [](Booth& b) {
         EXPECT_EQ(b.upload(QStringLiteral("events-media"), b.userID + QStringLiteral("/a.jpg"), "one").error, std::nullopt);
         // Same key, other bytes, and upsert left false: refused with 409, given both as the HTTP
         // status and as text in the code.
         const auto again = b.upload(QStringLiteral("events-media"), b.userID + QStringLiteral("/a.jpg"), "two");
         ASSERT_TRUE(again.error.has_value());
         EXPECT_EQ(again.error->status, 409);
         EXPECT_EQ(again.error->code, QStringLiteral("409"));
         EXPECT_EQ(b.upload(QStringLiteral("events-media"), b.userID + QStringLiteral("/a.jpg"), "two", true).error, std::nullopt);
         EXPECT_EQ(b.store.object(QStringLiteral("events-media"), b.userID + QStringLiteral("/a.jpg"))->data, "two");
       }},
      {"storage: a listing shows folders with a null id; removal by paths; a streamed file",
       [](Booth& b) {
         QTemporaryDir dir;
         const QString file = dir.filePath(QStringLiteral("clip.mp4"));
         QFile out(file);
         ASSERT_TRUE(out.open(QIODevice::WriteOnly));
         // 200,000 bytes, the size the listing must report below; the file is closed before the
         // upload so that its buffered bytes are written out when the client reads it.
         out.write(QByteArray(200'000, 'v'));
         out.close();
         const auto streamed = BackendRig::reply([&](auto done) {
           b.client->uploadFile(QStringLiteral("events-media"), b.userID + QStringLiteral("/clip.mp4"), file,
                                {QStringLiteral("3600"), QStringLiteral("video/mp4"), false}, done);
         });
         EXPECT_EQ(streamed.error, std::nullopt);
         // Lies one level down, so listing the user's folder shows inner as a folder and not
         // a.jpg.
         b.upload(QStringLiteral("events-media"), b.userID + QStringLiteral("/inner/a.jpg"), "a");
         const auto listed = BackendRig::reply([&](auto done) {
           b.client->listObjects(QStringLiteral("events-media"), {b.userID}, done);
         });
         EXPECT_EQ(column(listed.json(), QStringLiteral("name")), (QStringList{"clip.mp4", "inner"}));
         // A folder is no stored object, so it has no id; entry 1 is inner, after clip.mp4.
         EXPECT_TRUE(listed.json().toArray().at(1).toObject().value(QLatin1String("id")).isNull());
         EXPECT_EQ(listed.json().toArray().at(0).toObject().value(QLatin1String("metadata")).toObject().value(QLatin1String("size")).toInt(),
                   200'000);
         // Three paths are given and the last does not exist: it is passed over, and the answer
         // lists the two removed.
         const auto removed = BackendRig::reply([&](auto done) {
           b.client->removeObjects(QStringLiteral("events-media"),
                                   {b.userID + QStringLiteral("/clip.mp4"), b.userID + QStringLiteral("/inner/a.jpg"), b.userID + QStringLiteral("/none")}, done);
         });
         EXPECT_EQ(removed.json().toArray().size(), 2);
         EXPECT_TRUE(b.store.objects(QStringLiteral("events-media")).isEmpty());
       }},
      {"storage: a multipart upload keeps its file part's type and its cacheControl field",
       [](Booth& b) {
         auto headers = b.userHeaders();
         headers.emplaceBack("Content-Type", "multipart/form-data; boundary=XyZ");
         // The first part is a plain field, the second the file, with an empty field name. The
         // file's data holds a line break itself: the part ends at the boundary, not at the first
         // break, and the break just before the boundary is not data.
         const QByteArray form = "--XyZ\r\nContent-Disposition: form-data; name=\"cacheControl\"\r\n\r\n120\r\n"
                                 "--XyZ\r\nContent-Disposition: form-data; name=\"\"; filename=\"blob\"\r\n"
                                 "Content-Type: image/png\r\n\r\nPNG\r\nDATA\r\n--XyZ--\r\n";
         const auto answer = b.raw("POST", QStringLiteral("/storage/v1/object/events-media/") + b.userID + QStringLiteral("/form.png"), headers, form);
         EXPECT_EQ(answer.status, 200);
         const auto stored = b.store.object(QStringLiteral("events-media"), b.userID + QStringLiteral("/form.png"));
         ASSERT_TRUE(stored.has_value());
         EXPECT_EQ(stored->data, "PNG\r\nDATA");
         EXPECT_EQ(stored->contentType, QStringLiteral("image/png"));
         EXPECT_EQ(stored->cacheControl, QStringLiteral("max-age=120"));
       }},
      {"storage: another account's objects are neither listed, read nor removed",
       [](Booth& b) {
         // Put straight into the store with someone else as owner; the account then tries to list,
         // read and remove it.
         b.store.putObject({QStringLiteral("events-media"), QStringLiteral("x/theirs.jpg"), QStringLiteral("id"),
                            QStringLiteral("someone-else"), "theirs", QStringLiteral("image/jpeg"), {}, 0, 0});
         const auto listed = BackendRig::reply([&](auto done) {
           b.client->listObjects(QStringLiteral("events-media"), {QStringLiteral("x")}, done);
         });
         EXPECT_EQ(listed.json(), QJsonArray());
         const auto read = BackendRig::reply([&](auto done) {
           b.client->downloadObject(QStringLiteral("events-media"), QStringLiteral("x/theirs.jpg"), done);
         });
         // Answered as if absent, so the reply does not give away that the object exists.
         EXPECT_EQ(read.error->description, QStringLiteral("Object not found"));
         // The reply is not looked at: what counts is that the object is still in the store.
         BackendRig::reply([&](auto done) {
           b.client->removeObjects(QStringLiteral("events-media"), {QStringLiteral("x/theirs.jpg")}, done);
         });
         EXPECT_TRUE(b.store.object(QStringLiteral("events-media"), QStringLiteral("x/theirs.jpg")).has_value());
       }},
  };
  // A fresh server and session per case, so ids such as EVT-1 can be used again; a failed ASSERT
  // leaves only its own lambda, and the next case still runs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    c.check(booth);
  }
}

TEST(BackendTablesAndStorageTest, HostileAnswersEndInAClearError) {
  struct Case {
    const char* name;
    std::function<void(dev::DevBackendServer&)> script;
    // What the client reports: the HTTP status for an error answer, 0 when no whole answer was
    // taken, even if a 200 had been sent.
    int status;
    QString description;  // contained in the error's
  };
  const Route events{"GET", QStringLiteral("/rest/v1/events"), {}};
  // The 10 MB case sends 10,485,760 blanks with status 200; it must be refused for its size, not
  // for failing to parse.
  const Case cases[] = {
      {"an error body that is no JSON",
       [&](auto& s) { s.failNext(events, 500, "Internal error, sorry", "text/plain"); }, 500,
       QStringLiteral("Réponse inattendue du backend (HTTP 500)")},
      {"a gateway's HTML page", [&](auto& s) { s.failNext(events, 502, "<html><body>Bad gateway</body></html>", "text/html"); },
       502, QStringLiteral("Réponse inattendue du backend (HTTP 502)")},
      {"a 10 MB body", [&](auto& s) { s.failNext(events, 200, QByteArray(10 * 1024 * 1024, ' ')); }, 0,
       QStringLiteral("trop volumineuse")},
      {"the connection cut mid-body", [&](auto& s) { s.cutNext(events); }, 0, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Booth booth;
    // Scripted after Booth has signed in, and for the next table read only.
    c.script(booth.server);
    const auto reply = booth.select(RestQuery(QStringLiteral("events")));
    ASSERT_TRUE(reply.error.has_value());
    EXPECT_EQ(reply.error->status, c.status);
    EXPECT_FALSE(reply.error->description.isEmpty());
    EXPECT_TRUE(reply.error->description.contains(c.description)) << reply.error->description.toStdString();
    EXPECT_FALSE(reply.error->description.contains(QLatin1String("select="))) << "no query string in a message";
  }
}

TEST(BackendTablesAndStorageTest, AClientGoneWhileItsAnswerIsHeldIsNeverWrittenTo) {
  Booth booth;
  booth.server.delayNext({"GET", QStringLiteral("/rest/v1/events"), {}}, 100ms);
  // Listens before the request goes out, so the signal cannot be missed.
  QSignalSpy settled(&booth.server, &dev::DevBackendServer::delayedAnswerSettled);
  bool called = false;
  booth.client->select(RestQuery(QStringLiteral("events")), [&](const auto&) { called = true; });
  // Waits until the server has the request; with the client destroyed earlier, there might be no
  // held answer to test.
  ASSERT_TRUE(QTest::qWaitFor([&] { return booth.server.countOf("GET", QStringLiteral("/rest/v1/events")) == 1; }, 20000));
  booth.client.reset();
  ASSERT_TRUE(settled.wait(20000));
  // The signal's first argument tells whether the answer was written: false here, and the callback
  // has not run either.
  EXPECT_FALSE(settled[0][0].toBool());
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace lumora::test
