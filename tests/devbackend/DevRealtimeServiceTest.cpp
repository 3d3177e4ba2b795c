/*
 * Drives the realtime service over real WebSockets, with a BackendRig supplying the server, its
 * settings and signed-in clients. RawSocket gathers the frames it receives, and next() picks them
 * out by event name. Inserted rows go through the REST service and reach subscribers once
 * publishNewRows is called. A test that expects a row therefore joins, waits for the "system"
 * frame, inserts, publishes and then reads; a row inserted before the join is not delivered.
 */
#include "devbackend/DevRealtimeService.h"
#include "support/BackendRig.h"

#include <QJsonArray>
#include <QTcpSocket>
#include <QWebSocket>

#include <tuple>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// The channel's name is the client's choice; which rows it hears is set by the bindings in the
// join payload.
const QString topic = QStringLiteral("realtime:leads");
const QString session = QStringLiteral("5E551011-0000-4000-8000-000000000001");

// The realtime service as another client sees it: a raw WebSocket, frames as written.
struct RawSocket {
  // The handler is attached before the socket opens, so no early frame is lost. It captures this,
  // so the object must stay at one address for as long as the socket lives.
  RawSocket(BackendRig& rig, const QString& vsn) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { frames.append(QJsonDocument::fromJson(text.toUtf8())); });
    // vsn decides the shape of frames on this socket: objects for 1.0.0, arrays for 2.0.0.
    socket.open(QUrl(QStringLiteral("ws://%1/realtime/v1/websocket?apikey=%2&vsn=%3")
                         .arg(rig.server.host(), rig.server.settings().anonKey, vsn)));
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 10000));
  }
  // The caller picks the shape that fits the socket's version; a value that is neither array nor
  // object would go out as an empty object.
  void send(const QJsonValue& frame) {
    socket.sendTextMessage(QString::fromUtf8(frame.isArray()
                                                 ? QJsonDocument(frame.toArray()).toJson(QJsonDocument::Compact)
                                                 : QJsonDocument(frame.toObject()).toJson(QJsonDocument::Compact)));
  }
  // Waits for the next frame whose event is `event`; a null document when none came.
  QJsonDocument next(const QString& event) {
    // Searches from the oldest frame and leaves those of other events in place for later calls. A
    // test may thus ask for events in another order than they came, and the order between
    // different events is not checked.
    QJsonDocument found;
    // The wait's result is dropped on purpose, since a timeout already shows as a null document.
    // Asking for a frame that never comes costs the full ten seconds.
    std::ignore = QTest::qWaitFor(
        [&] {
          for (qsizetype i = 0; i < frames.size(); ++i) {
            const QJsonDocument& frame = frames[i];
            // An array frame is join_ref, ref, topic, event, payload, so the event sits at index
            // 3; an object frame carries it by name.
            const QString named =
                frame.isArray() ? frame.array()[3].toString() : frame.object().value(QLatin1String("event")).toString();
            if (named != event) continue;
            // Taken out of the list, so the same frame cannot answer two calls. The reference
            // above is no longer valid after this.
            found = frames.takeAt(i);
            return true;
          }
          return false;
        },
        10000);
    return found;
  }

  QWebSocket socket;
  // Frames received and not yet claimed by next(); an empty list means that nothing unexpected has
  // arrived so far.
  QList<QJsonDocument> frames;
};

// Asks for inserts on one table, narrowed by a filter written as "column=eq.value". The token
// belongs to the channel and decides what it may read, apart from the key in the socket's address.
QJsonObject joinPayload(const QString& table, const QString& filter, const QString& token) {
  return {{QStringLiteral("config"),
           QJsonObject{{QStringLiteral("postgres_changes"),
                        QJsonArray{QJsonObject{{QStringLiteral("event"), QStringLiteral("INSERT")},
                                               {QStringLiteral("schema"), QStringLiteral("public")},
                                               {QStringLiteral("table"), table},
                                               {QStringLiteral("filter"), filter}}}}}},
          {QStringLiteral("access_token"), token}};
}

