/*
 * Covers the on-screen keyboard from start-up to touch. The stored setting and the environment
 * together decide which input method a run uses, and a later change only takes effect at the next
 * start. The remaining tests are pure geometry: how far a field scrolls or a whole screen lifts to
 * clear the keys, how wide the keyboard is, and which touches dismiss it. Positions grow
 * downwards, and a margin of 16 is kept around whatever must stay visible.
 */
#include "admin/KeyboardReveal.h"
#include "admin/OnScreenKeyboardSetting.h"
#include "core/UserDefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace lumora {
namespace {

// The environment as the booth's start finds it, put back afterwards.
class StartEnvironment {
 public:
  // Saves both variables before changing either, then clears the second so that each case starts
  // alike. A null imModule means the variable is not set at all.
  explicit StartEnvironment(const char* imModule) {
    for (const char* name : names) saved_.append(qgetenv(name));
    qunsetenv("QT_VIRTUALKEYBOARD_DESKTOP_DISABLE");
    if (imModule)
      qputenv("QT_IM_MODULE", imModule);
    else
      qunsetenv("QT_IM_MODULE");
  }
  ~StartEnvironment() {
    for (int i = 0; i < 2; ++i) {
      // qgetenv() returns a null array for an unset variable and an empty one for a variable set
      // to nothing, so each is restored as it was.
      if (saved_[i].isNull())
        qunsetenv(names[i]);
      else
        qputenv(names[i], saved_[i]);
    }
  }

 private:
  // The destructor's loop runs to 2 and has to match this length.
  static constexpr const char* names[2] = {"QT_IM_MODULE", "QT_VIRTUALKEYBOARD_DESKTOP_DISABLE"};
  QList<QByteArray> saved_;
};

TEST(OnScreenKeyboardSettingTest, TheStartChoosesTheInputMethodFromTheSetting) {
  struct Case {
    const char* shows;
    std::optional<bool> stored;
    const char* environment;
    bool drawn;
    QByteArray module;
  };
  // A method already named in the environment wins over the setting in both directions; the
  // setting decides only when there is none, and an absent setting counts as on.
  const Case cases[] = {
      {"a new booth draws the keyboard", std::nullopt, nullptr, true, "qtvirtualkeyboard"},
      {"turned on", true, nullptr, true, "qtvirtualkeyboard"},
      {"turned off: the system's input method", false, nullptr, false, QByteArray()},
      {"a method chosen in the environment stands", true, "ibus", false, "ibus"},
      {"the keyboard chosen in the environment, though turned off", false, "qtvirtualkeyboard", true,
       "qtvirtualkeyboard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    if (c.stored) defaults.setValue(OnScreenKeyboardSetting::enabledKey, *c.stored);
    // Made anew for each case, because chooseInputMethod() changes the process's environment, and
    // what one case leaves would look like a chosen method to the next.
    StartEnvironment environment(c.environment);
    EXPECT_EQ(OnScreenKeyboardSetting::chooseInputMethod(defaults), c.drawn);
    EXPECT_EQ(qgetenv("QT_IM_MODULE"), c.module);
    EXPECT_EQ(OnScreenKeyboardSetting::drawnInThisRun(), c.drawn);
    EXPECT_EQ(qgetenv("QT_VIRTUALKEYBOARD_DESKTOP_DISABLE"), c.drawn ? QByteArray("1") : QByteArray())
        << "drawn in the booth's window, never in a window of its own";
  }
}

TEST(OnScreenKeyboardSettingTest, AChangeIsStoredAndWaitsForTheNextStart) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("settings.ini"));
  UserDefaults defaults(file);
  // The second argument says that this run draws the keyboard. A restart is needed while the
  // setting differs from it, so turning the setting back on clears the need.
  OnScreenKeyboardSetting setting(defaults, true);
  QSignalSpy changes(&setting, &OnScreenKeyboardSetting::enabledChanged);
  EXPECT_TRUE(setting.enabled());
  EXPECT_FALSE(setting.restartNeeded());

