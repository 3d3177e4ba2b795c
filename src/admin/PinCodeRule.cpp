/*
 * Checks and filters PIN text, where a code is either empty or exactly four ASCII digits.
 */
#include "admin/PinCodeRule.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumora {

bool isAsciiDigits(const QString& text) {
  // Empty text passes. The range refuses digits of other scripts, which QChar::isDigit() would
  // accept.
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isValidPinCode(const QString& code) { return code.isEmpty() || (code.size() == 4 && isAsciiDigits(code)); }

QString pinCodeRuleMessage() { return QCoreApplication::translate("Lumora", "Le code doit comporter 4 chiffres."); }

QString pinCodeDigitsTyped(const QString& text) {
  QString digits;
  for (QChar c : text) {
    // "a1b23456" gives "1234"; the rest is dropped.
    if (digits.size() == 4) break;
    if (c >= u'0' && c <= u'9') digits.append(c);
  }
  return digits;
}

QString pinCodeWarning(const QString& code, const QString& adminCode) {
  if (code.isEmpty()) return {};
  if (!isValidPinCode(code)) return pinCodeRuleMessage();
  if (code == adminCode) return QCoreApplication::translate("Lumora", "Ce code est identique au code admin.");
  return {};
}

}  // namespace lumora
