#include "RunningBackend.h"
#include "backend/IsolationCases.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::dev {
namespace {

using test::Actor;
using test::IsolationCase;

struct Account {
  QString id;
  QByteArray headers;  // the key and the account's bearer token
};

Account signUp(const RunningBackend& backend, const QString& address) {
  const Answer session = backend.request(
      "POST", "/auth/v1/signup",
      QJsonDocument(QJsonObject{{QStringLiteral("email"), address}, {QStringLiteral("password"), password}})
          .toJson(QJsonDocument::Compact),
      "apikey: " + anonKey + "\r\nContent-Type: application/json\r\n");
  EXPECT_EQ(session.status, 200) << session.body.toStdString();
  const QJsonObject answer = QJsonDocument::fromJson(session.body).object();
  return {answer.value(QLatin1String("user")).toObject().value(QLatin1String("id")).toString(),
          "apikey: " + anonKey + "\r\nAuthorization: Bearer " +
              answer.value(QLatin1String("access_token")).toString().toUtf8() + "\r\n"};
}

const QByteArray publicKey = "apikey: " + anonKey + "\r\nAuthorization: Bearer " + anonKey + "\r\n";
const QByteArray json = "Content-Type: application/json\r\n";

// The table's starting state, written as the booth, the dashboard and the
// lead form write it: every row and object account A's but B's profile and event.
void seed(const RunningBackend& backend, const Account& a, const Account& b) {
  const auto write = [&](const QByteArray& headers, const QByteArray& path, const QString& body,
                         const QByteArray& extra = json) {
    const Answer answer =
        backend.request("POST", path, QString(body).replace(QStringLiteral("%1"), a.id).toUtf8(), headers + extra);
    EXPECT_LT(answer.status, 300) << path.toStdString() << ": " << answer.body.toStdString();
  };
  write(a.headers, "/rest/v1/events", QStringLiteral(R"({"id":"EVT-A","name":"Gala A"})"));
  write(b.headers, "/rest/v1/events", QStringLiteral(R"({"id":"EVT-OF-B","name":"Gala B"})"));
  write(a.headers, "/rest/v1/photos",
        QStringLiteral(R"({"id":"PHOTO-A","event_id":"EVT-A","storage_path":"%1/a-event/photo.jpg","image_url":"x"})"));
  write(a.headers, "/rest/v1/event_bundles", QStringLiteral(R"({"user_id":"%1","event_id":"EVT-A","name":"Gala A"})"));
  write(a.headers, "/rest/v1/booth_commands", QStringLiteral(R"({"user_id":"%1","command":"GO_HOME"})"));
  write(a.headers, "/rest/v1/booth_status", QStringLiteral(R"({"user_id":"%1","device_id":"BOOTH-A","payload":{}})"));
  write(publicKey, "/rest/v1/rpc/send_heartbeat",
        QStringLiteral(R"({"booth_key":"booth-a-key-0000-0001","booth_id":"booth-a.local","event_name":"Gala A",)"
                       R"("app_version":"1.0"})"));
  write(publicKey, "/rest/v1/leads",
        QStringLiteral(R"({"session_id":"SESSION-A","event_id":"EVT-A","name":"Camille","email":"guest@example.org",)"
                       R"("phone":"+33 6 12 34 56 78"})"));
  for (const auto& [bucket, path] :
       {std::pair{"events-media", test::seeded::mediaObject}, std::pair{"event-bundles", test::seeded::bundleObject},
        std::pair{"supervision", test::seeded::screenObject}}) {
    const QByteArray target = QByteArray("/storage/v1/object/") + bucket + '/' + a.id.toUtf8() + '/' + path.toUtf8();
    write(a.headers, target, QStringLiteral("%1").arg(QString(100, u'x')), "Content-Type: image/jpeg\r\n");
  }
  write(a.headers, "/storage/v1/object/events-media/ig_temp/ig_a.jpg", QStringLiteral("jpeg"),
        "Content-Type: image/jpeg\r\n");
}

// An answer that refuses or touches no more than the caller's own rows: an
// error, or a list of at most `ownRows` rows.
bool allows(const Answer& answer, int ownRows) {
  if (answer.status < 200 || answer.status >= 300) return false;
  const QJsonDocument body = QJsonDocument::fromJson(answer.body);
  return !body.isArray() || body.array().size() > ownRows;
}

void copyFolder(const QString& from, const QString& to) {
  QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString file = files.next();
    const QString copy = to + file.mid(from.size());
    QDir().mkpath(QFileInfo(copy).path());
    ASSERT_TRUE(QFile::copy(file, copy)) << file.toStdString();
  }
}

// The isolation table the hosted schema passes on PostgreSQL, case by case
// against the development backend, each case on a fresh copy of the seeded store.
TEST(DevBackendIsolationTest, EachCallerReadsAndWritesOnlyWhatTheHostedSchemaAllows) {
  QTemporaryDir seeded;
  Account a, b;
  {
    RunningBackend backend(seeded.path());
    a = signUp(backend, QStringLiteral("a@lumora.test"));
    b = signUp(backend, QStringLiteral("b@lumora.test"));
    seed(backend, a, b);
  }
  for (const IsolationCase& c : test::isolationCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    copyFolder(seeded.path(), folder.path());
    RunningBackend backend(folder.path());
    const QByteArray caller = c.actor == Actor::accountA   ? a.headers
                              : c.actor == Actor::accountB ? b.headers
                                                           : publicKey;
    const Answer answer =
        backend.request(c.http.method, test::withAccounts(c.http.path, a.id, b.id).toUtf8(),
                        test::withAccounts(c.http.body, a.id, b.id).toUtf8(), caller + c.http.headers);
    EXPECT_EQ(allows(answer, c.ownRows), c.allowed) << answer.status << ' ' << answer.body.left(300).toStdString();
    if (c.code) {
      EXPECT_EQ(QJsonDocument::fromJson(answer.body).object().value(QLatin1String("code")).toString(),
                QLatin1String(c.code));
    }
  }
}

}  // namespace
}  // namespace lumora::dev