// Builds a frame for a 1.0.0 socket. The ref comes back in the reply to this message; the join_ref
// ties a message to the join that opened its channel.
QJsonObject frame(const QString& topicName, const QString& event, const QJsonObject& payload, const QString& ref,
                  const QString& joinRef = {}) {
  return {{QStringLiteral("topic"), topicName},
          {QStringLiteral("event"), event},
          {QStringLiteral("payload"), payload},
          {QStringLiteral("ref"), ref},
          {QStringLiteral("join_ref"), joinRef.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(joinRef)}};
}

TEST(DevRealtimeServiceTest, UpgradesAreRefusedOverHttpWithoutTheKeyForAnotherVersionOrPath) {
  BackendRig rig;
  const QByteArray key = rig.anonKey();
  // header is either empty or a complete header line with its line break, as it is pasted into the
  // request unchanged.
  struct Case {
    const char* name;
    QByteArray target;
    QByteArray header;
    int status;
    QString message;
  };
  // Five refusals and, last, one upgrade that has to succeed with the key in a header instead of
  // the address. The wrong path carries a valid key, so its 404 cannot be mistaken for a key
  // problem.
  const Case cases[] = {
      {"no key", "/realtime/v1/websocket?vsn=1.0.0", {}, 401, QStringLiteral("No API key found in request")},
      {"a wrong key", "/realtime/v1/websocket?apikey=nope&vsn=1.0.0", {}, 401, QStringLiteral("Invalid API key")},
      {"a wrong key in the header", "/realtime/v1/websocket?vsn=1.0.0", "apikey: nope\r\n", 401,
       QStringLiteral("Invalid API key")},
      {"version 3.0.0",
       "/realtime/v1/websocket?apikey=" + key + "&vsn=3.0.0",
       {},
       400,
       QStringLiteral("unsupported protocol version 3.0.0")},
      {"another path",
       "/rest/v1/leads?apikey=" + key + "&vsn=1.0.0",
       {},
       404,
       QStringLiteral("no Route matched with those values")},
      {"the key in the header", "/realtime/v1/websocket?vsn=2.0.0", "apikey: " + key + "\r\n", 101, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A plain TCP socket, so that status line and body of a refused upgrade can be read as they
    // were sent.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, rig.port);
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("GET " + c.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" +
                 c.header + "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray answer;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          answer += socket.readAll();
          const qsizetype end = answer.indexOf("\r\n\r\n");
          if (end < 0) return false;
          // A successful upgrade has no body and no length to wait for.
          if (c.status == 101) return true;
          // Waits for the whole body, since an answer may come in pieces. 16 is the length of
          // "Content-Length: " and 4 that of the blank line's break. If the field starts at 20 and
          // reads 45, its line ends at 38, the number is 38 - 20 - 16 = 2 characters long, and the
          // answer is complete at end + 4 + 45 bytes.
          const qsizetype length = answer.indexOf("Content-Length: ");
          return length >= 0 &&
                 answer.size() >=
                     end + 4 + answer.mid(length + 16, answer.indexOf("\r\n", length) - length - 16).toInt();
        },
        5000))
        << answer.toStdString();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + QByteArray::number(c.status))) << answer.toStdString();
    // Empty for the successful upgrade, which has no JSON to read.
    if (!c.message.isEmpty()) {
      const QJsonObject body = QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object();
      EXPECT_EQ(body.value(QLatin1String("message")).toString(), c.message);
      if (c.status == 401) {
        EXPECT_TRUE(body.contains(QLatin1String("hint"))) << "the gateway's own body";
      }
    }
  }
}

