#pragma once

#include <QString>

namespace lumora {

// The home screen's pads take exactly four digits, so any other stored code
// locks the operator out; empty means no code is asked.
bool isValidPinCode(const QString& code);

// What the operator reads when a code breaks that rule.
QString pinCodeRuleMessage();

}  // namespace lumora
