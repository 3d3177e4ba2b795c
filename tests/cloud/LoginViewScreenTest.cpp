/*
 * Loads the sign-in screen and the admin screen in a real view, taps them as a finger would and
 * compares what is shown with the state of the models behind them. Each round fills a
 * ScreenOptions: afterLoad brings the loaded screen into the wanted state, inspect checks it, and
 * captureScreen runs both and returns a shot whose warnings are examined. The models belong to the
 * fixture and reach QML through QmlInstances, so they live through all rounds of a test. Rounds
 * that leave a message, a session or a held request behind therefore clear it before the next one
 * starts. The development backend can hold or fail a chosen request, which makes the loading and
 * failure states last long enough to be inspected.
 */
#include "QmlInstances.h"
#include "admin/AdminAccountSettingsModel.h"
#include "admin/AdminLanguageCardModel.h"
#include "admin/AdminPanelModel.h"
#include "app/AppUpdater.h"
#include "cloud/AccountRig.h"
#include "cloud/AuthManager.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/LoginPanelModel.h"
#include "cloud/SignUpPanelModel.h"
#include "editor/TemplateEditorScreenModel.h"
#include "shell/AppLanguage.h"
#include "shell/AppRouter.h"
#include "support/AdminSectionRig.h"
#include "support/OnScreenKeys.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Stands in for the browser: the addresses the screen asked to open.
class OpenedPages : public QObject {
  Q_OBJECT

 public:
  // Kept in the order of opening, so a test can compare the whole list and not just look for one
  // address.
  QList<QUrl> urls;

 public slots:
  // Has to stay a slot with this name and a QUrl parameter: QDesktopServices calls it through the
  // string "open" given in SetUp.
  void open(const QUrl& url) { urls.append(url); }
};

// The name goes into the failure trace and the screenshot's name, the size into the view.
struct Size {
  const char* name;
  QSize size;
};
// Two landscape windows and one portrait, since the layout has to hold in both directions.
const Size sizes[] = {{"1920x1080", {1920, 1080}}, {"1280x800", {1280, 800}}, {"1080x1920", {1080, 1920}}};

