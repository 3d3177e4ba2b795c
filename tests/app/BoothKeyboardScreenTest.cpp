#include "admin/OnScreenKeyboardSetting.h"
#include "app/ContentViewScreen.h"
#include "shell/AppLanguage.h"
#include "support/OnScreenKeys.h"
#include "support/ScreenTest.h"

#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace lumora {
namespace {

using test::clearOfKeyboard;
using test::findItem;
using test::keyboardShows;
using test::keyFor;
using test::tapField;
using test::tapFunctionKey;
using test::tapKeys;

const QList<QSize> sizes{QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)};

QString sizeName(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Visits each case (a table row naming its `language`) at each screen size,
// the interface speaking that language.
template <typename Case, size_t count>
void inEachLanguage(const Case (&cases)[count], const std::function<void(const Case&, QSize)>& visit) {
  const QLocale before;
  for (const Case& c : cases) {
    const auto catalogue = installInterfaceTranslator(c.language);
    for (const QSize size : sizes) {
      SCOPED_TRACE(rawValue(c.language).toStdString() + " " + sizeName(size).toStdString());
      visit(c, size);
    }
  }
  QLocale::setDefault(before);
}

// The booth's window with the virtual keyboard as the run's input method (the
// suite starts with it in its environment): a booth with a touch screen and no
// keyboard of its own, used by a finger only.
class BoothKeyboardScreenTest : public test::ContentViewScreen {
 protected:
  void SetUp() override {
    ContentViewScreen::SetUp();
    ASSERT_TRUE(OnScreenKeyboardSetting::drawnInThisRun());
    // As the booth's root follows the account.
    QObject::connect(&auth, &AuthManager::isAuthenticatedChanged, &root,
                     [this] { root.setAuthenticated(auth.isAuthenticated()); });
    router.navigate(AppMode::eventSelection);
  }

  // The input method follows the window that has the system's focus, as the
  // booth's window has it. The keyboard comes with the window's first frame,
  // before a finger can reach a field.
  static void focus(QQuickView& view) {
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(view, "boothKeyboard") != nullptr; }, 5000));
  }

  // From the sign-in card to the sign-up card, by a finger.
  static void openSignUp(QQuickView& view) {
    focus(view);
    ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("createAccountButton")));
    test::settle(view);
  }

  static QQuickItem* item(QQuickView& view, const char* name) {
    return findItem(view.contentItem(), QString::fromLatin1(name));
  }
};

