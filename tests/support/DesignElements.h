#pragma once

#include "settings/CanvasElement.h"

#include <QRectF>

namespace lumora::test {

// A template element in `frame`, for designs built in tests and benchmarks.
inline CanvasElement element(ElementType type, QRectF frame, qint64 zIndex = 0, double rotation = 0) {
  CanvasElement e;
  e.id = QUuid::createUuid();
  e.type = std::move(type);
  e.x = frame.x();
  e.y = frame.y();
  e.width = frame.width();
  e.height = frame.height();
  e.zIndex = zIndex;
  e.rotation = rotation;
  return e;
}

}  // namespace lumora::test
