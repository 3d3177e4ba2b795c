#pragma once

#include <QString>

namespace lumora {

// The interface text for a French source text: the source text is the key of
// the translation catalogue, and stands as it is where no translation exists.
QString localized(const char* frenchText);
QString localized(const QString& frenchText);

}  // namespace lumora
