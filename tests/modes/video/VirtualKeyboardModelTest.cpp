/*
 * Checks the on-screen keyboard's model without any QML: its key rows, how it edits its text and
 * when it hands the text over. Keys go in through type(), backspace() takes off one character as a
 * reader sees it, and commit() signals only when there is text. The model keeps its text after a
 * commit, so whoever listens decides what becomes of it.
 */
#include "modes/video/VirtualKeyboardModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Turns a row of one-letter keys into one string, so a whole row is compared and printed at once.
QString joined(const QStringList& row) {
  return row.join(QString());
}

TEST(VirtualKeyboardModelTest, EachLayoutHasItsThreeRows) {
  const struct {
    KeyboardLayout layout;
    const char* rows[3];
  } cases[] = {
      {KeyboardLayout::azertyFR, {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBN"}},
      {KeyboardLayout::qwertzCH, {"QWERTZUIOP", "ASDFGHJKL", "YXCVBNM"}},
      {KeyboardLayout::qwertyUS, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(rawValue(c.layout).toStdString());
    const QList<QStringList> rows = VirtualKeyboardModel::keyRows(c.layout);
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(joined(rows.at(i)), QString::fromLatin1(c.rows[i])) << i;
    VirtualKeyboardModel keyboard;
    keyboard.setLayout(rawValue(c.layout));
    EXPECT_EQ(keyboard.layout(), rawValue(c.layout));
    // The last row is the telling one, as it differs in all three layouts: WXCVBN, YXCVBNM and
    // ZXCVBNM.
    EXPECT_EQ(keyboard.rowsForScreen().at(2).toStringList(), rows.at(2)) << "the screen draws the same rows";
  }
}

TEST(VirtualKeyboardModelTest, AnUnknownLayoutNameKeepsTheKeyboardAsItWas) {
  VirtualKeyboardModel keyboard;
  keyboard.setLayout(QStringLiteral("AZERTY (France)"));
  // Differs from the valid name only in case, so names must match exactly. The layout set before
  // stays, with no fall back to a default.
  keyboard.setLayout(QStringLiteral("azerty (france)"));
  EXPECT_EQ(keyboard.layout(), QStringLiteral("AZERTY (France)"));
}

TEST(VirtualKeyboardModelTest, LettersAreAppendedAndOnlyTheKeysCanBeTyped) {
  VirtualKeyboardModel keyboard;
  for (const char* key : {"L", "E", "A"}) keyboard.type(QString::fromLatin1(key));
  EXPECT_EQ(keyboard.text(), QStringLiteral("LEA"));
  // None of these is a key of the layout: a small letter, an accented capital, a space, a digit,
  // two keys in one call and no key at all. Each must be dropped whole.
  for (const QString& other : {QStringLiteral("a"), QStringLiteral("É"), QStringLiteral(" "), QStringLiteral("1"),
                               QStringLiteral("AB"), QString()})
    keyboard.type(other);
  EXPECT_EQ(keyboard.text(), QStringLiteral("LEA"));

  VirtualKeyboardModel many;
  for (int i = 0; i < 40; ++i) many.type(QStringLiteral("N"));
  EXPECT_EQ(many.text(), QString(40, u'N')) << "the keyboard sets no maximum length";
}

TEST(VirtualKeyboardModelTest, BackspaceTakesOffOneWholeCharacter) {
  // A character may take several UTF-16 units. E with a combining accent takes two and the thumb
  // with its skin tone four, yet one backspace must remove them together; cutting a single unit
  // would leave a bare E or half a surrogate pair.
  const struct {
    const char* name;
    QString before;
    QString after;
  } cases[] = {
      {"empty text", QString(), QString()},
      {"one letter", QStringLiteral("A"), QString()},
      {"precomposed accent", QStringLiteral("CHLO\u00C9"), QStringLiteral("CHLO")},
      {"combining accent", QStringLiteral("CHLOE\u0301"), QStringLiteral("CHLO")},
      {"emoji with a skin tone", QStringLiteral("MAX\U0001F44D\U0001F3FD"), QStringLiteral("MAX")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualKeyboardModel keyboard;
    keyboard.setText(c.before);
    keyboard.backspace();
    EXPECT_EQ(keyboard.text(), c.after);
  }
}

TEST(VirtualKeyboardModelTest, ALetterThenABackspaceInOneTurnLeaveTheTextAsItWas) {
  VirtualKeyboardModel keyboard;
  keyboard.setText(QStringLiteral("JO"));
  // No event loop runs between these calls, so each one must work on the result of the one before:
  // JO, JOE, JO, JOY.
  keyboard.type(QStringLiteral("E"));
  keyboard.backspace();
  keyboard.type(QStringLiteral("Y"));
  EXPECT_EQ(keyboard.text(), QStringLiteral("JOY"));
}

TEST(VirtualKeyboardModelTest, ValiderHandsOverOnlyAText) {
  VirtualKeyboardModel keyboard;
  // Both spies are attached before the first call, so the counts cover the model's whole use.
  QSignalSpy commits(&keyboard, &VirtualKeyboardModel::committed);
  QSignalSpy edits(&keyboard, &VirtualKeyboardModel::textChanged);
  EXPECT_FALSE(keyboard.canCommit());
  keyboard.commit();
  EXPECT_EQ(commits.count(), 0);

  keyboard.type(QStringLiteral("Z"));
  EXPECT_TRUE(keyboard.canCommit());
  keyboard.commit();
  EXPECT_EQ(commits.count(), 1);
  EXPECT_EQ(keyboard.text(), QStringLiteral("Z")) << "the keyboard leaves the text to its owner";

  keyboard.backspace();
  EXPECT_FALSE(keyboard.canCommit()) << "deleting the last letter disables it again";
  keyboard.commit();
  EXPECT_EQ(commits.count(), 1);
  keyboard.backspace();
  // One change for typing Z and one for deleting it. The commits add none.
  EXPECT_EQ(edits.count(), 2) << "a backspace on empty text changes nothing";
}

}  // namespace
}  // namespace lumora