// The sign-in screen and the deletion sheet over the development backend.
class LoginViewScreenTest : public ::testing::Test, protected test::AccountRig {
 protected:
  void SetUp() override {
    // Both schemes are caught, so a tapped web link lands in `pages` and starts no real browser
    // during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &pages, "open");
    // QML finds its objects through these static pointers, so they are set before a test loads a
    // screen. They point into the fixture, and each new fixture sets them again.
    QmlInstances::auth = &auth;
    QmlInstances::loginPanel = &loginPanel;
    QmlInstances::signUpPanel = &signUpPanel;
    QmlInstances::deleteAccountSheet = &deleteSheet;
    QmlInstances::settings = &settings;
    QmlInstances::router = &router;
    QmlInstances::templateEditor = &templateEditor;
    QmlInstances::adminPanel = &adminPanel;
    QmlInstances::languageCard = &languageCard;
    QmlInstances::accountSettings = &accountSettings;
    QmlInstances::updater = &updater;
    adminSections.expose();
  }
  void TearDown() override {
    // URL handlers are global to the process while `pages` dies with the fixture, so they are
    // removed before it goes.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  }

  // Uses EXPECT and adds the name, so one run reports every item that cannot be touched and not
  // only the first.
  static void expectTouchable(QQuickItem* root, const QStringList& names) {
    for (const QString& name : names) EXPECT_TRUE(test::isTouchable(test::findItem(root, name))) << name.toStdString();
  }
  // The sheet is a popup: it lies in the window's overlay, above the screen's own items.
  static QQuickItem* inWindow(QQuickView& view, const QString& name) {
    return test::findItem(view.contentItem(), name);
  }
  // The account section is taller than a landscape window: the operator scrolls to its last card.
  static void scrollAdminDetailTo(QQuickView& view, const QString& name) {
    QQuickItem* item = test::findItem(view.rootObject(), name);
    QQuickItem* detail = test::findItem(view.rootObject(), QStringLiteral("adminDetail"));
    // A missing item leaves the scroll position alone; the caller's tap on the same name then
    // reports the failure.
    if (!item || !detail) return;
    // Mapping into the flickable's content gives a position that does not depend on how far it is
    // scrolled already.
    auto* content = detail->property("contentItem").value<QQuickItem*>();
    // Brings the item's lower edge 20 pixels above the bottom of the visible part. With the edge
    // at 1500 and a detail height of 800, contentY becomes 1500 - 800 + 20 = 720. With the edge at
    // 600 the result would be -180, which is raised to 0.
    const qreal bottom = item->mapToItem(content, QPointF(0, item->height())).y();
    detail->setProperty("contentY", std::max<qreal>(0, bottom - detail->height() + 20));
  }
  // The counterpart of test::fingerTapItem for items in the overlay. A missing item gives false,
  // so callers wrap the call in ASSERT_TRUE.
  static bool tapInWindow(QQuickView& view, const QString& name) {
    QQuickItem* item = inWindow(view, name);
    if (!item) return false;
    test::fingerTap(view, test::sceneCentre(item));
    return true;
  }

  // The members below depend on their order of declaration: the router must exist before the
  // initializer that makes it admin, and that one must run before the admin panel is built.
  AppRouter router{defaults, settings};
  // The sheet opens from the admin panel's account tab.
  bool onAccountTab = [this] {
    // Runs while the fixture is being constructed, which is why it is a member initializer and not
    // a step of SetUp: by then adminPanel would already have been built. The value true only gives
    // the member something to hold.
    router.setIsAdmin(true);
    defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Mon Compte & Abonnement"));
    return true;
  }();
  AdminPanelModel adminPanel{router, defaults, {}};
  AdminLanguageCardModel languageCard{[] { return AppLanguage::system; }, [](AppLanguage) {}};
  test::AdminSectionRig adminSections{settings, defaults, dir.filePath(QStringLiteral("Pictures"))};
  TemplateEditorScreenModel templateEditor{settings, defaults};
  // Declared ahead of the login, sign-up, deletion and account models, which are all constructed
  // from it, and so destroyed after them.
  AuthManager auth{defaults, *client, keyring, settings, AuthOptions{site, digestIterations}};
  LoginPanelModel loginPanel{auth};
  SignUpPanelModel signUpPanel{auth, site};
  DeleteAccountSheetModel deleteSheet{auth};
  OpenedPages pages;
  AdminAccountSettingsModel accountSettings{{auth, settings, site, {}, QString(), {}}};
  // No test here advances this scheduler, so checks for updates that wait on it do not run in the
  // middle of a screen test.
  test::VirtualScheduler updateChecks;
  AppUpdater updater{QStringLiteral("1.4.0"), QStringLiteral("7"), nullptr, updateChecks};
};

TEST_F(LoginViewScreenTest, SignInPanel) {
  enum class State { empty, missingFields, resetNotice, loading };
  struct Case {
    const char* name;
    State state;
  };
  const Case cases[] = {{"empty", State::empty},
                        {"red-message", State::missingFields},
                        {"green-reset-notice", State::resetNotice},
                        {"loading", State::loading}};
  for (const Size& size : sizes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + size.name);
      test::ScreenOptions options;
      options.size = size.size;
      // The server's count grows over the rounds, because the loading state sends real sign-ins.
      // The missing-fields state is therefore compared with the count at the start of its own
      // round.
      const qsizetype signInsBefore = server.countOf("POST", QStringLiteral("/auth/v1/token"));
      options.afterLoad = [&](QQuickView& view) {
        switch (c.state) {
          case State::empty:
            break;
          case State::missingFields:
            // The refusal comes from the app itself: inspect finds the red message and no new
            // token request at the server.
            ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("signInButton")));
            break;
          case State::resetNotice:
            loginPanel.setEmail(email);
            ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("forgotPasswordLink")));
            // The notice depends on the server's answer, so the round waits for it before the
            // screen is inspected.
            ASSERT_TRUE(QTest::qWaitFor([&] { return auth.errorMessageIsSuccess(); }, 10000));
            break;
          case State::loading:
            // The hold must be in place before the tap. It keeps the answer back, so the spinner
            // is still there when the screen is inspected.
            server.holdNext({"POST", QStringLiteral("/auth/v1/token"), {}});
            loginPanel.setEmail(email);
            loginPanel.setPassword(password);
            ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("signInButton")));
            break;
        }
      };
      options.inspect = [&](QQuickView& view, const QImage& image) {
        QQuickItem* root = view.rootObject();
        expectTouchable(root, {"emailField", "passwordField", "signInButton", "createAccountButton", "guestLoginButton",
                               "forgotPasswordLink"});
        // Looks at the pixels of the captured image, which shows that the title was really painted
        // and not just present in the item tree.
        EXPECT_TRUE(test::drawsOver(image, test::findItem(root, QStringLiteral("brandTitle"))));
        EXPECT_EQ(test::textOf(root, QStringLiteral("guestLoginButton")),
                  QStringLiteral("Continuer en tant qu'invité"));
        QQuickItem* message = test::findItem(root, QStringLiteral("messageLine"));
        QQuickItem* label = test::findItem(root, QStringLiteral("signInButtonLabel"));
        QQuickItem* spinner = test::findItem(root, QStringLiteral("signInButtonSpinner"));
        switch (c.state) {
          case State::empty:
            EXPECT_FALSE(test::isShown(message));
            break;
          case State::missingFields:
            EXPECT_TRUE(test::isShown(message));
            EXPECT_EQ(message->property("text").toString(), QStringLiteral("Veuillez remplir tous les champs."));
            // Only the red part is checked here, and only the green part for the notice below, so
            // the exact shades may change.
            EXPECT_EQ(message->property("color").value<QColor>().red(), 255) << "red";
            EXPECT_EQ(server.countOf("POST", QStringLiteral("/auth/v1/token")), signInsBefore);
            break;
          case State::resetNotice:
            EXPECT_EQ(message->property("text").toString(),
                      QStringLiteral("Si cet email existe, un lien de réinitialisation a été envoyé."));
            EXPECT_GT(message->property("color").value<QColor>().green(), 200) << "green";
            // The label is back in place of the spinner, so the button no longer shows a request
            // in progress.
            EXPECT_TRUE(test::isShown(label));
            break;
          case State::loading:
            EXPECT_TRUE(test::isShown(spinner));
            EXPECT_FALSE(test::isShown(label));
            // A disabled button keeps a second tap from sending another sign-in while the first is
            // still open.
            EXPECT_FALSE(test::findItem(root, QStringLiteral("signInButton"))->isEnabled());
            break;
        }
      };
      const test::ScreenShot shot = test::captureScreen(
          QStringLiteral("cloud/LoginView.qml"), QStringLiteral("sign-in-%1-%2").arg(c.name, size.name), options);
      EXPECT_EQ(test::screenWarnings(shot), QStringList{});
      if (c.state == State::loading) {
        // The held sign-in has to finish before the next round, or its late answer would change
        // the auth state that round starts from.
        server.releaseHeld();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !auth.isLoading(); }, 10000));
      }
      auth.setErrorMessage(QString());
      // The released sign-in may have succeeded. Signing out and waiting for it gives the next
      // round a signed-out manager again.
      if (auth.isAuthenticated()) auth.logout();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !auth.isAuthenticated(); }, 10000));
    }
  }
  // Holds for all twelve rounds, three sizes by four states: the password-reset link, too, is
  // handled inside the app and opens no web page.
  EXPECT_TRUE(pages.urls.isEmpty());
}

