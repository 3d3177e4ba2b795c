#pragma once

#include <QColor>
#include <QString>

namespace lumora {

// Colour of a template colour text: six hexadecimal digits without a number
// sign, or "clear" in any case for transparent. Never fails: unreadable text
// gives black, and longer runs of digits keep their last six.
QColor colorFromHex(const QString& text);

}  // namespace lumora
