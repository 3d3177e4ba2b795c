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
  Q_PROPERTY(QString family READ family CONSTANT)

 public:
  using QObject::QObject;

  QString family() const { return symbolFontFamily(); }
  Q_INVOKABLE QString glyph(const QString& symbolName) const { return symbolGlyph(symbolName); }
};

}  // namespace lumora
