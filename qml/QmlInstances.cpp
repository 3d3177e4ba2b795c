/*
 * Marks exposed objects as owned by C++, so a QML engine never deletes them.
 */
#include "QmlInstances.h"

#include <QJSEngine>

namespace lumora {

QObject* QmlInstances::expose(QObject* object) {
  if (object) QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
  return object;
}

}  // namespace lumora
