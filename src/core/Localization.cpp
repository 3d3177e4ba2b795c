#include "core/Localization.h"

#include <QCoreApplication>

namespace lumora {

namespace {
constexpr const char* catalogueContext = "Lumora";
}

QString localized(const char* frenchText) {
  return QCoreApplication::translate(catalogueContext, frenchText);
}

QString localized(const QString& frenchText) {
  return localized(frenchText.toUtf8().constData());
}

}  // namespace lumora