TEST(DevRealtimeServiceTest, AVersionTwoSocketSpeaksInArraysAndABinaryFrameClosesIt) {
  BackendRig rig;
  RawSocket client(rig, QStringLiteral("2.0.0"));
  // In order: join_ref, ref, topic, event and payload.
  client.send(QJsonArray{
      QStringLiteral("1"), QStringLiteral("1"), topic, QStringLiteral("phx_join"),
      joinPayload(QStringLiteral("leads"), QStringLiteral("session_id=eq.") + session, rig.server.settings().anonKey)});
  const QJsonArray reply = client.next(QStringLiteral("phx_reply")).array();
  // Stops here on a timeout too: a null document gives an empty array, and the indexing below
  // needs five entries.
  ASSERT_EQ(reply.size(), 5);
  EXPECT_EQ(reply[0].toString(), QStringLiteral("1"));
  EXPECT_EQ(reply[1].toString(), QStringLiteral("1"));
  EXPECT_EQ(reply[2].toString(), topic);
  const QJsonObject answer = reply[4].toObject();
  EXPECT_EQ(answer.value(QLatin1String("status")).toString(), QStringLiteral("ok"));
  // The reply repeats the binding as it was asked for and adds an id, which later tells the client
  // which of its bindings a change belongs to.
  const QJsonObject binding = answer.value(QLatin1String("response"))
                                  .toObject()
                                  .value(QLatin1String("postgres_changes"))
                                  .toArray()[0]
                                  .toObject();
  EXPECT_EQ(binding.value(QLatin1String("filter")).toString(), QStringLiteral("session_id=eq.") + session);
  ASSERT_TRUE(binding.value(QLatin1String("id")).isDouble());
  // Sent once the subscription is in place, separately from the reply to the join.
  EXPECT_EQ(client.next(QStringLiteral("system")).array()[4].toObject().value(QLatin1String("message")).toString(),
            QStringLiteral("Subscribed to PostgreSQL"));

  // The join used "1" for both refs, so its reply could not show them swapped. Null and "2" here
  // do.
  client.send(QJsonArray{QJsonValue::Null, QStringLiteral("2"), QStringLiteral("phoenix"), QStringLiteral("heartbeat"),
                         QJsonObject{}});
  const QJsonArray beat = client.next(QStringLiteral("phx_reply")).array();
  EXPECT_EQ(beat[0], QJsonValue(QJsonValue::Null));
  EXPECT_EQ(beat[1].toString(), QStringLiteral("2"));
  EXPECT_EQ(beat[2].toString(), QStringLiteral("phoenix"));

  // The row has no owner. The call returns it as stored, with the id it was given.
  const QJsonObject row = rig.server.rest().insertRowAs(
      {}, QStringLiteral("leads"), {{QStringLiteral("session_id"), session}, {QStringLiteral("consent"), true}});
  rig.server.realtime().publishNewRows();
  const QJsonArray change = client.next(QStringLiteral("postgres_changes")).array();
  ASSERT_EQ(change.size(), 5);
  EXPECT_EQ(change[2].toString(), topic);
  const QJsonObject payload = change[4].toObject();
  // The same id that the join's reply assigned, so the client can match the change to its binding.
  EXPECT_EQ(payload.value(QLatin1String("ids")).toArray(), QJsonArray{binding.value(QLatin1String("id"))});
  const QJsonObject data = payload.value(QLatin1String("data")).toObject();
  EXPECT_EQ(data.value(QLatin1String("type")).toString(), QStringLiteral("INSERT"));
  EXPECT_EQ(data.value(QLatin1String("schema")).toString(), QStringLiteral("public"));
  EXPECT_EQ(data.value(QLatin1String("table")).toString(), QStringLiteral("leads"));
  // The row was written with consent as well, but the record carries id and session_id alone, and
  // the column list below has to agree with that.
  EXPECT_EQ(
      data.value(QLatin1String("record")).toObject(),
      (QJsonObject{{QStringLiteral("id"), row.value(QLatin1String("id"))}, {QStringLiteral("session_id"), session}}))
      << "a lead's other columns are not its subscribers'";
  // The field must be present and null: a missing one reads as undefined, for which isNull() is
  // false.
  EXPECT_TRUE(data.value(QLatin1String("errors")).isNull());
  EXPECT_FALSE(data.value(QLatin1String("commit_timestamp")).toString().isEmpty());
  EXPECT_EQ(data.value(QLatin1String("columns")).toArray(),
            (QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("id")},
                                    {QStringLiteral("type"), QStringLiteral("text")}},
                        QJsonObject{{QStringLiteral("name"), QStringLiteral("session_id")},
                                    {QStringLiteral("type"), QStringLiteral("text")}}}));

  // The service speaks in text frames, so any binary one will do to end the connection.
  client.socket.sendBinaryMessage("\x01");
  EXPECT_TRUE(QTest::qWaitFor([&] { return client.socket.state() == QAbstractSocket::UnconnectedState; }, 10000));
  // The server's own count is waited for separately, because it need not drop at the moment the
  // client sees the close.
  EXPECT_TRUE(QTest::qWaitFor([&] { return rig.server.realtime().openSockets() == 0; }, 10000));
}

