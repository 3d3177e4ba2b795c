#include "admin/PinCodeRule.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumora {

bool isAsciiDigits(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isValidPinCode(const QString& code) { return code.isEmpty() || (code.size() == 4 && isAsciiDigits(code)); }

QString pinCodeRuleMessage() { return QCoreApplication::translate("Lumora", "Le code doit comporter 4 chiffres."); }

}  // namespace lumora
