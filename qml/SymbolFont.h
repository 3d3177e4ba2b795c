#pragma once

#include "home/SymbolGlyphs.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora {

// The symbol font's glyphs for the system symbol names the screens use.
class SymbolFont : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE QString glyph(const QString& symbolName) const { return symbolGlyph(symbolName); }
};

}  // namespace lumora
