#pragma once

#include <QString>

namespace lumora {

// The glyph (a ligature name of the symbol font) that stands for a system
// symbol name; a neutral glyph for names without one.
QString symbolGlyph(const QString& symbolName);

// The symbol font's family.
QString symbolFontFamily();

}  // namespace lumora