// The sign-in, sign-up and password-reset texts speak the booth's language, as every screen does.
TEST_F(LoginViewScreenTest, TheTextsFollowTheBoothsLanguage) {
  // Expected texts for one language, with `reset` being the answer to a password reset asked for
  // without an address. They contain accents, so they are converted with fromUtf8 and not
  // fromLatin1.
  struct Case {
    AppLanguage language;
    const char* email;
    const char* password;
    const char* forgot;
    const char* signIn;
    const char* guest;
    const char* firstName;
    const char* reset;
  };
  const Case cases[] = {
      {AppLanguage::fr, "Adresse e-mail", "Mot de passe", "Mot de passe oublié ?", "Se connecter",
       "Continuer en tant qu'invité", "Prénom *", "Veuillez d'abord saisir votre adresse email."},
      {AppLanguage::en, "Email Address", "Password", "Forgot Password?", "Sign In", "Continue as Guest", "First name *",
       "Please enter your email address first."},
      {AppLanguage::de, "E-Mail-Adresse", "Passwort", "Passwort vergessen?", "Anmelden", "Als Gast fortfahren",
       "Vorname *", "Bitte geben Sie zuerst Ihre E-Mail-Adresse ein."},
  };
  // A default-constructed QLocale holds the current default locale. It is put back at the end
  // because that default is shared by the whole process.
  const QLocale before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signIn);
    // Installed before the screen loads, and kept in scope until the round is over, so the texts
    // are looked up in this language throughout.
    const auto catalogue = installInterfaceTranslator(c.language);
    ASSERT_NE(catalogue, nullptr);
    test::ScreenOptions options;
    options.afterLoad = [&](QQuickView& view) {
      // No address has been entered in this test, so the tap produces a message. That covers a
      // text that comes from the auth manager along with those written in the screen.
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("forgotPasswordLink")));
    };
    options.inspect = [&](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      // A field that cannot be found gives an empty string, so the comparison fails with a
      // readable message and no null item is read.
      const auto placeholder = [&](const char* name) {
        QQuickItem* field = test::findItem(root, QString::fromLatin1(name));
        return field ? field->property("placeholder").toString() : QString();
      };
      EXPECT_EQ(placeholder("emailField"), QString::fromUtf8(c.email));
      EXPECT_EQ(placeholder("passwordField"), QString::fromUtf8(c.password));
      EXPECT_EQ(placeholder("firstNameField"), QString::fromUtf8(c.firstName)) << "the sign-up card";
      EXPECT_EQ(test::textOf(root, QStringLiteral("forgotPasswordLink")), QString::fromUtf8(c.forgot));
      EXPECT_EQ(test::textOf(root, QStringLiteral("signInButton")), QString::fromUtf8(c.signIn));
      EXPECT_EQ(test::textOf(root, QStringLiteral("guestLoginButton")), QString::fromUtf8(c.guest));
      EXPECT_EQ(test::textOf(root, QStringLiteral("messageLine")), QString::fromUtf8(c.reset)) << "the reset's answer";
    };
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("cloud/LoginView.qml"),
                            QStringLiteral("sign-in-language-%1").arg(rawValue(c.language)), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    // The message is in this round's language and must not be carried into the next.
    auth.setErrorMessage(QString());
  }
  QLocale::setDefault(before);
}

