#include "admin/PinCodeRule.h"

#include <QCoreApplication>

namespace lumora {

bool isValidPinCode(const QString& code) {
  if (code.isEmpty()) return true;
  if (code.size() != 4) return false;
  // QChar::isDigit also takes other scripts' digits, which the pads cannot type.
  for (const QChar c : code)
    if (c < u'0' || c > u'9') return false;
  return true;
}

QString pinCodeRuleMessage() { return QCoreApplication::translate("Lumora", "Le code doit comporter 4 chiffres."); }

}  // namespace lumora