// From the first boot's sign-in card to an event open on the home screen, by
// taps on the on-screen keys alone.
TEST_F(BoothKeyboardScreenTest, SignsInAndOpensANewEventTypedOnTheKeys) {
  for (const QSize size : sizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    test::ScreenOptions signIn;
    signIn.size = size;
    signIn.afterLoad = [&](QQuickView& view) {
      focus(view);
      EXPECT_FALSE(keyboardShows(view)) << "no field is typed in yet";
      QQuickItem* email = tapField(view, QStringLiteral("emailFieldInput"));
      ASSERT_TRUE(email) << "the keyboard came up for the e-mail";
      EXPECT_TRUE(clearOfKeyboard(view, email));
      EXPECT_TRUE(clearOfKeyboard(view, item(view, "signInButton"))) << "the card rises whole, its button at hand";
      EXPECT_TRUE(test::isShown(keyFor(view, QStringLiteral("@")))) << "an address's keys";
      tapKeys(view, test::BackendRig::email);
      EXPECT_EQ(loginPanel.email(), test::BackendRig::email);
    };
    signIn.inspect = [&](QQuickView& view, const QImage&) {
      tapFunctionKey(view, "EnterKey");
      QQuickItem* password = item(view, "passwordFieldInput");
      ASSERT_TRUE(QTest::qWaitFor([&] { return password->hasActiveFocus(); }, 2000)) << "Enter moves on";
      test::settle(view, std::chrono::milliseconds(800));
      EXPECT_TRUE(keyboardShows(view));
      EXPECT_FALSE(test::isShown(item(view, "emailKeys"))) << "no address keys for a password";
      EXPECT_TRUE(clearOfKeyboard(view, password));
      tapKeys(view, test::BackendRig::password);
      EXPECT_EQ(loginPanel.password(), test::BackendRig::password);
      EXPECT_EQ(password->property("displayText").toString(),
                QString(test::BackendRig::password.size(), password->property("passwordCharacter").toString().at(0)))
          << "the password is hidden";
      tapFunctionKey(view, "EnterKey");
      ASSERT_TRUE(QTest::qWaitFor([&] { return auth.isAuthenticated(); }, 20000)) << "Enter signs in";
      EXPECT_TRUE(QTest::qWaitFor([&] { return !keyboardShows(view); }, 3000)) << "the keyboard goes with the card";
    };
    const test::ScreenShot signedIn = test::captureScreen(
        QStringLiteral("app/ContentView.qml"), QStringLiteral("booth-keyboard-sign-in-") + sizeName(size), signIn);
    EXPECT_EQ(test::screenWarnings(signedIn), QStringList{});
    ASSERT_TRUE(auth.isAuthenticated());

    test::ScreenOptions newEvent;
    newEvent.size = size;
    newEvent.afterLoad = [&](QQuickView& view) {
      focus(view);
      ASSERT_TRUE(QTest::qWaitFor([&] { return test::isShown(item(view, "eventSelectionView")); }, 3000));
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("createEventButton")));
      test::settle(view);
      EXPECT_FALSE(item(view, "createAndOpenButton")->isEnabled()) << "no name yet";
      QQuickItem* name = tapField(view, QStringLiteral("newEventNameField"));
      ASSERT_TRUE(name) << "the keyboard came up for the name";
      EXPECT_TRUE(clearOfKeyboard(view, name));
      // French's accents at a tap, the capital following the letters' Shift.
      tapKeys(view, QStringLiteral("été photo"));
      EXPECT_EQ(eventSelection.newEventName(), QStringLiteral("Été photo"));
      EXPECT_TRUE(clearOfKeyboard(view, item(view, "newEventPanel"))) << "the sheet rises whole, its buttons at hand";
      EXPECT_TRUE(clearOfKeyboard(view, item(view, "createAndOpenButton")));
    };
    newEvent.inspect = [&](QQuickView& view, const QImage&) {
      QQuickItem* name = item(view, "newEventNameField");
      tapFunctionKey(view, "EnterKey");
      EXPECT_TRUE(QTest::qWaitFor([&] { return !keyboardShows(view); }, 3000)) << "Enter is done with the name";
      EXPECT_FALSE(name->hasActiveFocus());
      EXPECT_TRUE(eventSelection.showingNewEventForm()) << "Enter creates nothing";
      test::settle(view);
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("createAndOpenButton")));
      EXPECT_TRUE(QTest::qWaitFor([&] { return router.currentMode() == AppMode::home; }, 3000));
    };
    const test::ScreenShot opened = test::captureScreen(
        QStringLiteral("app/ContentView.qml"), QStringLiteral("booth-keyboard-new-event-") + sizeName(size), newEvent);
    EXPECT_EQ(test::screenWarnings(opened), QStringList{});
    EXPECT_EQ(settings.activeEvent().name, QStringLiteral("Été photo"));

    auth.logout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !auth.isAuthenticated(); }, 10000));
    router.navigate(AppMode::eventSelection);
  }
}

