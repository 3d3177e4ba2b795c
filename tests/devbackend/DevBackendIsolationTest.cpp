/*
 * Runs the shared isolation cases against a development backend started for the purpose. The suite
 * signs up two accounts and seeds a store once; each case then copies that store into its own
 * folder and starts a backend on the copy, so what one case writes cannot affect another. The
 * first test sends one request per case and judges the answer by status and row count. The second
 * plays two writes in either order and then reads the guest's page.
 */
#include "RunningBackend.h"
#include "backend/IsolationCases.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace lumora::dev {
namespace {

using test::Actor;
using test::IsolationCase;

struct Account {
  QString id;
  QByteArray headers;  // the key and the account's bearer token
};

// Reports a failed sign-up but still returns; the id and token are then empty, and the writes made
// with them show errors of their own.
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

// The public key stands in both headers, so this caller belongs to no account.
const QByteArray publicKey = "apikey: " + anonKey + "\r\nAuthorization: Bearer " + anonKey + "\r\n";
const QByteArray json = "Content-Type: application/json\r\n";

// The table's starting state, written as the booth, the dashboard and the
// lead form write it: every row and object account A's but B's profile and event.
void seed(const RunningBackend& backend, const Account& a, const Account& b) {
  // Fills A's id in for each %1 whichever headers are sent; B's event has no such mark. Uploads
  // pass their own content type as extra in place of the JSON one.
  const auto write = [&](const QByteArray& headers, const QByteArray& path, const QString& body,
                         const QByteArray& extra = json) {
    const Answer answer =
        backend.request("POST", path, QString(body).replace(QStringLiteral("%1"), a.id).toUtf8(), headers + extra);
    EXPECT_LT(answer.status, 300) << path.toStdString() << ": " << answer.body.toStdString();
  };
  write(a.headers, "/rest/v1/events", QStringLiteral(R"({"id":"EVT-A","name":"Gala A"})"));
  write(b.headers, "/rest/v1/events", QStringLiteral(R"({"id":"EVT-OF-B","name":"Gala B"})"));
  write(a.headers, "/rest/v1/photos",
        QStringLiteral(R"({"id":"AAAAAAAA-0000-4000-8000-000000000001","event_id":"EVT-A","storage_path":"%1/a-event/photo.jpg","image_url":"x"})"));
  write(a.headers, "/rest/v1/event_bundles", QStringLiteral(R"({"user_id":"%1","event_id":"EVT-A","name":"Gala A"})"));
  write(a.headers, "/rest/v1/booth_commands", QStringLiteral(R"({"user_id":"%1","command":"GO_HOME"})"));
  write(a.headers, "/rest/v1/booth_status", QStringLiteral(R"({"user_id":"%1","device_id":"BOOTH-A","payload":{}})"));
  write(publicKey, "/rest/v1/rpc/send_heartbeat",
        QStringLiteral(R"({"booth_key":"booth-a-key-0000-0001","booth_id":"booth-a.local","event_name":"Gala A",)"
                       R"("app_version":"1.0"})"));
  write(publicKey, "/rest/v1/leads",
        QStringLiteral(R"({"session_id":"5E551000-0000-4000-8000-00000000000A","event_id":"EVT-A","name":"Camille","email":"guest@example.org",)"
                       R"("phone":"+33 6 12 34 56 78"})"));
  for (const auto& [bucket, path] :
       {std::pair{"events-media", test::seeded::mediaObject}, std::pair{"event-bundles", test::seeded::bundleObject},
        std::pair{"supervision", test::seeded::screenObject}}) {
    // The object's path starts with A's id, as in id/path; the ig_temp upload further down has no
    // account folder.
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
  // Only a JSON array is measured against ownRows: with ownRows 1, a list of one row does not
  // count as allowed and a list of two does. Any other successful body, such as an object or an
  // empty answer, counts as allowed.
  const QJsonDocument body = QJsonDocument::fromJson(answer.body);
  return !body.isArray() || body.array().size() > ownRows;
}

// Goes through files only, so empty folders are not carried over. The target should be fresh,
// because QFile::copy() refuses to overwrite. A failed ASSERT leaves this function alone; the
// caller carries on with a partial copy.
void copyFolder(const QString& from, const QString& to) {
  QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString file = files.next();
    // Cutting off the length of from keeps the rest of the path: with from /s, the file /s/x/y
    // lands in to/x/y.
    const QString copy = to + file.mid(from.size());
    QDir().mkpath(QFileInfo(copy).path());
    ASSERT_TRUE(QFile::copy(file, copy)) << file.toStdString();
  }
}

// The table's starting state, written once: each case starts from a copy.
class DevBackendIsolationTest : public ::testing::Test {
 protected:
  // The backend is local, so it has ended before any case copies the folder. The accounts' tokens
  // outlive it and are used against backends started on the copies.
  static void SetUpTestSuite() {
    seeded_ = std::make_unique<QTemporaryDir>();
    RunningBackend backend(seeded_->path());
    a_ = signUp(backend, QStringLiteral("a@lumora.test"));
    b_ = signUp(backend, QStringLiteral("b@lumora.test"));
    seed(backend, a_, b_);
  }
  // Deletes the folder when the suite ends rather than leaving it to the destruction of statics.
  static void TearDownTestSuite() { seeded_.reset(); }

