/*
 * Drives admin pages by touch with the virtual keyboard drawn over them, checking which keys a
 * field gets, what typing puts in it and when the keyboard goes away. Each test hands show() a
 * section title, a window size and two callbacks: the first acts on the loaded page, the second
 * inspects the outcome. The models reach the page through the QmlInstances pointers set in SetUp,
 * and the tests read the stored results back from the same settings and defaults. Where a test
 * types, the order is fixed: focus the window, tap the field, then press keys.
 */
#include "admin/AdminAccountSettingsModel.h"
#include "admin/OnScreenKeyboardSetting.h"
#include "app/AppUpdater.h"
#include "support/AdminSectionRig.h"
#include "support/AdminSectionScreen.h"
#include "support/OnScreenKeys.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace lumora {
namespace {

using test::clearOfKeyboard;
using test::findItem;
using test::functionKey;
using test::keyboardShows;
using test::keyFor;
using test::sceneArea;
using test::tapBackspaceUntilEmpty;
using test::tapKeys;

// The panel with the virtual keyboard as the run's input method (the suite
// starts with it in its environment) and the window's keyboard over it, in a
// window that has the system's focus as the booth's window has: the input
// method follows the focused window only.
class AdminKeyboardScreenTest : public test::AdminSectionScreen {
 protected:
  // The base set-up runs first, and the pointers are in place before any test calls show(). A
  // failed ASSERT here makes googletest skip the test body, so no test goes looking for keys in a
  // run that draws no keyboard.
  void SetUp() override {
    AdminSectionScreen::SetUp();
    ASSERT_TRUE(OnScreenKeyboardSetting::drawnInThisRun());
    // The panel under the window's keyboard, as the booth's window holds them.
    screenFile = QStringLiteral(LUMORA_KEYBOARD_PAGE);
    QmlInstances::accountSettings = &accountSettings;
    QmlInstances::defaults = &defaults;
    QmlInstances::auth = &auth;
    QmlInstances::updater = &updater;
    sections.expose();
  }
  void TearDown() override { QmlInstances::defaults = nullptr; }

  // Activation is asked of the window system and arrives later, hence the wait. The ASSERT leaves
  // only this helper: the calling lambda carries on after a failure.
  static void focus(QQuickView& view) {
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  }

  // The call has to be qualified, since inside the class the plain name finds this member and not
  // the shared helper. Callers take a null result as a failure and otherwise use the returned item
  // as the field.
  static QQuickItem* tapField(QQuickView& view, const char* name) {
    return test::tapField(view, QString::fromLatin1(name));
  }