TEST_F(LoginViewScreenTest, TheGuestButtonOpensTheBooth) {
  test::ScreenOptions options;
  options.afterLoad = [&](QQuickView& view) {
    ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("guestLoginButton")));
  };
  test::captureScreen(QStringLiteral("cloud/LoginView.qml"), QStringLiteral("sign-in-guest"), options);
  // Read straight after the capture without waiting, so becoming a guest may not depend on a later
  // answer.
  EXPECT_TRUE(auth.isAuthenticated());
  // A guest is a real current user with a fixed ID, not the absence of one.
  EXPECT_EQ(auth.currentUser()->id, QStringLiteral("guest"));
}

// Taps the word of `text` that links to `url`; false when no point of the text links there.
bool tapLink(QQuickView& view, QQuickItem* text, const QUrl& url) {
  // Probes the text on a grid of 4 pixels, starting 2 pixels in: for a height of 20, y takes the
  // values 2, 6, 10, 14 and 18. This finds the link wherever the words wrap at the given window
  // size.
  for (qreal y = 2; y < text->height(); y += 4) {
    for (qreal x = 2; x < text->width(); x += 4) {
      QString link;
      QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
      // Where there is no link, linkAt returns an empty string, which makes an empty QUrl and
      // never matches the address looked for.
      if (QUrl(link) != url) continue;
      // The hit is in the text's own coordinates, while the tap is aimed at the scene.
      test::fingerTap(view, text->mapToScene(QPointF(x, y)));
      return true;
    }
  }
  return false;
}