TEST(DevRealtimeServiceTest, AnAccessTokenMessageCarriesTheChannelPastTheOldTokensEndAndAnExpiredOneEndsIt) {
  BackendRig rig;
  auto booth = rig.makeClient();
  // The lifetime is set before each token is issued: the first gets 100 seconds from the sign-in,
  // the second 10,000 from the renewal below. The rest of the test rests on that gap.
  rig.server.settings().accessTokenLifetimeSeconds = 100;
  ASSERT_EQ(BackendRig::signIn(*booth), std::nullopt);
  const QString first = booth->session()->accessToken;
  rig.server.settings().accessTokenLifetimeSeconds = 10'000;
  ASSERT_EQ(BackendRig::outcome([&](auto done) { booth->renewSession(done); }), std::nullopt);
  const QString second = booth->session()->accessToken;

  // Joins with the short-lived token, so the channel would end with it unless a newer one is sent.
  RawSocket client(rig, QStringLiteral("1.0.0"));
  const QString commands = QStringLiteral("realtime:remote_commands");
  client.send(frame(commands, QStringLiteral("phx_join"),
                    joinPayload(QStringLiteral("booth_commands"), QStringLiteral("user_id=eq.") + rig.userID, first),
                    QStringLiteral("1"), QStringLiteral("1")));
  ASSERT_EQ(client.next(QStringLiteral("phx_reply"))
                .object()
                .value(QLatin1String("payload"))
                .toObject()
                .value(QLatin1String("status"))
                .toString(),
            QStringLiteral("ok"));
  // Also claims this frame, so that the later wait for "system" finds the error and not this one.
  ASSERT_FALSE(client.next(QStringLiteral("system")).isNull()) << "subscribed to the database's changes";
  client.send(frame(commands, QStringLiteral("access_token"), {{QStringLiteral("access_token"), second}},
                    QStringLiteral("2"), QStringLiteral("1")));
  // Frames on one WebSocket keep their order, so the reply to this heartbeat shows that the token
  // message sent ahead of it has arrived as well.
  client.send(frame(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), {}, QStringLiteral("3")));
  ASSERT_FALSE(client.next(QStringLiteral("phx_reply")).isNull())
      << "an access_token message gets no answer of its own";

  // 200 lies past the first token's 100 and well inside the second's 10,000, so the channel lives
  // on only if the new token took the old one's place.
  rig.server.realtime().passTime(200);
  // Owner and user_id are both the signed-in user: the filter matches and the channel's token may
  // read the row.
  rig.server.rest().insertRowAs(
      rig.userID, QStringLiteral("booth_commands"),
      {{QStringLiteral("user_id"), rig.userID}, {QStringLiteral("command"), QStringLiteral("GO_HOME")}});
  rig.server.realtime().publishNewRows();
  EXPECT_FALSE(client.next(QStringLiteral("postgres_changes")).isNull()) << "the channel outlived its first token";

  // The first token has run out by now. Sending it replaces the good one, and the channel ends
  // although the second token would still be valid.
  client.send(frame(commands, QStringLiteral("access_token"), {{QStringLiteral("access_token"), first}},
                    QStringLiteral("4"), QStringLiteral("1")));
  const QJsonObject system = client.next(QStringLiteral("system")).object();
  ASSERT_FALSE(system.isEmpty());
  const QJsonObject error = system.value(QLatin1String("payload")).toObject();
  EXPECT_EQ(error.value(QLatin1String("status")).toString(), QStringLiteral("error"));
  EXPECT_TRUE(error.value(QLatin1String("message")).toString().startsWith(QStringLiteral("Token has expired")));
  // The error is followed by a close that names the channel and the join it came from, so a client
  // can tell which of its joins has ended.
  const QJsonObject close = client.next(QStringLiteral("phx_close")).object();
  EXPECT_EQ(close.value(QLatin1String("topic")).toString(), commands);
  EXPECT_EQ(close.value(QLatin1String("join_ref")).toString(), QStringLiteral("1"));
  // The server forgets the channel too, while the test leaves the socket itself open.
  EXPECT_TRUE(rig.server.realtime().joinedTopics().isEmpty());
}

