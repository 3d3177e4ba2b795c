/*
 * Checks the account section of the admin: the avatar initial, the guest session, the admin code,
 * the portal link and the stored site host. A Rig wires the model to a settings store, an account
 * manager and a key store of its own, all kept under a temporary folder or in memory, and collects
 * the addresses the model asks to open. The tests call the model and then look for the effect on
 * the other side: in the settings, in the account manager, in the list of opened addresses or in
 * the ini file. Table tests build a new Rig for each row where state could carry over.
 */
#include "admin/AdminAccountSettingsModel.h"
#include "cloud/AuthManager.h"
#include "cloud/backend/BackendClient.h"
#include "settings/AppSettings.h"
#include "support/InMemorySecureStore.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The section over a real store and a signed-out account manager; the
// browser is recorded.
struct Rig {
  // The site is handed in ready made, as the address in force for this run, while backendFile
  // names the ini file, relative to the temporary folder, where a new host gets stored. The two
  // are independent, so a test can change one and watch the other stay.
  explicit Rig(QUrl site = QUrl(QStringLiteral("https://lumora.app")), QProcessEnvironment environment = {},
               const QString& backendFile = QStringLiteral("backend.ini"))
      : model({auth, settings, std::move(site), std::move(environment), dir.filePath(backendFile),
               [this](const QUrl& url) { opened << url; }}) {}

  // Members are built from top to bottom and destroyed in reverse. The folder comes first because
  // the settings path is taken from it, and it goes last, after everything that may use files in
  // it.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  AuthManager auth{defaults, backend, keyring, settings};
  QList<QUrl> opened;
  // Stays last: its collaborators and the list its callback appends to must exist before it and
  // outlive it.
  AdminAccountSettingsModel model;
};

TEST(AdminAccountSettingsModelTest, AvatarInitialByIdentity) {
  struct Case {
    const char* what;
    QString email;
    QString initial;
  };
  // The decomposed row is an e followed by U+0301, two QChars that form one visible letter. Its
  // expected initial is also two QChars, so taking just the first QChar would give a bare E and
  // fail.
  const Case cases[] = {
      {"guest entry: no e-mail", QString(), QStringLiteral("?")},
      {"cached sign-in", QStringLiteral("marie@studio.fr"), QStringLiteral("M")},
      {"upper case already", QStringLiteral("Zoé@studio.fr"), QStringLiteral("Z")},
      {"accented lower-case letter", QStringLiteral("élodie@studio.fr"), QStringLiteral("É")},
      {"decomposed accent stays with its letter", QStringLiteral("e\u0301lodie@studio.fr"), QStringLiteral("E\u0301")},
      {"digit", QStringLiteral("42@studio.fr"), QStringLiteral("4")},
  };
  for (const Case& c : cases) EXPECT_EQ(AdminAccountSettingsModel::initialOf(c.email), c.initial) << c.what;

  Rig rig;
  EXPECT_EQ(rig.model.avatarInitial(), QStringLiteral("?")) << "nobody signed in";
  EXPECT_EQ(rig.model.emailLine(), QStringLiteral("—"));
  rig.auth.loginAsGuest();
  EXPECT_EQ(rig.model.avatarInitial(), QStringLiteral("?")) << "a guest entry has no profile";
  EXPECT_EQ(rig.model.emailLine(), QStringLiteral("Invité"));
}

// A guest booth says so and offers the sign-in screen, which keeps the offline
// credentials of the account used before; a signed-in account is not ended by it.
TEST(AdminAccountSettingsModelTest, AGuestSessionGivesWayToTheSignInScreen) {
  Rig rig;
  EXPECT_FALSE(rig.model.isGuest());
  // Called without any session: the call has to be harmless and must not sign anybody in.
  rig.model.signInWithAccount();
  EXPECT_FALSE(rig.auth.isAuthenticated()) << "nothing to leave";

  rig.auth.loginAsGuest();
  ASSERT_TRUE(rig.auth.isAuthenticated());
  EXPECT_TRUE(rig.model.isGuest());
  // Created after the guest login, so the signals of that login do not count towards the check
  // below.
  QSignalSpy user(&rig.model, &AdminAccountSettingsModel::userChanged);
  rig.model.signInWithAccount();
  EXPECT_FALSE(rig.auth.isAuthenticated()) << "the sign-in screen";
  EXPECT_FALSE(rig.model.isGuest());
  // At least one signal is required, as leaving the session may be announced in more than one
  // step.
  EXPECT_GE(user.count(), 1);
}

