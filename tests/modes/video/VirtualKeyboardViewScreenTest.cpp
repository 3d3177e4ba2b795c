/*
 * Loads the keyboard's QML view by itself and checks that it draws the keys of each layout and
 * that taps reach its text and its commit signal. The layout and text are given as initial
 * properties, so a test can start from any text, even one the keys cannot type. The validate key
 * must follow the text through all of this: active with text, inactive without.
 */
#include "KeyRowTitles.h"
#include "settings/KeyboardLayout.h"
#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Reads the key's own `active` property. The key must exist under `root`, as the result of the
// search is used unchecked.
bool validerIsActive(QQuickItem* root) {
  return test::findItem(root, QStringLiteral("validateKey"))->property("active").toBool();
}

test::ScreenOptions keyboardOptions(KeyboardLayout layout, const QString& text) {
  test::ScreenOptions options;
  options.size = {760, 340};
  options.initialProperties = {{QStringLiteral("layout"), rawValue(layout)}, {QStringLiteral("text"), text}};
  return options;
}

TEST(VirtualKeyboardViewScreenTest, EachLayoutShowsItsKeysAndValiderFollowsTheText) {
  const struct {
    KeyboardLayout layout;
    const char* text;
    const char* rows[3];
    const char* screenshot;
  } cases[] = {
      {KeyboardLayout::azertyFR, "", {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBN"}, "keyboard-azerty-empty"},
      {KeyboardLayout::qwertzCH, "LÉA", {"QWERTZUIOP", "ASDFGHJKL", "YXCVBNM"}, "keyboard-qwertz-lea"},
      {KeyboardLayout::qwertyUS, "MAX", {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, "keyboard-qwerty-max"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screenshot);
    // The sample texts hold an É, which takes two bytes in UTF-8; read as Latin-1 it would become
    // two characters. The key rows are plain ASCII, so Latin-1 is enough for them.
    const QString text = QString::fromUtf8(c.text);
    test::ScreenOptions options = keyboardOptions(c.layout, text);
    options.inspect = [&](QQuickView& view, const QImage& shot) {
      QQuickItem* root = view.rootObject();
      for (int row = 0; row < 3; ++row)
        EXPECT_EQ(test::keyRowTitles(root, row), QString::fromLatin1(c.rows[row])) << row;
      EXPECT_EQ(test::textOf(root, QStringLiteral("validateLabel")), QStringLiteral("VALIDER"));
      // Ties the key to the text of the case: inactive for the empty one, active for LÉA and MAX.
      EXPECT_EQ(validerIsActive(root), !text.isEmpty());
      EXPECT_TRUE(test::drawsOver(shot, test::findItem(root, QStringLiteral("keyA"))));
      EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("backspaceKey"))));
    };
    const test::ScreenShot shot = test::captureScreen(QStringLiteral("modes/video/VirtualKeyboardView.qml"),
                                                      QString::fromUtf8(c.screenshot), options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }
}

TEST(VirtualKeyboardViewScreenTest, TapsTypeDeleteAndValidate) {
  test::ScreenOptions options = keyboardOptions(KeyboardLayout::azertyFR, QString());
  options.afterLoad = [](QQuickView& view) {
    QQuickItem* root = view.rootObject();
    // Uses the string form of the signal because it belongs to the QML root, for which there is no
    // C++ member to point at.
    QSignalSpy commits(root, SIGNAL(commit()));
    // The tap itself succeeds on the inactive key; what must not follow is a commit.
    ASSERT_TRUE(test::tapItem(view, QStringLiteral("validateKey")));
    EXPECT_EQ(commits.count(), 0) << "nothing to hand over yet";
    for (const char* key : {"keyL", "keyE", "keyA"}) ASSERT_TRUE(test::tapItem(view, QString::fromLatin1(key)));
    EXPECT_EQ(root->property("text").toString(), QStringLiteral("LEA"));
    EXPECT_TRUE(validerIsActive(root));
    ASSERT_TRUE(test::tapItem(view, QStringLiteral("validateKey")));
    EXPECT_EQ(commits.count(), 1);
    // One backspace for each letter of LEA, which brings back the empty text and the inactive key.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(test::tapItem(view, QStringLiteral("backspaceKey")));
    EXPECT_EQ(root->property("text").toString(), QString());
    EXPECT_FALSE(validerIsActive(root));
    // Typing once more shows that the keyboard still works after being emptied, and leaves a Z for
    // the picture and the final check.
    ASSERT_TRUE(test::tapItem(view, QStringLiteral("keyZ")));
  };
  options.inspect = [](QQuickView& view, const QImage&) {
    EXPECT_EQ(view.rootObject()->property("text").toString(), QStringLiteral("Z"));
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("modes/video/VirtualKeyboardView.qml"), QStringLiteral("keyboard-typed"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

}  // namespace
}  // namespace lumora
