/*
 * Checks the sharing options model: what a new event starts with, which values it refuses, where
 * the Instagram token is kept and how an overlay picture is imported. Each test wraps the
 * fixture's keyring in a ShareRig, so ordinary settings go to a file in a temporary folder while
 * the token goes to the real keyring. Imports finish only when the test calls finishAll(), which
 * lets it look at the state in between. Without a D-Bus session the tests are skipped, or fail if
 * the environment demands a keyring.
 */
#include "admin/AdminShareSettingsModel.h"
#include "support/RecordingAssetImport.h"

#include "core/LibsecretStore.h"
#include "core/Log.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Has to match the service name the settings store the token under, or the reads below would find
// nothing.
const QString secretsService = QStringLiteral("ch.lumora.app.secrets");

// The section over a real store in a temporary folder, with a Pictures folder of its own.
struct ShareRig {
  // The keyring is held by reference and has to outlive the rig; the fixture owns it.
  explicit ShareRig(SecureStore& keyring) : settings(defaults, keyring) {}

  // The order of the members matters: settings is built on defaults, and section on settings,
  // pictures and importer.
  QTemporaryDir dir;
  QString pictures = dir.filePath(QStringLiteral("Pictures"));
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  AppSettings settings;
  test::RecordingAssetImport importer;
  AdminShareSettingsModel section{settings, pictures, importer.step()};

  QString settingsFile() {
    // Writes pending changes out first, so that a search of the file sees the latest values and
    // not an older state.
    defaults.sync();
    QFile file(dir.filePath(QStringLiteral("settings.ini")));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
  }
  QUrl chosenFile(const QString& name) const {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Just the eight-byte PNG signature. That is enough for copying, but there is no image to
    // decode.
    file.write("\x89PNG\r\n\x1a\n");
    return QUrl::fromLocalFile(path);
  }
};

class AdminShareSettingsModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
      // A run that must cover the keyring sets this variable, so that it can't pass by skipping.
      // FAIL returns at once, so the skip below is reached only when the keyring is optional.
      if (qEnvironmentVariable("LUMORA_REQUIRE_KEYRING") == "1") FAIL() << "no D-Bus session for the keyring";
      GTEST_SKIP() << "no D-Bus session bus";
    }
  }
  LibsecretStore keyring;
};

TEST_F(AdminShareSettingsModelTest, ANewEventSharesEverywhereButInstagram) {
  ShareRig rig(keyring);
  for (const char* key : {"enableManualPrint", "enableAirdrop", "enableQRCode"})
    EXPECT_EQ(rig.settings.configValue(QString::fromLatin1(key)), QVariant(true)) << key;
  EXPECT_EQ(rig.settings.configValue(QStringLiteral("enableInstagramShare")), QVariant(false));
  EXPECT_EQ(rig.section.shareTypeIndex(), 0);
  EXPECT_EQ(rig.settings.configValue(QStringLiteral("instagramAccountHandle")), QStringLiteral("@ZarUdivoDeziv"));
  EXPECT_TRUE(rig.section.overlayPath().isEmpty());
  EXPECT_FALSE(rig.section.hasToken());
}

TEST_F(AdminShareSettingsModelTest, ShareTypeIsStoryOrPostOnly) {
  ShareRig rig(keyring);
  // Goes straight to the settings, past the section's own check, to show how an unknown stored
  // value reads: -1, where story is 0 and post is 1.
  rig.settings.setConfigValue(QStringLiteral("instagramShareType"), QStringLiteral("reel"));
  EXPECT_EQ(rig.section.shareTypeIndex(), -1);
  EXPECT_FALSE(rig.section.write(QStringLiteral("instagramShareType"), QStringLiteral("reel")));
  EXPECT_TRUE(rig.section.write(QStringLiteral("instagramShareType"), QStringLiteral("post")));
  EXPECT_EQ(rig.section.shareTypeIndex(), 1);
  // The general write refuses the token's key; a token goes in through submitToken().
  EXPECT_FALSE(rig.section.write(QStringLiteral("instagramAccessToken"), QStringLiteral("sneaky")));
  EXPECT_FALSE(rig.section.hasToken());
}