TEST_F(LoginViewScreenTest, SignUpPanel) {
  for (const Size& size : sizes) {
    for (const bool filled : {false, true}) {
      SCOPED_TRACE(std::string(filled ? "valid " : "invalid ") + size.name);
      // `pages` is shared by all rounds, and the filled one compares the complete list.
      pages.urls.clear();
      test::ScreenOptions options;
      options.size = size.size;
      options.afterLoad = [&](QQuickView& view) {
        // An old message is planted first, so that its absence in inspect proves that the switch
        // to the sign-up card removed it.
        auth.setErrorMessage(QStringLiteral("old message"));
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("createAccountButton")));
        // Gives the change of cards time to finish, so that later taps meet items that have come
        // to rest.
        QTest::qWait(400);
        if (!filled) return;
        // The fields are filled through the model, which avoids the on-screen keys. The terms box
        // is really tapped, because its touch handling is part of what is tested.
        signUpPanel.setFirstName(QStringLiteral("Léa"));
        signUpPanel.setLastName(QStringLiteral("Martin"));
        signUpPanel.setEmail(QStringLiteral("lea@studio.test"));
        signUpPanel.setPassword(QStringLiteral("motdepasse"));
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("termsCheckBox")));
      };
      options.inspect = [&](QQuickView& view, const QImage&) {
        QQuickItem* root = view.rootObject();
        EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("signUpPanel"))));
        EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("loginPanel"))));
        EXPECT_EQ(auth.errorMessage(), QString()) << "the switch clears the message";
        expectTouchable(
            root, {"firstNameField", "lastNameField", "signUpEmailField", "signUpPasswordField", "companyField",
                   "languageChoice", "termsCheckBox", "signUpButton", "alreadyRegisteredLink", "backToSignInButton"});
        QQuickItem* button = test::findItem(root, QStringLiteral("signUpButton"));
        // Covers both directions: the button is off until the required entries and the terms are
        // there, then on. From the second size on, the unfilled round follows a filled one with
        // the same model, so it also shows that the earlier entries were not kept.
        EXPECT_EQ(button->isEnabled(), filled);
        EXPECT_EQ(signUpPanel.acceptedTerms(), filled);
        if (!filled) return;

        QQuickItem* terms = test::findItem(root, QStringLiteral("termsText"));
        // The order of the two taps matters, since the list of opened pages is compared in
        // sequence.
        EXPECT_TRUE(tapLink(view, terms, QUrl(QStringLiteral("https://site.test/cgu"))));
        EXPECT_TRUE(tapLink(view, terms, QUrl(QStringLiteral("https://site.test/confidentialite"))));
        EXPECT_EQ(pages.urls, (QList<QUrl>{QUrl(QStringLiteral("https://site.test/cgu")),
                                           QUrl(QStringLiteral("https://site.test/confidentialite"))}));
        // "motdepasse" has exactly 10 characters, so it meets the length rule, but it has neither
        // a capital nor a digit. The button accepts such a password and the refusal comes only on
        // submission.
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("signUpButton")));
        EXPECT_EQ(auth.errorMessage(), QStringLiteral("Le mot de passe doit contenir au moins 10 caractères, avec une "
                                                      "majuscule, une minuscule et un chiffre."))
            << "a weak password is the one message this panel can meet";
      };
      const test::ScreenShot shot =
          test::captureScreen(QStringLiteral("cloud/LoginView.qml"),
                              QStringLiteral("sign-up-%1-%2").arg(filled ? "valid" : "invalid", size.name), options);
      EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    }
  }
}

