#pragma once

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace lumora {

// Only 0 to 9: other scripts' digits are digits too, but no pad or account field takes them.
inline bool isAsciiDigits(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The booth's pads offer the ten ASCII digits and take four of them, so a code
// of any other form could never be typed on the booth.
inline bool isPadCode(const QString& code) { return code.size() == 4 && isAsciiDigits(code); }

// What the operator reads when a typed code is not one the pads can match.
inline QString padCodeMessage() { return QCoreApplication::translate("Lumora", "Le code doit comporter 4 chiffres."); }

}  // namespace lumora