  setting.setEnabled(false);
  EXPECT_FALSE(setting.enabled());
  EXPECT_TRUE(setting.restartNeeded()) << "this run still draws it";
  ASSERT_TRUE(defaults.sync());
  // A second object reads the file itself, which is why sync() has to succeed first.
  EXPECT_EQ(UserDefaults(file).value(OnScreenKeyboardSetting::enabledKey), QVariant(false));

  setting.setEnabled(false);
  EXPECT_EQ(changes.count(), 1) << "no change, no signal";
  setting.setEnabled(true);
  EXPECT_FALSE(setting.restartNeeded());
  EXPECT_EQ(changes.count(), 2);
}

TEST(OnScreenKeyboardSettingTest, AFieldIsMovedClearOfTheKeyboardAndNeverAboveItsView) {
  struct Case {
    const char* shows;
    KeyboardRevealGeometry geometry;
    double shift;
  };
  // The numbers are the field's top and bottom, the view's top and the keyboard's top. Behind the
  // keyboard: 860 + 16 - 500 = 376. The tall field would need 416 but stops at 300 - 16 - 80 =
  // 204, keeping its top in view. A field above the view gives a negative shift: 40 - 16 - 80 =
  // -56.
  const Case cases[] = {
      {"well above the keyboard: stays", {100, 160, 80, 700}, 0},
      {"just clear with the margin: stays", {600, 684, 80, 700}, 0},
      {"behind the keyboard: up until clear", {800, 860, 80, 500}, 376},
      {"partly covered: up by the covered part and the margin", {450, 510, 80, 500}, 26},
      {"taller than the room: its top at the view's top", {300, 900, 80, 500}, 204},
      {"above the view's top: down into sight", {40, 100, 80, 500}, -56},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(keyboardRevealShift(c.geometry), c.shift) << c.shows;
}

// A screen with nothing to scroll (the sign-in card, the new event's sheet) moves up whole.
TEST(OnScreenKeyboardSettingTest, AScreenWithNothingToScrollMovesUpOnlyAsFarAsTheFieldNeeds) {
  struct Case {
    const char* shows;
    double fieldTop, fieldBottom, keyboardTop;
    double lift;
  };
  // Same rule with the window's top at 0: 760 + 16 - 600 = 176. The tall field would need 516 but
  // is held to 500 - 16 = 484. The lift is never negative.
  const Case cases[] = {
      {"clear of the keyboard: stays", 300, 360, 600, 0},
      {"behind the keyboard: up until clear with the margin", 700, 760, 600, 176},
      {"near the window's top already: never down", 4, 64, 600, 0},
      {"taller than the room: its top stays in the window", 500, 1100, 600, 484},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(keyboardLift(c.fieldTop, c.fieldBottom, c.keyboardTop), c.lift) << c.shows;
}

// A sheet rises whole with its buttons where it fits above the keyboard; a card too tall for that, its field alone.
TEST(OnScreenKeyboardSettingTest, AScreenMovesUpSoTheLargestItemAroundTheFieldThatFitsShowsWhole) {
  struct Case {
    const char* shows;
    double fieldTop, fieldBottom;
    QList<KeyboardEnclosure> enclosures;
    double keyboardTop;
    double lift;
  };
  // Enclosures run from the innermost outwards, and the largest that fits above the keys sets the
  // lift. For the sheet {250, 740} that is 740 + 16 - 700 = 56, as {0, 1080} is too tall. In the
  // third case only the row {690, 770} fits: 770 + 16 - 600 = 186.
  const Case cases[] = {
      {"a sheet whose buttons lie under the keys: up until its foot is clear",
       300,
       360,
       {{280, 380}, {250, 740}, {0, 1080}},
       700,
       56},
      {"a sheet already clear: stays", 300, 360, {{250, 600}, {0, 1080}}, 700, 0},
      {"a card too tall: the field's row alone", 700, 760, {{690, 770}, {100, 1000}}, 600, 186},
      {"nothing around the field fits: the field alone", 700, 760, {{50, 1000}}, 600, 176},
      {"no item around the field: the field alone", 700, 760, {}, 600, 176},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(keyboardLift(c.fieldTop, c.fieldBottom, c.enclosures, c.keyboardTop), c.lift) << c.shows;
}

// A card too tall to rise whole keeps the field and its button in sight, with as much around them as fits.
TEST(OnScreenKeyboardSettingTest, ACardTooTallToRiseWholeKeepsTheFieldAndItsButtonInSight) {
  struct Case {
    const char* shows;
    double fieldTop, fieldBottom;
    QList<KeyboardEnclosure> enclosures;
    KeyboardEnclosure button;
    double keyboardTop;
    double lift;
  };
  // In the first case the card is 710 tall and cannot fit above 600, but field and button span
  // only 510. Clearing the button takes 710 + 16 - 600 = 126, which puts the form's top at 24 and
  // the card's at -76. In the last case they span 760, so the button is dropped and the field,
  // already clear, stays.
  const Case cases[] = {
      {"the form and its button, the card's head above the window",
       200,
       260,
       {{190, 270}, {150, 500}, {50, 760}},
       {650, 710},
       600,
       126},
      {"a field under the keys: up until the button is clear", 700, 760, {{50, 1000}}, {900, 960}, 600, 376},
      {"a card that fits rises whole", 300, 360, {{250, 740}}, {680, 730}, 700, 56},
      {"field and button too far apart: the field as without the button",
       100,
       160,
       {{90, 170}, {50, 900}},
       {800, 860},
       600,
       0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(keyboardLift(c.fieldTop, c.fieldBottom, c.enclosures, c.keyboardTop, c.button), c.lift) << c.shows;
}

// The results fit the smaller of the screen's width and 1.2 times its height: 1.2 x 1080 = 1296
// and 1.2 x 800 = 960.
TEST(OnScreenKeyboardSettingTest, TheKeyboardSpansAPortraitScreenAndLeavesMostOfAWideOneInSight) {
  EXPECT_DOUBLE_EQ(keyboardWidth(1080, 1920), 1080);
  EXPECT_DOUBLE_EQ(keyboardWidth(1920, 1080), 1296);
  EXPECT_DOUBLE_EQ(keyboardWidth(1280, 800), 960);
}

TEST(OnScreenKeyboardSettingTest, OnlyATapAwayFromTheKeyboardAndTheFieldPutsTheKeyboardAway) {
  const QRectF keyboard(0, 700, 1280, 100);
  const QRectF field(100, 200, 300, 60);
  struct Case {
    const char* shows;
    QPointF pressed;
    QPointF lifted;
    QRectF field;
    bool typingMoved;
    bool away;
  };
  // The final argument, 10, is the travel that separates a tap from a scroll: the first case moves
  // about 2, the scrolling finger 200. The slipping press starts on the keyboard at 705 and lifts
  // above it at 695. An empty field rectangle contains no point, so the same spot that was spared
  // as the field now counts as away.
  const Case cases[] = {
      {"a tap on a card", {800, 300}, {802, 301}, field, false, true},
      {"a tap on the keyboard's keys", {640, 750}, {640, 750}, field, false, false},
      {"a tap on the field being typed in", {200, 230}, {200, 230}, field, false, false},
      {"a tap on another field, which may move as it takes the focus", {800, 300}, {800, 300}, field, true, false},
      {"a finger scrolling the panel", {800, 500}, {800, 300}, field, false, false},
      {"a press slipping off the keyboard", {640, 705}, {640, 695}, field, false, false},
      {"a tap anywhere once no field takes the text", {200, 230}, {200, 230}, QRectF(), false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(touchPutsKeyboardAway({c.pressed, c.lifted, keyboard, c.field, c.typingMoved}, 10), c.away) << c.shows;
}

}  // namespace
}  // namespace lumora
