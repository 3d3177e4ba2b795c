/*
 * Runs the backend program through RunningBackend and checks it from outside: by its HTTP answers,
 * its printed lines, its exit status and the files it leaves. State lives in a temporary data
 * folder, so a test can end one run and then open the store itself, or start a second run on the
 * same folder, to see what was kept. Most exchanges begin with signIn, whose header lines end in a
 * line break and are joined directly with further headers. Requests that an ordinary client would
 * not send are written out byte by byte.
 */
#include "RunningBackend.h"
#include "devbackend/ObjectFiles.h"
#include "devbackend/SqliteDevBackendStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace lumora::dev {
namespace {

// Works in two halves: inside the inner block the running program takes a command, two leads, a
// push and a welcome call; after it the store is opened straight from the folder, which shows that
// the rows were written to disk and not just held in memory.
TEST(DevBackendProgramTest, ServesTheAccountCommandsLeadsAndPushesAndKeepsThem) {
  QTemporaryDir folder;
  const QString sessionByCommand = QStringLiteral("7d0c5b2e-0000-4000-8000-00000000000a");
  const QString sessionByForm = QStringLiteral("7d0c5b2e-0000-4000-8000-00000000000b");
  {
    // Lives only as long as this block, so that the program no longer holds the folder when the
    // store below opens it.
    RunningBackend backend(folder.path());
    const QByteArray auth = backend.signIn();

    // The command line signs in with the e-mail address and password given here, so its row
    // belongs to the same account whose token reads it back below.
    EXPECT_EQ(RunningBackend::command(QStringList{QStringLiteral("send-command"), QStringLiteral("GO_HOME"),
                                                  QStringLiteral("--payload"), QStringLiteral("{}"),
                                                  QStringLiteral("--account-email"), email,
                                                  QStringLiteral("--account-password"), password} +
                                      backend.portOption()),
              0);
    // The filter also checks the state of a new command: a row that did not start as pending would
    // be missing from the list.
    const Answer commands = backend.request("GET", "/rest/v1/booth_commands?status=eq.pending", {}, auth);
    const QJsonArray rows = QJsonDocument::fromJson(commands.body).array();
    ASSERT_EQ(rows.size(), 1) << commands.body.toStdString();
    EXPECT_EQ(rows[0][QLatin1String("command")].toString(), QStringLiteral("GO_HOME"));
    EXPECT_EQ(rows[0][QLatin1String("payload")].toObject(), QJsonObject());
    EXPECT_FALSE(rows[0].toObject().contains(QLatin1String("device_id"))) << "for every booth of the account";

    // Both leads below name the event E-1, so it is created first. Any status under 300 will do,
    // as only its existence matters here.
    EXPECT_LT(backend.request("POST", "/rest/v1/events", R"({"id":"E-1","name":"Gala"})",
                              auth + "Content-Type: application/json\r\n")
                  .status,
              300);
    // Unlike send-command, this one is given no account: the lead is tied to its session and event
    // alone.
    EXPECT_EQ(RunningBackend::command(QStringList{QStringLiteral("insert-lead"), sessionByCommand,
                                                  QStringLiteral("--event"), QStringLiteral("E-1")} +
                                      backend.portOption()),
              0);
    // Only the page's reference to its script is checked. The script does not run here, so the
    // request after it stands for what the page would send.
    EXPECT_TRUE(
        backend.request("GET", "/lead/" + sessionByForm.toUtf8() + "?event=E-1").body.contains("src=\"/site.js\""));
    // What the form's page sends: the form's columns with the public key, nothing read back.
    const Answer submitted = backend.request(
        "POST", "/rest/v1/leads",
        R"({"session_id":")" + sessionByForm.toUtf8() + R"(","event_id":"E-1","name":"Léa","email":"lea@booth.test"})",
        "apikey: " + anonKey + "\r\nAuthorization: Bearer " + anonKey +
            "\r\nContent-Type: application/json\r\nPrefer: return=minimal\r\n");
    EXPECT_EQ(submitted.status, 201) << submitted.body.toStdString();

    // The title holds an emoji as raw UTF-8 in a header, which must come back unchanged in the
    // JSON answer and in the printed line.
    const Answer pushed = backend.request("POST", "/ntfy/lumora-0123456789abcdef01", "Une photo",
                                          "Title: 📸 Nouvelle photo\r\nPriority: 4\r\nTags: camera\r\n");
    ASSERT_EQ(pushed.status, 200);
    const QJsonObject message = QJsonDocument::fromJson(pushed.body).object();
    EXPECT_EQ(message.value(QLatin1String("event")).toString(), QStringLiteral("message"));
    EXPECT_EQ(message.value(QLatin1String("topic")).toString(), QStringLiteral("lumora-0123456789abcdef01"));
    EXPECT_EQ(message.value(QLatin1String("title")).toString(), QStringLiteral("📸 Nouvelle photo"));
    EXPECT_EQ(message.value(QLatin1String("priority")).toInt(), 4);
    EXPECT_FALSE(message.value(QLatin1String("id")).toString().isEmpty());
    EXPECT_GT(message.value(QLatin1String("time")).toInteger(), 0);
    // One printed line carries the whole push: topic, title, priority, tags and text, in this
    // order and parted by bars.
    EXPECT_TRUE(backend.printed(
        QStringLiteral("ntfy lumora-0123456789abcdef01 | 📸 Nouvelle photo | priority 4 | tags camera | Une photo")));

    const Answer welcome = backend.request("POST", "/api/welcome-notify", {}, auth);
    EXPECT_EQ(welcome.status, 200);
    EXPECT_TRUE(backend.printed(QStringLiteral("welcome-notify ") + email));
    // A bearer that is no token of this backend gets 401, so the welcome message depends on a real
    // session and not on the mere presence of the header.
    EXPECT_EQ(backend.request("POST", "/api/welcome-notify", {}, "Authorization: Bearer forged\r\n").status, 401);
  }
  SqliteDevBackendStore store(folder.path());
  QStringList leads;
  for (const auto& row : store.rows(QStringLiteral("leads")))
    leads.append(row.values.value(QLatin1String("session_id")).toString());
  // Comparing whole lists checks three things at once: both leads were kept, neither was doubled,
  // and they come back in the order they were inserted, the command's before the form's.
  EXPECT_EQ(leads, (QStringList{sessionByCommand, sessionByForm}));
  // The last row is the form's lead; its accent shows that the name survived the request, the
  // database and the reading back as UTF-8.
  EXPECT_EQ(store.rows(QStringLiteral("leads")).last().values.value(QLatin1String("name")).toString(),
            QStringLiteral("Léa"));
  EXPECT_EQ(store.rows(QStringLiteral("booth_commands")).size(), 1);
  // The stored text must contain the scheme's name followed by the round count 2, between dollar
  // signs; indexOf gives -1 when it does not.
  EXPECT_NE(store.userByEmail(email)->passwordHash.indexOf(QLatin1String("pbkdf2-sha256$2$")), -1)
      << "the password is kept only as a salted digest with its round count";
}

TEST(DevBackendProgramTest, ListensOnlyOnThisMachine) {
  struct Case {
    const char* address;
    int status;
  };
  const Case cases[] = {{"0.0.0.0", 2}, {"192.168.1.20", 2}, {"::", 2}, {"example.com", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // A new folder per case, so that a database found below can only come from this address.
    QTemporaryDir folder;
    QByteArray output;
    // Port 0 leaves the choice to the system, so a port already in use cannot be what ends the
    // program.
    EXPECT_EQ(RunningBackend::command({QStringLiteral("--listen"), QLatin1String(c.address), QStringLiteral("--port"),
                                       QStringLiteral("0"), QStringLiteral("--data"), folder.path()},
                                      &output),
              c.status);
    EXPECT_TRUE(output.contains("refused --listen")) << output.toStdString();
    // The refusal has to come before the store is opened: a rejected start leaves no database
    // behind.
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/store.sqlite")));
  }
}

// Stops the program while half an upload has arrived, adds a file that no row knows, then starts
// it again on the same folder. The finished upload and the session must survive, while the cut
// upload and the stray file must be gone.
TEST(DevBackendProgramTest, AProgramKilledMidUploadRestartsReadableWithoutOrphans) {
  QTemporaryDir folder;
  QByteArray refreshToken;
  QString id;
  {
    RunningBackend backend(folder.path());
    // Also fills in the account's id, which is the first segment of the object paths used below.
    const QByteArray auth = backend.signIn(&id);
    EXPECT_EQ(backend
                  .request("POST", "/storage/v1/object/events-media/" + id.toUtf8() + "/kept.jpg", "kept bytes",
                           auth + "Content-Type: image/jpeg\r\n")
                  .status,
              200);
    // signIn hands back only headers, so a second sign-in is made by hand to get a refresh token
    // that can be tried after the restart.
    const Answer session = backend.request(
        "POST", "/auth/v1/token?grant_type=password",
        QJsonDocument(QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}})
            .toJson(QJsonDocument::Compact),
        "apikey: " + anonKey + "\r\n");
    refreshToken =
        QJsonDocument::fromJson(session.body).object().value(QLatin1String("refresh_token")).toString().toUtf8();

    // A bare socket is used because the body must stay incomplete: 3000 bytes are announced and
    // 1500 sent, so the program is still waiting for the other half when it is stopped.
    QTcpSocket upload;
    upload.connectToHost(QStringLiteral("127.0.0.1"), backend.port);
    ASSERT_TRUE(upload.waitForConnected(5000));
    upload.write("POST /storage/v1/object/events-media/" + id.toUtf8() + "/cut.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                 auth + "Content-Length: 3000\r\n\r\n" + QByteArray(1500, 'x'));
    // This only tells that the bytes have left the socket's buffer; the pause after it gives the
    // program time to read them, so that the kill falls inside the upload.
    ASSERT_TRUE(upload.waitForBytesWritten(5000));
    QTest::qWait(100);
    backend.kill();
  }
  // What a stop between writing the bytes and committing their row leaves.
  QFile stray(folder.path() + QStringLiteral("/objects/7d0c5b2e-0000-4000-8000-00000000000c"));
  // Made after the kill and before the restart, so that only the cleaning at the next start can
  // remove it. The file is empty, as just its presence without a row counts.
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.close();

  RunningBackend restarted(folder.path());
  // The one file left belongs to kept.jpg. A count of 2 would mean that the stray file or a part
  // of the cut upload had stayed.
  EXPECT_EQ(objectFiles(folder.path()).size(), 1);
  // The token was issued by the first run, so the second can honour it only if sessions are kept
  // in the folder.
  const Answer refreshed =
      restarted.request("POST", "/auth/v1/token?grant_type=refresh_token",
                        R"({"refresh_token":")" + refreshToken + R"("})", "apikey: " + anonKey + "\r\n");
  EXPECT_EQ(refreshed.status, 200) << "the session outlives the restart";
  const QByteArray auth = restarted.signIn();
  EXPECT_EQ(restarted.request("GET", "/storage/v1/object/events-media/" + id.toUtf8() + "/kept.jpg", {}, auth).body,
            "kept bytes");
  // A missing object is answered with 400 here, not 404.
  EXPECT_EQ(restarted.request("GET", "/storage/v1/object/events-media/" + id.toUtf8() + "/cut.jpg", {}, auth).status,
            400)
      << "the cut upload left nothing";
}

// Sends each request as exact bytes and checks the status, a piece of the error body and, right
// after it, that the program still answers. Nothing may be left on disk at the end.
TEST(DevBackendProgramTest, HostileRequestsGetTheirErrorBodiesAndTheProgramKeepsServing) {
  QTemporaryDir folder;
  RunningBackend backend(folder.path());
  const QByteArray auth = backend.signIn();
  // Only this fragment is looked for, so the rest of that error body is free to change, whereas
  // the answer for a body that is too large is compared as one complete object.
  const QByteArray invalidKey = R"("error":"InvalidKey")";
  const QByteArray tooLarge =
      R"({"error":"Payload too large","message":"The object exceeded the maximum allowed size","statusCode":"413"})";
  // Builds a chunked body: 3e8 is 1000 in hexadecimal, so six chunks make 6000 bytes, closed by
  // the chunk of length zero. The case below needs bodyLimit to stay under 6000; raise the number
  // of chunks along with the limit.
  const QByteArray chunks = [] {
    QByteArray body;
    for (int i = 0; i < 6; ++i) body += "3e8\r\n" + QByteArray(1000, 'y') + "\r\n";
    return body + "0\r\n\r\n";
  }();
  const QByteArray upload = "POST /storage/v1/object/events-media/";
  struct Case {
    const char* name;
    QByteArray request;
    int status;
    QByteArray bodyHolds;
  };
  // The same climb out of the bucket is written plainly, with encoded dots and with encoded
  // slashes, so a check made before decoding would miss some. The oversized declared length is
  // followed by just 2 bytes: the refusal must come from the header, without waiting for the rest.
  // The malformed JSON is exactly 5 bytes long, so its length is right and only its content is at
  // fault.
  const Case cases[] = {
      {"dot-dot segment", upload + "u/../../escape.jpg HTTP/1.1\r\n" + auth + "Content-Length: 2\r\n\r\nab", 400,
       invalidKey},
      {"encoded dot-dot", upload + "u/%2e%2e/%2E%2E/escape.jpg HTTP/1.1\r\n" + auth + "Content-Length: 2\r\n\r\nab",
       400, invalidKey},
      {"encoded slash", upload + "u%2F..%2Fescape.jpg HTTP/1.1\r\n" + auth + "Content-Length: 2\r\n\r\nab", 400,
       invalidKey},
      {"empty segment", upload + "u//escape.jpg HTTP/1.1\r\n" + auth + "Content-Length: 2\r\n\r\nab", 400, invalidKey},
      {"declared length over the limit",
       upload + "u/big.jpg HTTP/1.1\r\n" + auth + "Content-Length: " + QByteArray::number(bodyLimit + 1) + "\r\n\r\nab",
       413, tooLarge},
      {"chunked body over the limit",
       upload + "u/big.jpg HTTP/1.1\r\n" + auth + "Transfer-Encoding: chunked\r\n\r\n" + chunks, 413, tooLarge},
      {"malformed JSON", "POST /rest/v1/events HTTP/1.1\r\n" + auth + "Content-Length: 5\r\n\r\n{\"a\":", 400,
       R"("code":"PGRST102")"},
      {"unknown route", "GET /wp-admin/setup.php HTTP/1.1\r\n\r\n", 404, "no Route matched"},
      {"media page id no UUID", "GET /p/..%2F..%2Fstore.sqlite HTTP/1.1\r\n\r\n", 404, "src=\"/site.js\""},
      {"lead id no UUID", "GET /lead/%3Cscript%3E HTTP/1.1\r\n\r\n", 404, "src=\"/site.js\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer answer = backend.raw(c.request);
    EXPECT_EQ(answer.status, c.status) << answer.body.toStdString();
    EXPECT_TRUE(answer.body.contains(c.bodyHolds)) << answer.body.toStdString();
    // Asked after every case and not once at the end, so that a failure names the request that
    // stopped the program.
    EXPECT_EQ(backend.request("GET", "/ip").body, "127.0.0.1\n") << "still serving";
  }
  EXPECT_TRUE(objectFiles(folder.path()).isEmpty()) << "nothing was stored";
  // Looks in the data folder itself, outside the folder of stored objects, where a path with
  // climbing segments could have ended up.
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/escape.jpg")));
}

// Follows an account to its end: three uploads and an event, then the usage, the list of objects,
// a refused deletion, the removal of the objects and the deletion that succeeds. The order
// matters, since each step relies on what the one before it left.
TEST(DevBackendProgramTest, TheAccountProceduresListMeasureAndDeleteTheCallersOwnData) {
  QTemporaryDir folder;
  RunningBackend backend(folder.path(), {QStringLiteral("--quota"), QStringLiteral("5000")});
  QString id;
  const QByteArray auth = backend.signIn(&id);
  const QByteArray json = auth + "Content-Type: application/json\r\n";
  // The three bodies are 5, 3 and 2 bytes long, which gives the 10 used bytes expected below,
  // across both buckets.
  ASSERT_EQ(backend.request("POST", "/storage/v1/object/events-media/" + id.toUtf8() + "/a.jpg", "12345", auth).status,
            200);
  ASSERT_EQ(backend.request("POST", "/storage/v1/object/supervision/" + id.toUtf8() + "/s.png", "678", auth).status,
            200);
  // This path does not start with the account's id, so the object can be counted for the account
  // only by its recorded owner, not by its folder.
  ASSERT_EQ(backend.request("POST", "/storage/v1/object/events-media/ig_temp/ig.jpg", "90", auth).status, 200);
  ASSERT_EQ(backend.request("POST", "/rest/v1/events", R"({"name":"Gala"})", json).status, 201);

  const Answer status = backend.request("POST", "/rest/v1/rpc/my_storage_status", "{}", json);
  EXPECT_EQ(QJsonDocument::fromJson(status.body).array(),
            (QJsonArray{QJsonObject{{QStringLiteral("used_bytes"), 10}, {QStringLiteral("quota_bytes"), 5000}}}))
      << "its Instagram upload counts too";
  // Expected by bucket and then by name, not by time of upload: s.png was sent second but comes
  // last. Within events-media the account's id sorts before ig_temp, because an id begins with a
  // hexadecimal digit and those all sort before the letter i.
  const QJsonArray stored{QJsonObject{{QStringLiteral("bucket_id"), QStringLiteral("events-media")},
                                      {QStringLiteral("name"), id + QStringLiteral("/a.jpg")}},
                          QJsonObject{{QStringLiteral("bucket_id"), QStringLiteral("events-media")},
                                      {QStringLiteral("name"), QStringLiteral("ig_temp/ig.jpg")}},
                          QJsonObject{{QStringLiteral("bucket_id"), QStringLiteral("supervision")},
                                      {QStringLiteral("name"), id + QStringLiteral("/s.png")}}};
  const Answer objects = backend.request("POST", "/rest/v1/rpc/my_storage_objects", "{}", json);
  EXPECT_EQ(QJsonDocument::fromJson(objects.body).array(), stored);
  // Sends the public key without any bearer, so there is no account whose objects could be listed.
  const Answer anonymous =
      backend.request("POST", "/rest/v1/rpc/my_storage_objects", "{}", "apikey: " + anonKey + "\r\n");
  EXPECT_EQ(anonymous.status, 401) << "the public key calls no account's procedure";

  const Answer refused = backend.request("POST", "/rest/v1/rpc/delete_user_account", "{}", json);
  EXPECT_EQ(refused.status, 500);
  EXPECT_EQ(QJsonDocument::fromJson(refused.body).object().value(QLatin1String("code")).toString(),
            QStringLiteral("55000"))
      << "no account goes while one of its objects is left behind";
  // Removes exactly the objects the procedure listed, through the storage route, whose body takes
  // the names as an array of prefixes. If the list had left one out, the deletion below would be
  // refused again.
  for (const QJsonValue& object : stored) {
    const QByteArray bucket = object[QLatin1String("bucket_id")].toString().toUtf8();
    const QByteArray prefixes =
        QJsonDocument(QJsonObject{{QStringLiteral("prefixes"), QJsonArray{object[QLatin1String("name")]}}})
            .toJson(QJsonDocument::Compact);
    ASSERT_EQ(backend.request("DELETE", "/storage/v1/object/" + bucket, prefixes, json).status, 200);
  }
  EXPECT_EQ(backend.request("POST", "/rest/v1/rpc/delete_user_account", "{}", json).status, 204);
  const Answer again = backend.request(
      "POST", "/auth/v1/token?grant_type=password",
      QJsonDocument(QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}})
          .toJson(QJsonDocument::Compact),
      "apikey: " + anonKey + "\r\n");
  EXPECT_EQ(again.status, 400) << "the account is gone";
  // Reads with the token issued before the deletion, as the account can no longer get another; the
  // list it gets is empty.
  EXPECT_EQ(backend.request("GET", "/rest/v1/events", {}, auth).body, "[]") << "and its rows with it";
  EXPECT_TRUE(objectFiles(folder.path()).isEmpty()) << "and no object of it";
}