  // The backend file lies under the fixture's own directory, and the callback that receives a URL
  // does nothing, so no test opens a page outside the panel.
  AdminAccountSettingsModel accountSettings{{auth,
                                             settings,
                                             QUrl(QStringLiteral("https://lumora.app")),
                                             {},
                                             dir.filePath(QStringLiteral("backend.ini")),
                                             [](const QUrl&) {}}};
  AppUpdater updater{QStringLiteral("1.4.0"), QString(), nullptr, scheduler};
  // Built over the same settings and defaults as the fixture, so what a page writes through its
  // sections is what the tests read back.
  test::AdminSectionRig sections{settings, defaults, dir.filePath(QStringLiteral("Pictures"))};
};

// The note must be absent before the tap and present after it, which ties it to the change and not
// to the page. The switch must stay touchable so that the choice can be taken back.
TEST_F(AdminKeyboardScreenTest, TurningTheKeyboardOffSaysItHoldsFromTheNextStart) {
  show(
      QStringLiteral("Mon Compte & Abonnement"), QSize(1280, 800), QStringLiteral("admin-keyboard-setting"),
      [&](QQuickView& view) {
        EXPECT_FALSE(test::isShown(findItem(view.rootObject(), QStringLiteral("keyboardRestartNote"))));
        ASSERT_TRUE(tap(view, "toggle:onScreenKeyboard"));
        test::drawn(view);
      },
      [&](QQuickItem* root) {
        // The fallback is true, so a key that was never written would read as true and fail here;
        // only a stored false passes.
        EXPECT_FALSE(defaults.boolValue(OnScreenKeyboardSetting::enabledKey, true));
        EXPECT_TRUE(test::isShown(findItem(root, QStringLiteral("keyboardRestartNote"))));
        EXPECT_TRUE(test::isTouchable(findItem(root, QStringLiteral("toggle:onScreenKeyboard"))));
      });
  // Looks at the raw value as well: a missing key gives an invalid QVariant, which does not equal
  // QVariant(false).
  EXPECT_EQ(defaults.value(OnScreenKeyboardSetting::enabledKey), QVariant(false));
}

TEST_F(AdminKeyboardScreenTest, ACodeTypedOnTheDigitKeysIsStoredAndTheKeyboardGoes) {
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // The settings live through all the sizes. Without this the second pass would start with the
    // code stored by the first, and the last check could pass on that old value.
    settings.updateActiveEvent([](BoothEvent& event) { event.config.adminPinCode.clear(); });
    show(
        QStringLiteral("Mon Compte & Abonnement"), size, QStringLiteral("admin-keyboard-code"),
        [&](QQuickView& view) {
          focus(view);
          ASSERT_TRUE(bringIntoView(view, "adminCodeField"));
          QQuickItem* field = tapField(view, "adminCodeField");
          ASSERT_TRUE(field) << "the keyboard came up";
          EXPECT_TRUE(clearOfKeyboard(view, field));
          EXPECT_FALSE(keyFor(view, QStringLiteral("a"))) << "digits only for a code";
          tapKeys(view, QStringLiteral("2467"));
          // A finger aims among the hidden digits to correct the last one.
          QRectF second;
          // Position 1 is the cursor place between the first and second digits. The tap there must
          // not move the cursor: from 2467, Backspace at the end and then 8 give 2468, whereas a
          // cursor at position 1 would lose the 2 and give 8467. The rectangle is in the field's
          // coordinates, so it is mapped to the scene before the tap.
          QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, second), Q_ARG(int, 1));
          test::fingerTap(view, field->mapToScene(second.center()));
          test::settle(view);
          test::tapFunctionKey(view, "BackspaceKey");
          tapKeys(view, QStringLiteral("8"));
          EXPECT_EQ(field->property("text").toString(), QStringLiteral("2468"));
          EXPECT_TRUE(clearOfKeyboard(view, field));
          EXPECT_TRUE(keyboardShows(view));
        },
        [&](QQuickItem* root) {
          // The second callback receives only the page's root item, so the view is recovered from
          // the window that holds it.
          QQuickView& view = *qobject_cast<QQuickView*>(root->window());
          ASSERT_TRUE(tap(view, "adminCodeButton"));
          // The keyboard leaves some time after the tap, so the condition is polled for up to two
          // seconds instead of being read once.
          EXPECT_TRUE(QTest::qWaitFor([&] { return !keyboardShows(view); }, 2000)) << "the tap put it away";
          EXPECT_EQ(test::textOf(root, QStringLiteral("adminCodeMessage")), QStringLiteral("✅ Code enregistré"));
        });
    // Read from the model once show() has returned, so it checks the stored code and not merely
    // the text left in the field.
    EXPECT_EQ(accountSettings.adminCode(), QStringLiteral("2468"));
  }
}