  // A fresh copy of the seeded store, in `folder`.
  static void startFrom(const QTemporaryDir& folder) { copyFolder(seeded_->path(), folder.path()); }
  // Any actor other than the two accounts sends the public key.
  static QByteArray headersOf(Actor actor) {
    return actor == Actor::accountA ? a_.headers : actor == Actor::accountB ? b_.headers : publicKey;
  }
  // Fills both accounts' ids into path and body; the step's own headers follow those of its actor.
  static Answer send(const RunningBackend& backend, const test::Step& step) {
    const auto filled = [](const QString& text) { return test::withAccounts(text.toUtf8().constData(), a_.id, b_.id); };
    return backend.request(step.method.toUtf8(), filled(step.path).toUtf8(), filled(step.body).toUtf8(),
                           headersOf(step.actor) + step.headers.toUtf8());
  }

  // Static because GoogleTest makes a new fixture object for each test, while the seeded folder
  // and the accounts serve the whole suite.
  static inline std::unique_ptr<QTemporaryDir> seeded_;
  static inline Account a_, b_;
};

// The isolation table the hosted schema passes on PostgreSQL, case by case
// against the development backend, each case on a fresh copy of the seeded store.
TEST_F(DevBackendIsolationTest, EachCallerReadsAndWritesOnlyWhatTheHostedSchemaAllows) {
  const Account& a = a_;
  const Account& b = b_;
  for (const IsolationCase& c : test::isolationCases) {
    SCOPED_TRACE(c.name);
    // Declared before the backend, so the backend is destroyed first and the folder is not deleted
    // under it.
    QTemporaryDir folder;
    startFrom(folder);
    RunningBackend backend(folder.path());
    const QByteArray caller = headersOf(c.actor);
    const Answer answer =
        backend.request(c.http.method, test::withAccounts(c.http.path, a.id, b.id).toUtf8(),
                        test::withAccounts(c.http.body, a.id, b.id).toUtf8(), caller + c.http.headers);
    EXPECT_EQ(allows(answer, c.ownRows), c.allowed) << answer.status << ' ' << answer.body.left(300).toStdString();
    // Only cases that name an error code have it compared; for the others the verdict above is
    // enough.
    if (c.code) {
      EXPECT_EQ(QJsonDocument::fromJson(answer.body).object().value(QLatin1String("code")).toString(),
                QLatin1String(c.code));
    }
  }
}

// The same cases as on PostgreSQL: B's rows with the photo's id never answer
// the guest's page, before or after the booth's own row.
TEST_F(DevBackendIsolationTest, AnotherAccountsRowWithThePhotosIdNeverAnswersTheGuestsPage) {
  for (const test::TakeoverCase& c : test::takeoverCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    startFrom(folder);
    RunningBackend backend(folder.path());
    // B's write comes before or after the booth's, as the case says; exactly one of the two
    // conditions below sends it.
    Answer squat, booth;
    if (c.squatFirst) squat = send(backend, test::squatStep(c));
    booth = send(backend, test::boothStep());
    if (!c.squatFirst) squat = send(backend, test::squatStep(c));
    EXPECT_EQ(squat.status < 300, c.squatStored) << squat.status << ' ' << squat.body.toStdString();
    EXPECT_EQ(booth.status, 201) << booth.body.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(booth.body).array().first().toObject().value(QLatin1String("id")).toString(),
              test::takeover::photoID);
    // Asks with the id as given and in lower case; either way one row must come back, with the id
    // in its given spelling.
    for (const QString& spelling : {test::takeover::photoID, test::takeover::photoID.toLower()}) {
      const QJsonArray page = QJsonDocument::fromJson(send(backend, test::pageStep(spelling)).body).array();
      ASSERT_EQ(page.size(), 1) << spelling.toStdString();
      EXPECT_EQ(page.first().toObject().value(QLatin1String("id")).toString(), test::takeover::photoID);
      // Both rows can carry the same id, so the storage path is what shows that the booth's row
      // answered.
      EXPECT_EQ(page.first().toObject().value(QLatin1String("storage_path")).toString(),
                test::withAccounts(test::takeover::boothPath.toUtf8().constData(), a_.id, b_.id));
    }
  }
}

}  // namespace
}  // namespace lumora::dev
