#pragma once

#include <QString>

namespace lumora {

// The font every symbol of the home screen is drawn with.
inline const QString symbolFontFamily = QStringLiteral("Material Icons");

// The glyph (a ligature name of the symbol font) that stands for a system
// symbol name; a neutral glyph for names without one.
QString symbolGlyph(const QString& symbolName);

}  // namespace lumora