// Only typing makes the card give way to the keys: a tap on the terms' box or
// on "Se connecter" leaves the card as it stands, so the next tap lands where
// the finger aims (on "Créer mon compte", not on the way back that took its place).
TEST_F(LoginViewScreenTest, ATapOnAButtonLeavesTheCardAsItStands) {
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.name);
    test::ScreenOptions options;
    options.size = size.size;
    options.afterLoad = [&](QQuickView& view) {
      // Position and size together, so that a card which moved or shrank is noticed either way.
      const auto where = [&](const char* name) {
        return test::sceneArea(test::findItem(view.rootObject(), QString::fromLatin1(name)));
      };
      // The first half of the check, on the sign-in card: the tap brings up a message but no
      // typing, so the brand title must still be visible.
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("signInButton")));
      test::settle(view);
      EXPECT_TRUE(test::isShown(test::findItem(view.rootObject(), QStringLiteral("brandTitle"))));
      // Clears the message that the tap caused before going on to the sign-up card.
      auth.setErrorMessage(QString());
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("createAccountButton")));
      test::settle(view);
      // Measured once the card has settled and before the box is ticked. A measurement during the
      // change of cards would differ from the later one for the wrong reason.
      const QRectF button = where("signUpButton");
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("termsCheckBox")));
      test::settle(view);
      EXPECT_TRUE(signUpPanel.acceptedTerms());
      EXPECT_EQ(where("signUpButton"), button);
      EXPECT_TRUE(test::isShown(test::findItem(view.rootObject(), QStringLiteral("signUpTitle"))));
    };
    const test::ScreenShot shot = test::captureScreen(
        QStringLiteral("cloud/LoginView.qml"), QStringLiteral("sign-up-terms-ticked-%1").arg(size.name), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

TEST_F(LoginViewScreenTest, DeletionSheet) {
  enum class Phase { confirm, deleting, failure };
  struct Case {
    const char* name;
    Phase phase;
  };
  const Case cases[] = {{"confirm", Phase::confirm}, {"deleting", Phase::deleting}, {"failure", Phase::failure}};
  // The line break is part of the test: the text must reach the sheet unchanged and be laid out on
  // at least two lines.
  const QString twoLines = QStringLiteral("Le stockage ne répond pas.\nRéessayez dans quelques minutes.");
  for (const Size& size : sizes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + size.name);
      // Deletion needs an account session, so every round signs in and waits for it before the
      // admin screen is loaded.
      auth.login(email, password);
      ASSERT_TRUE(QTest::qWaitFor([&] { return auth.isAuthenticated(); }, 10000));
      test::ScreenOptions options;
      options.size = size.size;
      options.afterLoad = [&](QQuickView& view) {
        // In a landscape window the button lies below the visible part, where a tap would not
        // reach it.
        scrollAdminDetailTo(view, QStringLiteral("deleteAccountButton"));
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("deleteAccountButton")));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return test::isShown(inWindow(view, QStringLiteral("cancelDeleteButton"))); }));
        QTest::qWait(300);  // the sheet's height settles
        // This tap comes before the box is ticked and must do nothing at all: it neither starts
        // the deletion nor falls through and closes the sheet.
        ASSERT_TRUE(tapInWindow(view, QStringLiteral("confirmDeleteButton")));
        ASSERT_TRUE(deleteSheet.isPresented()) << "a tap on the faded button leaves the sheet open";
        EXPECT_EQ(deleteSheet.phase(), DeleteAccountSheetModel::confirm) << "not before the acknowledgement";
        // The confirm round ends here with the box unticked; the other two go on to acknowledge.
        if (c.phase == Phase::confirm) return;
        ASSERT_TRUE(tapInWindow(view, QStringLiteral("acknowledgeCheckBox")));
        ASSERT_TRUE(deleteSheet.acknowledged());
        if (c.phase == Phase::deleting) {
          // Listing the account's stored objects is held back, so the deletion stays in progress
          // while the sheet is inspected.
          server.holdNext({"POST", QStringLiteral("/rest/v1/rpc/my_storage_objects"), {}});
        } else {
          // The same request fails with status 500 this time, and the sheet must show the message
          // from the JSON body word for word.
          server.failNext({"POST", QStringLiteral("/rest/v1/rpc/my_storage_objects"), {}}, 500,
                          QJsonDocument(QJsonObject{{QStringLiteral("message"), twoLines}}).toJson());
        }
        ASSERT_TRUE(tapInWindow(view, QStringLiteral("confirmDeleteButton")));
        // Only the failure is waited for. In the deleting round the request is held, so there is
        // no final phase to reach yet.
        if (c.phase == Phase::failure) {
          ASSERT_TRUE(QTest::qWaitFor([&] { return deleteSheet.phase() == DeleteAccountSheetModel::failure; }, 10000));
        }
      };
      options.inspect = [&](QQuickView& view, const QImage&) {
        // Searches from the window's content item and not from the screen's root, because the
        // sheet lies in the overlay outside that root.
        QQuickItem* root = view.contentItem();
        QQuickItem* failure = test::findItem(root, QStringLiteral("deleteFailureText"));
        switch (c.phase) {
          case Phase::confirm:
            expectTouchable(root, {"acknowledgeCheckBox", "confirmDeleteButton", "cancelDeleteButton"});
            EXPECT_FALSE(test::isShown(failure));
            break;
          case Phase::deleting:
            EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("sheetSpinner"))));
            EXPECT_EQ(test::textOf(root, QStringLiteral("sheetProgressTitle")),
                      QStringLiteral("Suppression de votre compte…"));
            // Once the deletion runs, the sheet offers no way to cancel it.
            EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("cancelDeleteButton"))));
            break;
          case Phase::failure:
            ASSERT_TRUE(test::isShown(failure));
            EXPECT_EQ(failure->property("text").toString(), twoLines);
            EXPECT_GE(failure->property("lineCount").toInt(), 2);
            EXPECT_TRUE(deleteSheet.acknowledged()) << "the box stays ticked for a retry";
            // A failed deletion leaves the user signed in, so a retry is possible with the same
            // session.
            EXPECT_TRUE(auth.isAuthenticated());
            // After a failure the sheet can be closed by hand again, unlike during the deletion.
            ASSERT_TRUE(tapInWindow(view, QStringLiteral("cancelDeleteButton")));
            EXPECT_FALSE(deleteSheet.isPresented());
            break;
        }
      };
      const test::ScreenShot shot =
          test::captureScreen(QStringLiteral("admin/AdminView.qml"),
                              QStringLiteral("delete-account-%1-%2").arg(c.name, size.name), options);
      EXPECT_EQ(test::screenWarnings(shot), QStringList{});
      // Lets a held deletion go on and waits for it to end, so the next sign-in does not overlap
      // with it. In the other rounds nothing is held.
      server.releaseHeld();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !auth.isDeletingAccount(); }, 10000));
      // The confirm round leaves the sheet open; closing it here gives the next round's tap on the
      // delete button a fresh start.
      deleteSheet.dismiss();
    }
  }
}

}  // namespace
}  // namespace lumora

#include "LoginViewScreenTest.moc"
