#pragma once

#include "core/TouchTarget.h"
#include "home/ModeDock.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace lumora {

// The sizes that follow the window, for the screens to bind to.
class TouchSizes : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE double minimum(double windowWidth, double windowHeight) const {
    return minimumTouchTarget(windowWidth, windowHeight);
  }

  // The dock's measures in that window: faceSize, cornerRadius, captionSize,
  // captionWidth, separatorHeight, spacing, insetX, insetY.
  Q_INVOKABLE QVariantMap dock(double windowWidth, double windowHeight, int buttonCount, bool hasSeparator,
                               double buttonSize) const {
    const DockFit fit = DockFit::in(windowWidth, windowHeight, buttonCount, hasSeparator, buttonSize);
    return {{QStringLiteral("faceSize"), fit.metrics.faceSize},
            {QStringLiteral("cornerRadius"), fit.metrics.cornerRadius},
            {QStringLiteral("captionSize"), fit.metrics.captionSize},
            {QStringLiteral("captionWidth"), fit.metrics.captionWidth},
            {QStringLiteral("separatorHeight"), fit.metrics.separatorHeight},
            {QStringLiteral("spacing"), fit.spacing},
            {QStringLiteral("insetX"), fit.insetX},
            {QStringLiteral("insetY"), fit.insetY}};
  }
};

}  // namespace lumora