// The guest's media page reads its one photo by owner and id with the public key.
TEST(DevBackendProgramTest, ThePublicKeyReadsOnePhotoByItsOwnerAndIdAndListsNone) {
  QTemporaryDir folder;
  RunningBackend backend(folder.path());
  QString id;
  const QByteArray auth = backend.signIn(&id);
  // Written in upper case on purpose: the row keeps this spelling, while the cases below ask for
  // it in both.
  const QByteArray photoID = "7D0C5B2E-0000-4000-8000-00000000000D";
  const QByteArray path = id.toUtf8() + "/20250614_Gala_3F2504/Digital_" + photoID + ".jpg";
  const Answer inserted =
      backend.request("POST", "/rest/v1/photos",
                      R"({"id":")" + photoID + R"(","storage_path":")" + path + R"(","image_url":"http://x/a.jpg"})",
                      auth + "Content-Type: application/json\r\n");
  ASSERT_EQ(inserted.status, 201) << inserted.body.toStdString();
  const QByteArray publicKey =
      "apikey: " + anonKey + "\r\nAuthorization: Bearer " + anonKey + "\r\nContent-Type: application/json\r\n";
  // Precisely these three fields may come back. The image_url given at the insert is left out, and
  // online appears as false although the insert did not mention it.
  const QJsonArray found{QJsonObject{{QStringLiteral("id"), QString::fromUtf8(photoID)},
                                     {QStringLiteral("storage_path"), QString::fromUtf8(path)},
                                     {QStringLiteral("online"), false}}};
  // Starts with a comma and has no closing brace, as it continues a JSON object that the cases
  // open and close themselves.
  const QByteArray owner = R"(,"owner_id":")" + id.toUtf8() + '"';
  struct Case {
    const char* what;
    QByteArray body;
    int status;
    QJsonArray rows;
  };
  // Owner and id must both match, whatever their case. A wrong or missing one gives 200 with an
  // empty list, so the answer does not tell which of the two was wrong; only a body that is no
  // JSON gets 400.
  const Case cases[] = {
      {"its id", R"({"photo_id":")" + photoID + '"' + owner + '}', 200, found},
      {"its id in lower case", R"({"photo_id":")" + photoID.toLower() + '"' + owner + '}', 200, found},
      {"its owner in upper case", R"({"photo_id":")" + photoID + R"(","owner_id":")" + id.toUpper().toUtf8() + R"("})",
       200, found},
      {"another owner", R"({"photo_id":")" + photoID + R"(","owner_id":"7d0c5b2e-0000-4000-8000-0000000000ff"})", 200,
       {}},
      {"its id without its owner", R"({"photo_id":")" + photoID + R"("})", 200, {}},
      {"another id", R"({"photo_id":"7d0c5b2e-0000-4000-8000-0000000000ff")" + owner + '}', 200, {}},
      {"no id", "{}", 200, {}},
      {"no JSON", "photo", 400, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer answer = backend.request("POST", "/rest/v1/rpc/public_photo", c.body, publicKey);
    EXPECT_EQ(answer.status, c.status) << answer.body.toStdString();
    // A refusal carries an error object and not a list of rows, so rows are compared only for 200.
    if (c.status == 200) {
      EXPECT_EQ(QJsonDocument::fromJson(answer.body).array(), c.rows);
    }
  }
  // The row exists and the procedure finds it, yet the same key reading the table directly gets an
  // empty list.
  EXPECT_TRUE(QJsonDocument::fromJson(backend.request("GET", "/rest/v1/photos", {}, publicKey).body).array().isEmpty())
      << "no list";
}

}  // namespace
}  // namespace lumora::dev