// An accepted code is exactly four ASCII digits or nothing at all. The last row holds Arabic-Indic
// digits, which Unicode also classes as digits, so a test with QChar::isDigit alone would let them
// through.
TEST(AdminAccountSettingsModelTest, AdminCodeTable) {
  struct Case {
    const char* what;
    QString typed;
    bool stored;
    QString message;
  };
  const QString refused = QStringLiteral("Le code doit comporter 4 chiffres.");
  const Case cases[] = {
      {"four digits", QStringLiteral("2580"), true, QStringLiteral("✅ Code enregistré")},
      {"empty: no code asked", QString(), true, QStringLiteral("✅ Code retiré : l'admin s'ouvre sans code.")},
      {"five digits would lock the operator out", QStringLiteral("25801"), false, refused},
      {"three digits", QStringLiteral("258"), false, refused},
      {"letters", QStringLiteral("25a0"), false, refused},
      {"other script's digits", QStringLiteral("\u0662\u0665\u0668\u0660"), false, refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    // A known code is stored first. A refusal must leave 1111 in place, and the empty row must
    // really replace it: an event that had no code to begin with could not show either.
    rig.model.setAdminCode(QStringLiteral("1111"));
    // Attached after the first store, so it sees the signals of the second call alone.
    QSignalSpy storedCode(&rig.model, &AdminAccountSettingsModel::adminCodeChanged);
    EXPECT_EQ(rig.model.setAdminCode(c.typed), c.stored);
    EXPECT_EQ(rig.settings.activeEvent().config.adminPinCode, c.stored ? c.typed : QStringLiteral("1111"));
    EXPECT_EQ(rig.model.adminCodeMessage(), c.message);
    EXPECT_EQ(rig.model.adminCodeRefused(), !c.stored);
    EXPECT_EQ(storedCode.isEmpty(), !c.stored) << "a refusal leaves the field with what was typed";
  }
}

TEST(AdminAccountSettingsModelTest, PortalAddressBySiteSetting) {
  struct Case {
    const char* what;
    QUrl site;
    QString expected;
    QString host;
  };
  const Case cases[] = {
      {"SITE_HOST absent: the default site", QUrl(QStringLiteral("https://lumora.app")),
       QStringLiteral("https://lumora.app/login"), QStringLiteral("lumora.app")},
      {"a host from the file", QUrl(QStringLiteral("https://booth.example.org")),
       QStringLiteral("https://booth.example.org/login"), QStringLiteral("booth.example.org")},
      {"a loopback host over http", QUrl(QStringLiteral("http://127.0.0.1:8080")),
       QStringLiteral("http://127.0.0.1:8080/login"), QStringLiteral("127.0.0.1:8080")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(c.site);
    rig.model.openPortal();
    // Stops here when nothing was opened, since first() on an empty list is not allowed.
    ASSERT_EQ(rig.opened.size(), 1);
    EXPECT_EQ(rig.opened.first().toString(), c.expected);
    EXPECT_EQ(rig.model.portalHost(), c.host) << "the port belongs to the address shown";
  }
}

TEST(AdminAccountSettingsModelTest, ASiteHostGoesToTheSettingsFileAndTheEnvironmentWins) {
  Rig rig;
  EXPECT_FALSE(rig.model.siteHostFromEnvironment());
  EXPECT_TRUE(rig.model.storedSiteHost().isEmpty());
  // The spaces around the host are typed on purpose: the value is stored trimmed, as the next
  // checks show.
  EXPECT_TRUE(rig.model.setSiteHost(QStringLiteral(" booth.example.org ")));
  // Read through a separate QSettings on the same path, so the check covers the key name and the
  // ini format and does not rest on the model's own answer.
  EXPECT_EQ(QSettings(rig.dir.filePath(QStringLiteral("backend.ini")), QSettings::IniFormat).value("SITE_HOST"),
            QStringLiteral("booth.example.org"));
  EXPECT_EQ(rig.model.storedSiteHost(), QStringLiteral("booth.example.org"));
  EXPECT_EQ(rig.model.portalHost(), QStringLiteral("lumora.app")) << "in force from the next start";

  EXPECT_FALSE(rig.model.setSiteHost(QStringLiteral("booth.example.org/evil path")));
  EXPECT_FALSE(rig.model.siteHostMessage().isEmpty());
  EXPECT_EQ(rig.model.storedSiteHost(), QStringLiteral("booth.example.org")) << "a refused value stores nothing";

  // An empty host removes the key instead of storing an empty string, hence contains() and not a
  // comparison of values.
  EXPECT_TRUE(rig.model.setSiteHost(QString()));
  EXPECT_FALSE(QSettings(rig.dir.filePath(QStringLiteral("backend.ini")), QSettings::IniFormat).contains("SITE_HOST"))
      << "empty: the default site again";

  // The model receives the site and the environment separately, so both are given the same host
  // here, as they would agree in a run started with SITE_HOST set.
  QProcessEnvironment environment;
  environment.insert(QStringLiteral("SITE_HOST"), QStringLiteral("env.example.org"));
  Rig fromEnvironment(QUrl(QStringLiteral("https://env.example.org")), environment);
  EXPECT_TRUE(fromEnvironment.model.siteHostFromEnvironment());
  EXPECT_EQ(fromEnvironment.model.portalHost(), QStringLiteral("env.example.org"));
}

TEST(AdminAccountSettingsModelTest, ASiteHostThatCannotBeWrittenIsReportedSo) {
  // The ini path runs through a folder named plain that does not exist yet. The test then creates
  // a regular file under that name, so the folder cannot be made and the write has to fail. The
  // file must be there before setSiteHost is called.
  Rig rig({}, {}, QStringLiteral("plain/backend.ini"));
  QFile plain(rig.dir.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly)) << "a regular file where the folder should be";
  plain.close();
  EXPECT_FALSE(rig.model.setSiteHost(QStringLiteral("booth.example.org")));
  EXPECT_EQ(
      rig.model.siteHostMessage(),
      QStringLiteral("❌ Enregistrement impossible : %1").arg(rig.dir.filePath(QStringLiteral("plain/backend.ini"))))
      << "the next start would keep the old site";
  EXPECT_TRUE(rig.model.storedSiteHost().isEmpty());
}

}  // namespace
}  // namespace lumora