// The sign-up card fills the window: its lowest fields rise whole above the keyboard.
TEST_F(BoothKeyboardScreenTest, TheSignUpCardRisesSoEachFieldStaysInSight) {
  for (const QSize size : sizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      openSignUp(view);
      ASSERT_TRUE(tapField(view, QStringLiteral("firstNameFieldInput")));
      // Enter walks down the form, as the fields below the keys cannot be tapped.
      for (const char* name :
           {"lastNameFieldInput", "signUpEmailFieldInput", "signUpPasswordFieldInput", "companyFieldInput"}) {
        tapFunctionKey(view, "EnterKey");
        QQuickItem* field = item(view, name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 2000)) << name;
        test::settle(view);
        EXPECT_TRUE(keyboardShows(view)) << name;
        EXPECT_TRUE(clearOfKeyboard(view, field)) << name;
        EXPECT_EQ(test::isShown(item(view, "emailKeys")), QByteArray(name) == "signUpEmailFieldInput") << name;
      }
      tapKeys(view, QStringLiteral("studio"));
      EXPECT_EQ(signUpPanel.company(), QStringLiteral("Studio"));
    };
    options.inspect = [&](QQuickView& view, const QImage&) {
      test::fingerTap(view, QPointF(20, 20));  // beside the card
      EXPECT_TRUE(QTest::qWaitFor([&] { return !keyboardShows(view); }, 2000));
      test::settle(view);
      EXPECT_GE(test::sceneArea(item(view, "backToSignInButton")).top(), 0) << "the card is back in its place";
    };
    const test::ScreenShot shot = test::captureScreen(
        QStringLiteral("app/ContentView.qml"), QStringLiteral("booth-keyboard-sign-up-") + sizeName(size), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

// A finger taps each of the sign-up card's fields in turn: the field and "Créer
// mon compte" stand above the keys each time, and the whole card where it fits.
TEST_F(BoothKeyboardScreenTest, ATapInEachSignUpFieldKeepsTheCardButtonAboveTheKeys) {
  for (const QSize size : sizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      openSignUp(view);
      for (const char* name : {"firstNameFieldInput", "lastNameFieldInput", "signUpEmailFieldInput",
                               "signUpPasswordFieldInput", "companyFieldInput"}) {
        SCOPED_TRACE(name);
        // The box around the field, as a finger aims at the field's row.
        QQuickItem* field = tapField(view, QString::fromLatin1(name).chopped(5));
        ASSERT_TRUE(field);
        ASSERT_TRUE(item(view, name)->hasActiveFocus());
        EXPECT_TRUE(clearOfKeyboard(view, field));
        EXPECT_TRUE(clearOfKeyboard(view, item(view, "signUpButton"))) << "the card's button at hand";
        if (size.height() > size.width())
          EXPECT_TRUE(clearOfKeyboard(view, item(view, "signUpPanel"))) << "room for the whole card";
      }
      tapKeys(view, QStringLiteral("studio"));
      EXPECT_EQ(signUpPanel.company(), QStringLiteral("Studio"));
    };
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("app/ContentView.qml"),
                            QStringLiteral("booth-keyboard-sign-up-taps-") + sizeName(size), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

// The letters of the keyboard's top row of letters, left to right, in lower case.
QString topLetterRow(QQuickView& view) {
  QList<QQuickItem*> keys;
  test::collectKeys(test::keyboardPanel(view), keys);
  QMap<int, QMap<qreal, QString>> rows;
  for (QQuickItem* key : keys) {
    const QString text = key->property("text").toString().toLower();
    const QRectF area = test::sceneArea(key);
    if (text.size() == 1 && text.front().isLetter()) rows[qRound(area.top())][area.left()] = text;
  }
  return rows.isEmpty() ? QString() : QStringList(rows.first().values()).join(QString());
}

// The keys speak the interface's language: each language's own letters stand
// in its layout, a tap each, and type as they show.
TEST_F(BoothKeyboardScreenTest, EachInterfaceLanguageHasItsOwnLayoutWhoseLettersTypeAtATap) {
  struct Case {
    AppLanguage language;
    const char* topRow;
    const char* ownLetters;
  };
  const Case cases[] = {
      {AppLanguage::fr, "azertyuiop", "éèàçùê"},
      {AppLanguage::en, "qwertyuiop", ""},
      {AppLanguage::de, "qwertzuiopü", "äöüß"},
  };
  inEachLanguage<Case>(cases, [&](const Case& c, QSize size) {
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      openSignUp(view);
      // The card's texts in that language keep within it, its fields too.
      const QRectF card = test::sceneArea(item(view, "signUpPanel"));
      for (const char* inside : {"lastNameField", "companyField", "passwordHint", "termsText"})
        EXPECT_TRUE(card.contains(test::sceneArea(item(view, inside)))) << inside;
      ASSERT_TRUE(tapField(view, QStringLiteral("firstNameField")));
      EXPECT_EQ(topLetterRow(view), QString::fromUtf8(c.topRow));
      // A plain letter first: a name starts with a capital.
      tapKeys(view, QStringLiteral("k") + QString::fromUtf8(c.ownLetters));
      EXPECT_EQ(signUpPanel.firstName(), QStringLiteral("K") + QString::fromUtf8(c.ownLetters));
    };
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("app/ContentView.qml"),
                            QStringLiteral("booth-keyboard-%1-").arg(rawValue(c.language)) + sizeName(size), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  });
}

// The keys the keyboard's style draws with a ⚙, the mark of a menu a hold opens.
QStringList keysMarkedWithAGear(QQuickView& view) {
  QList<QQuickItem*> keys;
  if (QQuickItem* panel = test::keyboardPanel(view)) test::collectKeys(panel, keys);
  QStringList marked;
  for (const QQuickItem* key : keys)
    if (key->property("smallText").toString() == QStringLiteral("\u2699")) marked << key->property("text").toString();
  return marked;
}

// Each language's symbols page: the letters above its keys stay small, as
// nothing there is written in capitals, and type as they show; on both pages
// the comma key is a plain comma, without the ⚙ of a menu this keyboard
// does not offer.
TEST_F(BoothKeyboardScreenTest, TheSymbolsPageKeepsTheLettersAboveSmallAndEachCommaIsPlain) {
  struct Case {
    AppLanguage language;
    const char* lettersAbove;
  };
  const Case cases[] = {
      {AppLanguage::fr, "éèàçùê"},
      {AppLanguage::en, ""},
      {AppLanguage::de, "ß"},
  };
  inEachLanguage<Case>(cases, [&](const Case& c, QSize size) {
    const QString above = QString::fromUtf8(c.lettersAbove);
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      openSignUp(view);
      // An empty name: its first letter is a capital.
      ASSERT_TRUE(tapField(view, QStringLiteral("firstNameField")));
      EXPECT_TRUE(test::isShown(keyFor(view, QStringLiteral(","))));
      EXPECT_EQ(keysMarkedWithAGear(view), QStringList{}) << "letters page";
      tapFunctionKey(view, "SymbolModeKey");
      test::settle(view);
      ASSERT_TRUE(test::isShown(keyFor(view, QStringLiteral("1")))) << "the symbols page shows";
      EXPECT_TRUE(test::isShown(keyFor(view, QStringLiteral(","))));
      EXPECT_EQ(keysMarkedWithAGear(view), QStringList{}) << "symbols page";
      for (const QChar letter : above) {
        const QQuickItem* key = findItem(view.contentItem(), QStringLiteral("accentKey:") + letter);
        ASSERT_TRUE(test::isShown(key)) << QString(letter).toStdString();
        EXPECT_EQ(key->property("text").toString(), QString(letter));
      }
      if (!above.isEmpty()) {
        tapKeys(view, above.left(1));
        EXPECT_EQ(signUpPanel.firstName(), above.left(1)) << "typed as shown";
      }
    };
    const test::ScreenShot shot = test::captureScreen(
        QStringLiteral("app/ContentView.qml"),
        QStringLiteral("booth-keyboard-symbols-%1-").arg(rawValue(c.language)) + sizeName(size), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  });
}

// The booth's keyboard is made before its window has a size, and the window
// is stretched later, by the kiosk or a turned screen: each key still stands
// in its own place in its row, and Shift shifts rather than types a letter.
TEST_F(BoothKeyboardScreenTest, EachKeyStandsInItsRowAfterTheWindowGrows) {
  for (const QSize size : sizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      focus(view);
      view.resize(QSize(1, 1));
      test::settle(view, std::chrono::milliseconds(300));
      view.resize(size);
      test::settle(view, std::chrono::milliseconds(300));
      QQuickItem* email = tapField(view, QStringLiteral("emailFieldInput"));
      ASSERT_TRUE(email);
      EXPECT_EQ(test::misplacedKeys(view), QStringList{}) << "an e-mail field first";
      tapFunctionKey(view, "ShiftKey");
      EXPECT_EQ(email->property("text").toString(), QString()) << "Shift types nothing";
      tapKeys(view, QStringLiteral("w"));
      EXPECT_EQ(email->property("text").toString(), QStringLiteral("W"));
      view.resize(size.transposed());
      test::settle(view, std::chrono::milliseconds(1500));
      EXPECT_EQ(test::misplacedKeys(view), QStringList{}) << "stretched while it shows";
    };
    options.inspect = [&](QQuickView& view, const QImage&) { EXPECT_EQ(test::misplacedKeys(view), QStringList{}); };
    const test::ScreenShot shot = test::captureScreen(
        QStringLiteral("app/ContentView.qml"), QStringLiteral("booth-keyboard-grown-") + sizeName(size), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

// Where the `index`th character of a text field stands, in window coordinates.
QPointF characterPoint(QQuickItem* field, int index) {
  QRectF at;
  QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, at), Q_ARG(int, index));
  return field->mapToScene(at.center());
}

// A password's characters cannot be told apart: a finger's or a pointer's tap
// among them, whether it gives the field the keys or lands in it while it
// has them, leaves the cursor at its end, so ⌫ takes back the last one typed.
TEST_F(BoothKeyboardScreenTest, ATapInAPasswordPutsTheCursorAtItsEnd) {
  for (const QSize size : sizes) {
    for (const test::Finger finger : {test::Finger::touch, test::Finger::pointer}) {
      SCOPED_TRACE(sizeName(size).toStdString() + (finger == test::Finger::touch ? " touch" : " pointer"));
      test::ScreenOptions options;
      options.size = size;
      options.afterLoad = [&](QQuickView& view) {
        focus(view);
        loginPanel.setPassword(QStringLiteral("Lumora2026y"));
        QQuickItem* password = item(view, "passwordFieldInput");
        test::fingerTap(view, characterPoint(password, 4), finger);
        ASSERT_TRUE(QTest::qWaitFor([&] { return keyboardShows(view); }, 3000));
        test::settle(view, std::chrono::milliseconds(1500));
        EXPECT_EQ(password->property("cursorPosition").toInt(), 11) << "the tap that gave it the keys";
        test::fingerTap(view, characterPoint(password, 6), finger);
        test::settle(view);
        EXPECT_EQ(password->property("cursorPosition").toInt(), 11) << "a tap while it has them";
        tapFunctionKey(view, "BackspaceKey");
        tapKeys(view, QStringLiteral("x"));
        EXPECT_EQ(loginPanel.password(), QStringLiteral("Lumora2026x"));
      };
      const test::ScreenShot shot = test::captureScreen(
          QStringLiteral("app/ContentView.qml"), QStringLiteral("booth-keyboard-password-") + sizeName(size), options);
      EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    }
  }
}

// A tap beside the field puts the keyboard away; a tap on another field moves the typing there.
TEST_F(BoothKeyboardScreenTest, ATapAwayPutsTheKeyboardAwayAndATapOnAnotherFieldKeepsIt) {
  test::ScreenOptions options;
  options.size = QSize(1280, 800);
  options.afterLoad = [&](QQuickView& view) {
    focus(view);
    ASSERT_TRUE(tapField(view, QStringLiteral("emailFieldInput")));
    QQuickItem* password = item(view, "passwordFieldInput");
    test::fingerTap(view, test::sceneCentre(password));
    QTest::qWait(300);
    EXPECT_TRUE(keyboardShows(view)) << "typing moved to the password";
    EXPECT_TRUE(password->hasActiveFocus());
    EXPECT_FALSE(test::isShown(item(view, "brandTitle"))) << "the card keeps what typing needs";
    test::fingerTap(view, QPointF(20, 20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !keyboardShows(view); }, 2000)) << "a tap beside the card";
    EXPECT_FALSE(password->hasActiveFocus());
    test::settle(view);
  };
  options.inspect = [&](QQuickView& view, const QImage&) {
    QQuickItem* title = item(view, "brandTitle");
    EXPECT_GE(test::sceneCentre(title).y(), 0) << "the card is back in its place";
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("booth-keyboard-tapped-away"), options);
  EXPECT_EQ(test::screenWarnings(shot), QStringList{});
}

}  // namespace
}  // namespace lumora
