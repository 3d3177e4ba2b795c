#pragma once

#include <QString>

namespace lumora {

// Only 0 to 9: other scripts' digits are digits too, but no pad or account
// field takes them.
bool isAsciiDigits(const QString& text);

// The home screen's pads take exactly four digits, so any other stored code
// locks the operator out; empty means no code is asked.
bool isValidPinCode(const QString& code);

// What the operator reads when a code breaks that rule.
QString pinCodeRuleMessage();

}  // namespace lumora
