/*
 * Drives the login panel, sign-up panel and deletion sheet models against a real account manager
 * over the development backend. A test builds a Panels, whose members share one AuthManager, acts
 * on a model, calls settle() and then reads the manager, the server's request log or the sheet's
 * phase. Because the manager is shared, a sign-in made directly on it is the one the sheet later
 * deletes. The terms-page test needs no request at all: it redirects https links to a Browser slot
 * and compares the list of opened addresses.
 */
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/LoginPanelModel.h"
#include "cloud/SignUpPanelModel.h"
#include "cloud/AccountRig.h"

#include <QDesktopServices>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

class Browser : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

// The panels' models over the account manager and the development backend.
struct Panels : test::AccountRig {
  // Tests begin with an idle manager, so a loading phase seen later comes from their own actions.
  Panels() { EXPECT_TRUE(QTest::qWaitFor([&] { return !auth.isLoading(); })); }
  // Deletion has its own flag beside isLoading(), so both must fall. With nothing running this
  // returns at once; start the work before calling it.
  void settle() { EXPECT_TRUE(QTest::qWaitFor([&] { return !auth.isLoading() && !auth.isDeletingAccount(); }, 20000)); }

  // Order matters here: the manager uses the rig's members, built earlier as part of the base, and
  // the three models below use the manager. Destruction runs the other way, so no model outlives
  // it.
  AuthManager auth{defaults, *client, keyring, settings, AuthOptions{site, digestIterations}};
  LoginPanelModel login{auth};
  SignUpPanelModel signUp{auth, site};
  DeleteAccountSheetModel sheet{auth};
};

TEST(AccountPanelsTest, SignInFieldsGoOutAsTyped) {
  Panels panels;
  panels.login.returnPressed(QStringLiteral("email"));
  EXPECT_EQ(panels.login.focusedField(), QStringLiteral("password")) << "Return in the e-mail only moves on";
  EXPECT_EQ(panels.server.countOf("POST", QStringLiteral("/auth/v1/token")), 0);

  panels.login.setEmail(QStringLiteral(" ana@booth.test "));
  // The recovery request carries the address with its surrounding spaces, so the login panel does
  // no trimming of its own.
  panels.login.forgotPassword();
  panels.settle();
  EXPECT_EQ(panels.server.auth().recoveryRequests(), QStringList{QStringLiteral(" ana@booth.test ")});

  // A message left from an earlier action must vanish when the user moves on to create an account.
  panels.auth.setErrorMessage(QStringLiteral("x"));
  panels.login.createAccount();
  EXPECT_EQ(panels.auth.errorMessage(), QString());

  panels.login.setEmail(test::BackendRig::email);
  panels.login.setPassword(test::BackendRig::password);
  // Two returns with no settle() between them: the second arrives while the first request is still
  // open, and both must reach the token endpoint.
  panels.login.returnPressed(QStringLiteral("password"));
  panels.login.returnPressed(QStringLiteral("password"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return panels.server.countOf("POST", QStringLiteral("/auth/v1/token")) == 2; }, 20000))
      << "Return signs in again while the first request runs";
  panels.settle();
  EXPECT_TRUE(panels.auth.isAuthenticated());

  panels.login.reset();
  EXPECT_EQ(panels.login.email(), QString());
  EXPECT_EQ(panels.login.focusedField(), QString());
}

TEST(AccountPanelsTest, TheSignUpFormIsValidWithNamesEmailPasswordAndTerms) {
  struct Case {
    const char* name;
    QString first, last, email, password;
    bool terms;
    bool valid;
  };
  // Names and e-mail count as missing when they hold nothing but white space, line breaks
  // included, while a password is judged as typed: ten spaces pass, an empty string does not.
  const Case cases[] = {
      {"complete", "Léa", "Martin", "lea@studio.test", "x", true, true},
      {"terms not accepted", "Léa", "Martin", "lea@studio.test", "x", false, false},
      {"first name of spaces", "  ", "Martin", "lea@studio.test", "x", true, false},
      {"last name of a line break", "Léa", "\n", "lea@studio.test", "x", true, false},
      {"e-mail of spaces", "Léa", "Martin", " ", "x", true, false},
      {"no password", "Léa", "Martin", "lea@studio.test", "", true, false},
      {"a password of spaces counts", "Léa", "Martin", "lea@studio.test", "          ", true, true},
  };
  Panels panels;
  for (const Case& c : cases) {
    // One Panels serves all rows, so the form is emptied first to keep a row from inheriting the
    // previous one's fields.
    panels.signUp.reset();
    panels.signUp.setFirstName(c.first);
    panels.signUp.setLastName(c.last);
    panels.signUp.setEmail(c.email);
    panels.signUp.setPassword(c.password);
    panels.signUp.setAcceptedTerms(c.terms);
    EXPECT_EQ(panels.signUp.isValid(), c.valid) << c.name;
  }
}

