#include "core/LibsecretStore.h"
#include "core/Log.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

namespace lumora {

// Failures then name the status instead of dumping its bytes.
static void PrintTo(SecureStore::Status status, std::ostream* os) {
  static const char* const names[] = {"Ok", "NotFound", "Unavailable"};
  *os << names[static_cast<int>(status)];
}

namespace {

using Status = SecureStore::Status;

const QString service = QStringLiteral("com.lumora.tests");

QString randomAccount() {
  return QStringLiteral("account-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool keyringRequired() {
  return qEnvironmentVariable("LUMORA_REQUIRE_KEYRING") == QStringLiteral("1");
}

// Talks to the session's real Secret Service. Without one the tests are skipped,
// unless LUMORA_REQUIRE_KEYRING=1 (as scripts/run-tests.sh sets) makes that a failure.
class LibsecretStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogCapture capture;
    if (store_.read(service, account_).status != Status::Unavailable) return;
    const std::string reason = capture.lines().join(u'\n').toStdString();
    if (keyringRequired()) FAIL() << "LUMORA_REQUIRE_KEYRING=1 but no keyring answered: " << reason;
    GTEST_SKIP() << "no Secret Service on the session bus: " << reason;
  }
  void TearDown() override {
    if (!IsSkipped()) store_.remove(service, account_);
  }