TEST(DevRealtimeServiceTest, AJoinWithThePublicKeyIsAnonymousHearsLeadsOnlyAndNothingWrittenBefore) {
  BackendRig rig;
  // Written before the socket exists, and it matches the filter used below, so nothing but its age
  // can keep it from being delivered.
  rig.server.rest().insertRowAs({}, QStringLiteral("leads"), {{QStringLiteral("session_id"), session}});
  RawSocket client(rig, QStringLiteral("1.0.0"));
  QJsonObject payload =
      joinPayload(QStringLiteral("leads"), QStringLiteral("session_id=eq.") + session, rig.server.settings().anonKey);
  // JSON values are copies: the config is taken out, given a second binding and put back, or the
  // change would be lost.
  QJsonObject config = payload.value(QLatin1String("config")).toObject();
  QJsonArray changes = config.value(QLatin1String("postgres_changes")).toArray();
  // Asks for an account's commands while holding just the public key.
  changes.append(QJsonObject{{QStringLiteral("event"), QStringLiteral("INSERT")},
                             {QStringLiteral("schema"), QStringLiteral("public")},
                             {QStringLiteral("table"), QStringLiteral("booth_commands")},
                             {QStringLiteral("filter"), QStringLiteral("user_id=eq.") + rig.userID}});
  config.insert(QStringLiteral("postgres_changes"), changes);
  payload.insert(QStringLiteral("config"), config);
  // A version inside the payload does not stop the join; the one in the socket's address has
  // already settled the frame shape.
  payload.insert(QStringLiteral("version"), QStringLiteral("9.9.9"));
  client.send(frame(topic, QStringLiteral("phx_join"), payload, QStringLiteral("1"), QStringLiteral("1")));
  // The join succeeds even with a binding whose rows it may not read. Such rows are held back when
  // changes are sent, not by refusing the join.
  ASSERT_EQ(client.next(QStringLiteral("phx_reply"))
                .object()
                .value(QLatin1String("payload"))
                .toObject()
                .value(QLatin1String("status"))
                .toString(),
            QStringLiteral("ok"));
  ASSERT_FALSE(client.next(QStringLiteral("system")).isNull()) << "subscribed to the database's changes";

  // Inserted ahead of the lead on purpose: if it were delivered, next() would most likely meet it
  // first and the record below would not match.
  rig.server.rest().insertRowAs(rig.userID, QStringLiteral("booth_commands"),
                                {{QStringLiteral("user_id"), rig.userID}});
  // This lead has a session and no further columns, so the whole returned row can be compared with
  // the record sent.
  const QJsonObject lead =
      rig.server.rest().insertRowAs({}, QStringLiteral("leads"), {{QStringLiteral("session_id"), session}});
  rig.server.realtime().publishNewRows();
  const QJsonObject change = client.next(QStringLiteral("postgres_changes")).object();
  EXPECT_EQ(change.value(QLatin1String("payload"))
                .toObject()
                .value(QLatin1String("data"))
                .toObject()
                .value(QLatin1String("record"))
                .toObject(),
            lead)
      << "the lead written before the join is not replayed; the account's command is not the guest's to see";

  // Leaving is answered twice: by a reply with the ref of this message and by a close of the
  // channel.
  client.send(frame(topic, QStringLiteral("phx_leave"), {}, QStringLiteral("2"), QStringLiteral("1")));
  EXPECT_EQ(client.next(QStringLiteral("phx_reply")).object().value(QLatin1String("ref")).toString(),
            QStringLiteral("2"));
  EXPECT_FALSE(client.next(QStringLiteral("phx_close")).isNull());
  // With replies, system frame, change and close all claimed, a leftover would be a second change
  // or some other unasked message.
  EXPECT_TRUE(client.frames.isEmpty());
}

