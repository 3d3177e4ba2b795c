/*
 * Tests the two halves of the PIN rule: which finished codes are valid, and what typing leaves in
 * the field.
 */
#include "admin/PinCodeRule.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(PinCodeRuleTest, EmptyOrFourAsciiDigits) {
  struct Case {
    const char* what;
    QString code;
    bool valid;
  };
  // QChar::isDigit() also accepts Arabic-Indic and full-width digits, so the rule has to compare
  // with '0' to '9' itself.
  const Case cases[] = {
      {"empty: no code asked", QString(), true},
      {"four digits", QStringLiteral("0427"), true},
      {"three digits", QStringLiteral("042"), false},
      {"five digits", QStringLiteral("04271"), false},
      {"a letter", QStringLiteral("04a7"), false},
      {"a space", QStringLiteral("04 7"), false},
      {"Arabic-Indic digits", QStringLiteral("\u0660\u0661\u0662\u0663"), false},
      {"full-width digits", QStringLiteral("\uFF10\uFF11\uFF12\uFF13"), false},
      {"superscript digit", QStringLiteral("123\u00B9"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(isValidPinCode(c.code), c.valid) << c.what;
}

TEST(PinCodeRuleTest, TypingKeepsTheFirstFourAsciiDigits) {
  struct Case {
    QString typed;
    QString kept;
  };
  // Other characters are dropped before the cut to four: " 1-2.3" cut first would leave only "12".
  // The result may be shorter than four digits, and so not yet a valid code.
  const Case cases[] = {
      {QStringLiteral("12a3"), QStringLiteral("123")},
      {QStringLiteral("123456"), QStringLiteral("1234")},
      {QStringLiteral("\u0661\u0662\u0663\u0664"), QString()},
      {QStringLiteral(" 1-2.3"), QStringLiteral("123")},
      {QString(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(pinCodeDigitsTyped(c.typed), c.kept) << c.typed.toStdString();
}

}  // namespace
}  // namespace lumora