  LibsecretStore store_;
  const QString account_ = randomAccount();
};

TEST_F(LibsecretStoreTest, StoresReadsReplacesAndRemovesAnItem) {
  // Secrets are bytes: a NUL and non-ASCII must come back unchanged.
  const QByteArray first = QByteArrayLiteral(
      "pin\0"
      "1234 \xc3\xa9");
  const QByteArray second = QByteArrayLiteral("eyJhbGciOiJIUzI1NiJ9.token");

  ASSERT_EQ(store_.store(service, account_, first), Status::Ok);
  auto read = store_.read(service, account_);
  EXPECT_EQ(read.status, Status::Ok);
  EXPECT_EQ(read.secret, first);

  ASSERT_EQ(store_.store(service, account_, second), Status::Ok);
  read = store_.read(service, account_);
  EXPECT_EQ(read.status, Status::Ok);
  EXPECT_EQ(read.secret, second) << "a second store replaces the item";

  EXPECT_EQ(store_.remove(service, account_), Status::Ok);
  EXPECT_EQ(store_.read(service, account_).status, Status::NotFound);
}

TEST_F(LibsecretStoreTest, ItemsAreKeptApartByServiceAndAccount) {
  const QString otherService = service + QStringLiteral(".other");
  const QString otherAccount = randomAccount();
  ASSERT_EQ(store_.store(service, account_, "mine"), Status::Ok);

  EXPECT_EQ(store_.read(otherService, account_).status, Status::NotFound);
  EXPECT_EQ(store_.read(service, otherAccount).status, Status::NotFound);
  EXPECT_EQ(store_.remove(service, otherAccount), Status::Ok) << "removing a missing item is not an error";
  EXPECT_EQ(store_.read(service, account_).secret, QByteArrayLiteral("mine"));
}

// The cases without a working keyring each run in a fresh copy of this
// executable: the session bus connection is cached per process, and locking the
// shared keyring would pull it from under the other tests.
const QString childFlag = QStringLiteral("LUMORA_KEYRING_CHILD");

// Runs the current test again in a child process, through `wrapper` if given,
// in a scratch home that the test can inspect afterwards.
void runCurrentTestInChild(const QTemporaryDir& home, QProcessEnvironment env, QStringList wrapper = {}) {
  env.insert(childFlag, QStringLiteral("1"));
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
    env.insert(QString::fromUtf8(name), home.path());
  // No keyring prompt may reach a real display, and no sharding may leave the child's one test out.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS"})
    env.remove(QString::fromUtf8(name));

  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  QStringList command = wrapper;
  command << QCoreApplication::applicationFilePath()
          << QStringLiteral("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name());
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(command.takeFirst(), command);
  ASSERT_TRUE(child.waitForFinished(60'000)) << "the child run did not finish";
  const std::string output = QString::fromUtf8(child.readAll()).toStdString();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(child.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

void expectLines(const QStringList& lines, const QStringList& prefixes) {
  ASSERT_EQ(lines.size(), prefixes.size()) << lines.join(u'\n').toStdString();
  for (qsizetype i = 0; i < lines.size(); ++i) EXPECT_TRUE(lines[i].startsWith(prefixes[i])) << lines[i].toStdString();
}

TEST(LibsecretStoreIsolatedTest, WithoutASessionBusReportsUnavailableAndWritesNothingElsewhere) {
  if (qEnvironmentVariableIsSet(childFlag.toUtf8())) {
    LibsecretStore store;
    LogCapture capture;
    const QString account = randomAccount();
    EXPECT_EQ(store.store(service, account, "s3cr3t-value"), Status::Unavailable);
    const auto read = store.read(service, account);
    EXPECT_EQ(read.status, Status::Unavailable);
    EXPECT_TRUE(read.secret.isEmpty());
    EXPECT_EQ(store.remove(service, account), Status::Unavailable);
    expectLines(capture.lines(), {QStringLiteral("🔐 Trousseau indisponible (écriture) : "),
                                  QStringLiteral("🔐 Trousseau indisponible (lecture) : "),
                                  QStringLiteral("🔐 Trousseau indisponible (suppression) : ")});
    EXPECT_FALSE(capture.lines().join(u'\n').contains(QStringLiteral("s3cr3t"))) << "the secret reached a log line";
    return;
  }

  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home.filePath("no-bus"));
  runCurrentTestInChild(home, env);

  // Any fallback store would have landed in the scratch home.
  QStringList written;
  QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) written << it.next();
  EXPECT_TRUE(written.isEmpty()) << written.join(u'\n').toStdString();
}

// The daemon claims its name a moment after `--unlock` returns; a store before
// that would start a second, empty daemon through D-Bus activation.
bool secretServiceOnBus() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    QProcess query;
    query.start(QStringLiteral("dbus-send"),
                {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
    if (query.waitForFinished(5'000) && query.readAllStandardOutput().contains("boolean true")) return true;
    QThread::msleep(50);
  }
  return false;
}

// A locked keyring hides its items from lookups; they must not read as absent,
// or a caller would take a stored PIN or token for never set.
TEST(LibsecretStoreIsolatedTest, LockedKeyringReportsUnavailableNotMissing) {
  if (qEnvironmentVariableIsSet(childFlag.toUtf8())) {
    QProcess keyring;
    keyring.start(QStringLiteral("gnome-keyring-daemon"), {"--unlock", "--components=secrets"});
    keyring.write("lumora-tests");
    keyring.closeWriteChannel();
    ASSERT_TRUE(keyring.waitForFinished(30'000));
    ASSERT_TRUE(secretServiceOnBus()) << "the keyring never claimed its bus name";

    LibsecretStore store;
    const QString account = randomAccount();
    ASSERT_EQ(store.store(service, account, "1234"), Status::Ok);
    ASSERT_EQ(QProcess::execute(
                  QStringLiteral("dbus-send"),
                  {"--session", "--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                   "org.freedesktop.Secret.Service.Lock", "array:objpath:/org/freedesktop/secrets/collection/login"}),
              0);

    LogCapture capture;
    EXPECT_EQ(store.read(service, account).status, Status::Unavailable);
    EXPECT_EQ(store.remove(service, account), Status::Unavailable);
    EXPECT_EQ(store.store(service, account, "5678"), Status::Unavailable);
    EXPECT_EQ(store.read(service, randomAccount()).status, Status::NotFound)
        << "a locked keyring still tells which items it holds";
    expectLines(capture.lines(), {QStringLiteral("🔐 Trousseau indisponible (lecture) : trousseau verrouillé"),
                                  QStringLiteral("🔐 Trousseau indisponible (suppression) : trousseau verrouillé"),
                                  QStringLiteral("🔐 Trousseau indisponible (écriture) : ")});
    return;
  }

  for (const char* tool : {"dbus-run-session", "gnome-keyring-daemon", "dbus-send"}) {
    if (!QStandardPaths::findExecutable(QString::fromUtf8(tool)).isEmpty()) continue;
    if (keyringRequired()) FAIL() << tool << " is missing";
    GTEST_SKIP() << tool << " is missing";
  }
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  runCurrentTestInChild(home, QProcessEnvironment::systemEnvironment(), {QStringLiteral("dbus-run-session"), "--"});
}

}  // namespace
}  // namespace lumora
