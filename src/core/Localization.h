#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumora {

// The one context of the translation catalogue. A French source text written
// as Lumora::tr("...") is the key lupdate files under it; the source text
// stands as it is where no translation exists.
struct Lumora {
  Q_DECLARE_TR_FUNCTIONS(Lumora)
};

// The interface text for a French source text held in a table or a record
// rather than written at the call: such texts are marked where they are
// written with QT_TRANSLATE_NOOP("Lumora", "...") so that lupdate finds them.
QString localized(const char* frenchText);
QString localized(const QString& frenchText);

}  // namespace lumora
