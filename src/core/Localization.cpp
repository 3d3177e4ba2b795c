/*
 * Translates French source texts at run time through the Lumora context.
 */
#include "core/Localization.h"

namespace lumora {

QString localized(const char* frenchText) {
  return Lumora::tr(frenchText);
}

QString localized(const QString& frenchText) {
  return localized(frenchText.toUtf8().constData());
}

}  // namespace lumora