// A join asking for more bindings than any booth needs is refused at once
// and sets none up; one at the bound still joins.
TEST(DevRealtimeServiceTest, AJoinPastTheBindingBoundIsRefusedWithoutSettingAnyUp) {
  BackendRig rig;
  RawSocket client(rig, QStringLiteral("1.0.0"));
  // Joins with count copies of one binding and returns the payload of the reply. The ref doubles
  // as the join_ref, so the two attempts differ in both.
  const auto joinWith = [&](qsizetype count, const QString& ref) {
    QJsonObject payload =
        joinPayload(QStringLiteral("leads"), QStringLiteral("session_id=eq.") + session, rig.server.settings().anonKey);
    QJsonObject config = payload.value(QLatin1String("config")).toObject();
    QJsonArray changes;
    // Reads from the untouched config, which still holds the single binding made by joinPayload.
    for (qsizetype i = 0; i < count; ++i) changes.append(config.value(QLatin1String("postgres_changes")).toArray()[0]);
    config.insert(QStringLiteral("postgres_changes"), changes);
    payload.insert(QStringLiteral("config"), config);
    client.send(frame(topic, QStringLiteral("phx_join"), payload, ref, ref));
    return client.next(QStringLiteral("phx_reply")).object().value(QLatin1String("payload")).toObject();
  };
  // Waiting for this reply before the next join matters: next() takes the oldest reply and does
  // not look at its ref.
  const QJsonObject refused = joinWith(100'000, QStringLiteral("1"));
  EXPECT_EQ(refused.value(QLatin1String("status")).toString(), QStringLiteral("error"));
  EXPECT_EQ(refused.value(QLatin1String("response")).toObject().value(QLatin1String("reason")).toString(),
            QStringLiteral("Too many postgres_changes bindings"));
  // Same socket and same topic, so the refusal must have left the connection open and the channel
  // free to join.
  const QJsonObject joined = joinWith(dev::DevRealtimeService::maxBindingsPerJoin, QStringLiteral("2"));
  EXPECT_EQ(joined.value(QLatin1String("status")).toString(), QStringLiteral("ok"));
  // The copies are all alike, yet each comes back as an entry of its own; equal bindings are not
  // merged.
  EXPECT_EQ(
      joined.value(QLatin1String("response")).toObject().value(QLatin1String("postgres_changes")).toArray().size(),
      dev::DevRealtimeService::maxBindingsPerJoin);
}

// What another subscriber hears of an account's rows: none of its commands,
// and of a guest's lead only the id and the session, whoever listens.
TEST(DevRealtimeServiceTest, ASubscriberHearsOnlyTheRowsItMayRead) {
  BackendRig rig;
  // A second account with a valid token of its own, to show that being signed in is not enough to
  // hear another's commands.
  auto other = rig.makeClient();
  const QString otherEmail = QStringLiteral("other@booth.test");
  rig.server.auth().addUser(otherEmail, BackendRig::password);
  ASSERT_EQ(BackendRig::outcome([&](auto done) { other->signIn(otherEmail, BackendRig::password, done); }),
            std::nullopt);
  auto owner = rig.makeClient();
  ASSERT_EQ(BackendRig::signIn(*owner), std::nullopt);
  // hearsCommand is the one difference expected between the listeners; the lead reaches all three.
  struct Listener {
    const char* name;
    QString token;
    bool hearsCommand;
  };
  const Listener listeners[] = {{"the owner", owner->session()->accessToken, true},
                                {"another account", other->session()->accessToken, false},
                                {"the public key", rig.server.settings().anonKey, false}};
  // The sockets sit behind pointers because a growing vector moves its elements, and a RawSocket
  // has to keep its address.
  std::vector<std::unique_ptr<RawSocket>> sockets;
  for (const Listener& listener : listeners) {
    auto& client = *sockets.emplace_back(std::make_unique<RawSocket>(rig, QStringLiteral("1.0.0")));
    // The filter names the owner's id for every listener, so the command matches all three
    // bindings and just the right to read can hold it back.
    for (const auto& [name, table, filter] :
         {std::tuple{QStringLiteral("realtime:remote_commands"), QStringLiteral("booth_commands"),
                     QStringLiteral("user_id=eq.") + rig.userID},
          std::tuple{topic, QStringLiteral("leads"), QStringLiteral("session_id=eq.") + session}}) {
      // Both joins use the ref "1"; the topic keeps the two channels of a socket apart.
      client.send(frame(name, QStringLiteral("phx_join"), joinPayload(table, filter, listener.token),
                        QStringLiteral("1"), QStringLiteral("1")));
      // Claims one such frame per join, so that both subscriptions stand on all sockets before the
      // first row is written.
      ASSERT_FALSE(client.next(QStringLiteral("system")).isNull()) << listener.name;
    }
  }
  rig.server.rest().insertRowAs(
      rig.userID, QStringLiteral("booth_commands"),
      {{QStringLiteral("user_id"), rig.userID}, {QStringLiteral("command"), QStringLiteral("GO_HOME")}});
  // The email is there to be left out: the records below must show id and session_id alone.
  const QJsonObject lead = rig.server.rest().insertRowAs(
      {}, QStringLiteral("leads"),
      {{QStringLiteral("session_id"), session}, {QStringLiteral("email"), QStringLiteral("guest@example.org")}});
  rig.server.realtime().publishNewRows();
  // Sockets were added in the order of the listeners, so one index serves both.
  for (size_t i = 0; i < sockets.size(); ++i) {
    SCOPED_TRACE(listeners[i].name);
    QStringList heard;
    // The owner is asked for two changes and the others for one; asking them for a second would
    // wait out the full timeout.
    for (int change = 0; change < (listeners[i].hearsCommand ? 2 : 1); ++change) {
      const QJsonObject record = sockets[i]
                                     ->next(QStringLiteral("postgres_changes"))
                                     .object()
                                     .value(QLatin1String("payload"))
                                     .toObject()
                                     .value(QLatin1String("data"))
                                     .toObject()
                                     .value(QLatin1String("record"))
                                     .toObject();
      // QJsonObject keeps its keys sorted, so a record gives the same text however it was built,
      // such as "command,id,user_id".
      heard.append(record.keys().join(u','));
      // Tells the lead from the command, whose record has no such column, since the two may come
      // in either order.
      if (record.contains(QLatin1String("session_id"))) {
        EXPECT_EQ(record.value(QLatin1String("id")), lead.value(QLatin1String("id")));
      }
    }
    EXPECT_TRUE(heard.contains(QStringLiteral("id,session_id"))) << heard.join(u' ').toStdString();
    // Checks both ways: the owner must have heard the command, the others must not.
    EXPECT_EQ(heard.contains(QStringLiteral("command,id,user_id")), listeners[i].hearsCommand)
        << heard.join(u' ').toStdString();
    // Publishing again with no new rows must send nothing a second time; the events are processed
    // so that a repeat could show up.
    rig.server.realtime().publishNewRows();
    QCoreApplication::processEvents();
    // The replies to the joins were never claimed and are still in the list, so the frames are
    // checked by event instead of expecting none.
    for (const QJsonDocument& left : sockets[i]->frames)
      EXPECT_NE(left.object().value(QLatin1String("event")).toString(), QStringLiteral("postgres_changes"))
          << "nothing more";
  }
}

}  // namespace
}  // namespace lumora::test