TEST_F(AdminShareSettingsModelTest, TheTokenIsStoredReplacedAndClearedInTheKeyringAndNeverShown) {
  ShareRig rig(keyring);
  // The item name contains the event's id, so each event has a token of its own.
  const QString item = QStringLiteral("ig_token_") + rig.settings.activeEventID();
  // Starts before the first token is submitted, so that the search at the end covers the log of
  // each step.
  LogCapture log;

  // The spaces around the token are dropped before it is stored, as the next check shows.
  rig.section.submitToken(QStringLiteral(" EAAGfirst-secret "));
  EXPECT_EQ(keyring.read(secretsService, item).secret, "EAAGfirst-secret");
  EXPECT_TRUE(rig.section.hasToken());
  EXPECT_EQ(rig.settings.activeConfig().value(QStringLiteral("instagramAccessToken")).toString(), QString());
  EXPECT_EQ(rig.settings.configValue(QStringLiteral("instagramAccessToken")).toString(), QString());

  rig.section.submitToken(QString());  // an empty field keeps what is stored
  EXPECT_EQ(keyring.read(secretsService, item).secret, "EAAGfirst-secret");

  rig.section.submitToken(QStringLiteral("EAAGsecond-secret"));
  EXPECT_EQ(keyring.read(secretsService, item).secret, "EAAGsecond-secret");
  // Both tokens contain "secret", so one search covers them both here and in the log.
  EXPECT_FALSE(rig.settingsFile().contains(QStringLiteral("secret")));

  rig.section.clearToken();
  EXPECT_EQ(keyring.read(secretsService, item).status, SecureStore::Status::NotFound);
  EXPECT_FALSE(rig.section.hasToken());
  EXPECT_FALSE(log.lines().join(u'\n').contains(QStringLiteral("secret")));
}

TEST_F(AdminShareSettingsModelTest, AccountIDTakesDigitsOnly) {
  struct Case {
    QString typed;
    bool stored;
  };
  // An empty entry is accepted and clears the ID. The last one is made of Arabic-Indic digits,
  // which Unicode counts as digits, so the check has to accept 0 to 9 only.
  const Case cases[] = {
      {QStringLiteral("17841400000000"), true},
      {QString(), true},
      {QStringLiteral("1784a"), false},
      {QStringLiteral("@mariage"), false},
      {QStringLiteral("١٧٨٤"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    ShareRig rig(keyring);
    // A known earlier value makes a refusal visible: "1784a" has to leave 42 in place.
    rig.settings.setConfigValue(QStringLiteral("instagramAccountID"), QStringLiteral("42"));
    EXPECT_EQ(rig.section.submitAccountID(c.typed), c.stored);
    EXPECT_EQ(rig.settings.configValue(QStringLiteral("instagramAccountID")).toString(),
              c.stored ? c.typed : QStringLiteral("42"));
    EXPECT_EQ(rig.section.accountIDMessage().isEmpty(), c.stored);
  }
}

TEST_F(AdminShareSettingsModelTest, OverlayImportedTwiceKeepsBothCopiesAndStoresTheSecond) {
  ShareRig rig(keyring);
  const QUrl chosen = rig.chosenFile(QStringLiteral("Calque été 2026.png"));
  rig.section.importOverlay(chosen);
  EXPECT_TRUE(rig.section.overlayImport()->isImporting());
  EXPECT_TRUE(rig.section.overlayPath().isEmpty()) << "nothing stored before the copy is complete";
  rig.importer.finishAll();
  const QString first = rig.section.overlayPath();
  rig.section.importOverlay(chosen);
  rig.importer.finishAll();
  const QString second = rig.section.overlayPath();

  const QDir folder(AdminShareSettingsModel::overlayFolder(rig.pictures));
  EXPECT_EQ(folder.entryList(QDir::Files).size(), 2);
  EXPECT_EQ(QFileInfo(second).dir(), folder);
  // The same file chosen twice gets two names, each with its own prefix before "_Calque été
  // 2026.png", so the second copy doesn't overwrite the first.
  EXPECT_NE(first, second);
  EXPECT_TRUE(second.endsWith(QStringLiteral("_Calque été 2026.png")));
  EXPECT_TRUE(rig.section.overlayExists());

  rig.section.clearOverlay();
  EXPECT_TRUE(rig.section.overlayPath().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(second)) << "the trash empties the setting only";
}

TEST_F(AdminShareSettingsModelTest, AFailedCopyKeepsThePreviousOverlayAndSaysWhy) {
  ShareRig rig(keyring);
  rig.settings.setConfigValue(QStringLiteral("instagramOverlayPath"), QStringLiteral("/gone/old.png"));
  EXPECT_FALSE(rig.section.overlayExists()) << "a missing file shows no thumbnail";
  // Set before the import starts, so that finishAll() ends it with an error and the old path has
  // to survive.
  rig.importer.fail = true;
  rig.section.importOverlay(rig.chosenFile(QStringLiteral("new.png")));
  rig.importer.finishAll();
  EXPECT_EQ(rig.section.overlayPath(), QStringLiteral("/gone/old.png"));
  EXPECT_EQ(rig.section.overlayImport()->message(), QStringLiteral("copie impossible"));
  EXPECT_FALSE(rig.section.overlayImport()->isImporting());
}

}  // namespace
}  // namespace lumora