// A code needs digits, ⌫ and Enter: no space, separator, sign or language key to tap by mistake.
TEST_F(AdminKeyboardScreenTest, TheCodeGetsAPadOfDigitsOnly) {
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // The tap comes in the first callback and the checks in the second, so the pad is already up
    // when the keys are looked for.
    show(
        QStringLiteral("Mon Compte & Abonnement"), size, QStringLiteral("admin-keyboard-code-pad"),
        [&](QQuickView& view) {
          focus(view);
          ASSERT_TRUE(bringIntoView(view, "adminCodeField"));
          ASSERT_TRUE(tapField(view, "adminCodeField"));
        },
        [&](QQuickItem* root) {
          QQuickView& view = *qobject_cast<QQuickView*>(root->window());
          ASSERT_TRUE(keyboardShows(view));
          EXPECT_TRUE(test::isShown(test::digitPad(view))) << "the booth's pad of digits";
          for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
            EXPECT_TRUE(test::isTouchable(keyFor(view, QString::fromLatin1(digit)))) << digit;
          // keyFor() returns null when no key types the character. That is stricter than a hidden
          // or disabled key, which would still be found.
          for (const char* absent : {" ", ",", ".", "-", "+", "a"})
            EXPECT_FALSE(keyFor(view, QString::fromLatin1(absent))) << "no key for '" << absent << "'";
          // Backspace and Enter type no character to search by, so they are looked up by name.
          for (const char* present : {"BackspaceKey", "EnterKey"}) EXPECT_TRUE(functionKey(view, present)) << present;
          for (const char* absent : {"SpaceKey", "ChangeLanguageKey"})
            EXPECT_FALSE(functionKey(view, absent)) << absent;
        });
  }
}

// A whole number that may fall below zero (the editor's X and Y) gets the
// pad's minus key, which types the sign.
TEST_F(AdminKeyboardScreenTest, ANumberThatMayBeNegativeGetsAMinusKey) {
  show(
      QStringLiteral("Mon Compte & Abonnement"), QSize(1280, 800), QStringLiteral("admin-keyboard-signed-pad"),
      [&](QQuickView& view) {
        focus(view);
        ASSERT_TRUE(bringIntoView(view, "adminCodeField"));
        QQuickItem* field = findItem(view.rootObject(), QStringLiteral("adminCodeField"));
        ASSERT_TRUE(field);
        // Set before the tap, so the property is already in force when the keyboard comes up for
        // this field. The page's own code field is borrowed for the purpose.
        field->setProperty("acceptsNegative", true);
        ASSERT_TRUE(tapField(view, "adminCodeField"));
        QQuickItem* minus = keyFor(view, QStringLiteral("-"));
        ASSERT_TRUE(minus) << "the minus key";
        EXPECT_TRUE(test::isTouchable(minus));
        // Goes through the keys, so it shows that the minus key really types its sign ahead of the
        // digits and that the field accepts it.
        tapKeys(view, QStringLiteral("-12"));
        EXPECT_EQ(field->property("text").toString(), QStringLiteral("-12"));
      },
      [&](QQuickItem*) {});
}

// Follows one keyboard through a whole round: up for a text field, kept while focus moves to the
// code field, away on a tap elsewhere, back on a new tap, away again on Enter. The steps build on
// each other, so their order matters.
TEST_F(AdminKeyboardScreenTest, ATapAwayFromTheKeyboardAndTheFieldPutsItAwayAndATapOnAFieldKeepsIt) {
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(
        QStringLiteral("Mon Compte & Abonnement"), size, QStringLiteral("admin-keyboard-tapped-away"),
        [&](QQuickView& view) {
          focus(view);
          ASSERT_TRUE(bringIntoView(view, "siteHostRow"));
          QQuickItem* host = tapField(view, "textFieldRowField");
          ASSERT_TRUE(host);
          EXPECT_TRUE(keyFor(view, QStringLiteral("a"))) << "letters for an address";
          ASSERT_TRUE(bringIntoView(view, "adminCodeField"));
          QQuickItem* code = findItem(view.rootObject(), QStringLiteral("adminCodeField"));
          // A plain tap with a fixed wait, because the expected outcome is that the keyboard
          // stays. There is no change to poll for, and a keyboard that wrongly closed needs time
          // to do so before it is looked at.
          test::fingerTap(view, test::sceneCentre(code));
          QTest::qWait(300);
          EXPECT_TRUE(keyboardShows(view)) << "typing moved to another field";
          EXPECT_TRUE(code->hasActiveFocus());
          // The same keyboard must have changed its keys with the focus: the letter found for the
          // address a moment ago is now gone.
          EXPECT_FALSE(keyFor(view, QStringLiteral("a"))) << "digits for the code";

          test::fingerTap(view, test::sceneCentre(findItem(view.rootObject(), QStringLiteral("screenTitle"))));
          EXPECT_TRUE(QTest::qWaitFor([&] { return !keyboardShows(view); }, 2000)) << "a tap on the title";
          // Focus has to go along with the keyboard; the next tap on the field then starts from an
          // unfocused state.
          EXPECT_FALSE(code->hasActiveFocus());

          ASSERT_TRUE(tapField(view, "adminCodeField")) << "the field brings it back";
          QQuickItem* enter = functionKey(view, "EnterKey");
          ASSERT_TRUE(enter) << "the pad's Enter";
          test::fingerTap(view, test::sceneCentre(enter));
          EXPECT_TRUE(QTest::qWaitFor([&] { return !keyboardShows(view); }, 2000)) << "its Enter";
        },
        [&](QQuickItem*) {});
  }
}

