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

// What a pad's field keeps of a keystroke: the ASCII digits typed, the first four.
QString pinCodeDigitsTyped(const QString& text);

// What the operator reads about a stored code: the rule's message when a pad
// could never match it, a warning when it opens the admin panel too; empty
// when it is fine.
QString pinCodeWarning(const QString& code, const QString& adminCode);

}  // namespace lumora