TEST(AccountPanelsTest, SignUpReturnsMoveOnAndTheCompanyFieldSubmitsAValidForm) {
  Panels panels;
  const QStringList order = {"firstName", "lastName", "email", "password", "company"};
  // Stops one short of the end because "company" has no next field; return there submits instead.
  for (qsizetype i = 0; i + 1 < order.size(); ++i) {
    panels.signUp.returnPressed(order[i]);
    EXPECT_EQ(panels.signUp.focusedField(), order[i + 1]);
  }
  panels.signUp.setFirstName(QStringLiteral("Léa "));
  panels.signUp.setLastName(QStringLiteral("Martin"));
  panels.signUp.setEmail(QStringLiteral(" Lea@Studio.test "));
  panels.signUp.setPassword(QStringLiteral("Motdepasse1 "));
  panels.signUp.returnPressed(QStringLiteral("company"));
  EXPECT_EQ(panels.server.countOf("POST", QStringLiteral("/auth/v1/signup")), 0) << "terms not accepted";

  panels.signUp.toggleTerms();
  panels.signUp.returnPressed(QStringLiteral("company"));
  panels.settle();
  ASSERT_TRUE(panels.auth.isAuthenticated()) << panels.auth.errorMessage().toStdString();
  EXPECT_EQ(panels.auth.currentUser()->email, QStringLiteral("Lea@Studio.test")) << "trimmed, case kept";

  // Signing out on the client and signing in again by hand proves what password the backend
  // stored: with the trailing space lost at sign-up, this second sign-in would be refused.
  panels.client->signOut([](const auto&) {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.client->session(); }, 20000));
  EXPECT_EQ(test::BackendRig::outcome([&](auto done) {
              panels.client->signIn(QStringLiteral("lea@studio.test"), QStringLiteral("Motdepasse1 "), done);
            }),
            std::nullopt)
      << "the password keeps its space";
}

TEST(AccountPanelsTest, OnlyTheTwoTermsPagesOpenInTheBrowser) {
  Panels panels;
  Browser browser;
  // The handler is registered for the whole process and points at a local object, so it is removed
  // before the test ends.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
  EXPECT_EQ(panels.signUp.termsText(),
            QStringLiteral("J'accepte les <a href=\"https://site.test/cgu\">CGU</a> et la <a "
                           "href=\"https://site.test/confidentialite\">politique de confidentialité</a> de Lumora."));
  panels.signUp.openLink(QStringLiteral("https://site.test/cgu"));
  panels.signUp.openLink(QStringLiteral("https://elsewhere.test/cgu"));
  panels.signUp.openLink(QStringLiteral("https://site.test/confidentialite"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl(QStringLiteral("https://site.test/cgu")),
                                         QUrl(QStringLiteral("https://site.test/confidentialite"))}));
}

TEST(AccountPanelsTest, TheDeletionSheetWaitsForTheAcknowledgementAndClosesOnSuccess) {
  Panels panels;
  // The account owns no stored objects here, so deletion has nothing to empty and goes on to the
  // second procedure.
  panels.server.rest().addProcedure(QStringLiteral("my_storage_objects"),
                                    [](const dev::DevCaller&) { return std::optional<QJsonValue>(QJsonArray()); });
  panels.server.rest().addProcedure(QStringLiteral("delete_user_account"),
                                    [](const dev::DevCaller&) { return std::optional<QJsonValue>(); });
  panels.auth.login(test::BackendRig::email, test::BackendRig::password);
  panels.settle();

  panels.sheet.present();
  panels.sheet.deleteAccount();
  EXPECT_EQ(panels.sheet.phase(), DeleteAccountSheetModel::confirm) << "not acknowledged";

  panels.sheet.setAcknowledged(true);
  // Created after present() and the acknowledgement, the spy counts from the confirm phase on. The
  // single signal is confirm to deleting; closing the sheet must not announce a return to confirm.
  QSignalSpy phases(&panels.sheet, &DeleteAccountSheetModel::phaseChanged);
  panels.sheet.deleteAccount();
  EXPECT_EQ(panels.sheet.phase(), DeleteAccountSheetModel::deleting);
  panels.sheet.dismiss();
  EXPECT_TRUE(panels.sheet.isPresented()) << "no closing while it runs";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !panels.sheet.isPresented(); }, 20000));
  EXPECT_EQ(phases.count(), 1) << "straight from deleting to closed";
  EXPECT_FALSE(panels.auth.isAuthenticated());

  panels.sheet.present();
  EXPECT_EQ(panels.sheet.phase(), DeleteAccountSheetModel::confirm);
  EXPECT_FALSE(panels.sheet.acknowledged()) << "each presentation starts afresh";
}

}  // namespace
}  // namespace lumora

#include "AccountPanelsTest.moc"