TEST_F(AdminKeyboardScreenTest, AFormatTypedOnTheKeysOfTheKeyboardOverItsSheetIsCreated) {
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // Each size adds one more format to the same settings, so the later check compares with this
    // count and not with a fixed number.
    const qsizetype before = settings.activeEvent().config.customFormats.size();
    show(
        QStringLiteral("Imprimantes"), size, QStringLiteral("admin-keyboard-over-sheet"),
        [&](QQuickView& view) {
          focus(view);
          ASSERT_TRUE(tap(view, "addCustomFormat"));
          test::settle(view);
          QQuickItem* name = tapField(view, "newFormatName");
          ASSERT_TRUE(name) << "the keyboard came up over the sheet";
          EXPECT_TRUE(clearOfKeyboard(view, name));
          // The booth's French layout: A, Z, E on the top row, Q below A.
          QQuickItem* a = keyFor(view, QStringLiteral("a"));
          QQuickItem* z = keyFor(view, QStringLiteral("z"));
          QQuickItem* q = keyFor(view, QStringLiteral("q"));
          ASSERT_TRUE(a && z && q);
          // Rows are told apart by y and the order within a row by x: A and Z share a y with A
          // further left, and Q has a larger y, as scene coordinates grow downwards.
          EXPECT_LT(sceneArea(a).x(), sceneArea(z).x());
          EXPECT_DOUBLE_EQ(sceneArea(a).y(), sceneArea(z).y());
          EXPECT_GT(sceneArea(q).y(), sceneArea(a).y());
          tapKeys(view, QStringLiteral("salon"));
          // The keys tapped are all given in lower case, yet the name begins with a capital: the
          // first letter is raised during input.
          EXPECT_EQ(name->property("text").toString(), QStringLiteral("Salon"));
          for (const auto& [fieldName, digits] : {std::pair{"newFormatWidth", "120"}, {"newFormatHeight", "80"}}) {
            QQuickItem* field = tapField(view, fieldName);
            ASSERT_TRUE(field);
            EXPECT_TRUE(clearOfKeyboard(view, field)) << fieldName;
            // Emptied first, since the new digits would otherwise join whatever the field already
            // holds and make another size.
            tapBackspaceUntilEmpty(view, field);
            tapKeys(view, QString::fromLatin1(digits));
          }
        },
        [&](QQuickItem* root) {
          // The tap that puts the keyboard away still reaches the button under it.
          QQuickView& view = *qobject_cast<QQuickView*>(root->window());
          // One tap has to do both jobs: close the keyboard and press the button. The search
          // starts at the window's content item, which also covers pop-ups in the overlay.
          test::fingerTap(view, test::sceneCentre(findItem(view.contentItem(), QStringLiteral("createNewFormat"))));
          EXPECT_TRUE(QTest::qWaitFor([&] { return !keyboardShows(view); }, 2000));
        });
    // An ASSERT, because last() below needs a non-empty list and would otherwise read a format
    // that this pass did not create.
    ASSERT_EQ(settings.activeEvent().config.customFormats.size(), before + 1);
    const CustomPaperFormat& made = settings.activeEvent().config.customFormats.last();
    EXPECT_EQ(made.name, QStringLiteral("Salon"));
    EXPECT_DOUBLE_EQ(made.widthMM, 120);
    EXPECT_DOUBLE_EQ(made.heightMM, 80);
  }
}

}  // namespace
}  // namespace lumora
