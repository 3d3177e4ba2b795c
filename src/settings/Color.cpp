#include "settings/Color.h"

#include <limits>

namespace lumora {

namespace {

int hexDigit(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

// Reads an unsigned hexadecimal number as a text scanner does: leading white
// space skipped, an optional 0x prefix, digits up to the first other character.
quint64 scanHex(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  const bool hasPrefix = i + 2 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X') &&
                         hexDigit(text[i + 2]) >= 0;
  if (hasPrefix) i += 2;
  quint64 value = 0;
  for (; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
    if (value > (std::numeric_limits<quint64>::max() >> 4)) return std::numeric_limits<quint64>::max();
    value = (value << 4) | static_cast<quint64>(hexDigit(text[i]));
  }
  return value;
}

}  // namespace

QColor colorFromHex(const QString& text) {
  if (text.toLower() == QStringLiteral("clear")) return QColor(0, 0, 0, 0);
  const quint64 rgb = scanHex(text) & 0xFFFFFF;
  return QColor::fromRgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                         static_cast<int>(rgb & 0xFF));
}

}  // namespace lumora
