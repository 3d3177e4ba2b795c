#pragma once

#include "settings/PhotoFilterType.h"

#include <QColor>
#include <QObject>
#include <QVector3D>

namespace lumora {

// The live preview's look for a capture filter, as one fixed pipeline that the
// preview's shader runs in this order: grayscale, colour multiply, saturation,
// contrast, a second saturation, brightness. Neutral values leave a stage out.
struct LiveFilterEffects {
  Q_GADGET
  Q_PROPERTY(double grayscale MEMBER grayscale)
  Q_PROPERTY(QVector3D multiply MEMBER multiply)
  Q_PROPERTY(double saturation MEMBER saturation)
  Q_PROPERTY(double contrast MEMBER contrast)
  Q_PROPERTY(double saturationAfterContrast MEMBER saturationAfterContrast)
  Q_PROPERTY(double brightness MEMBER brightness)
  Q_PROPERTY(bool isNeutral READ isNeutral)

 public:
  double grayscale = 0;  // 0 none, 1 full
  QVector3D multiply{1, 1, 1};  // per channel, may exceed 1
  double saturation = 1;
  double contrast = 1;
  double saturationAfterContrast = 1;
  double brightness = 0;

  bool operator==(const LiveFilterEffects&) const = default;
  // Every stage left out: the picture needs no pass of its own.
  bool isNeutral() const { return *this == LiveFilterEffects{}; }
};

LiveFilterEffects liveFilterEffects(PhotoFilterType filter, bool forceBW);

// The reference of what the shader does to one pixel (components 0..1,
// clamped after each stage as a render target would).
QColor applyLiveFilter(const QColor& pixel, const LiveFilterEffects& effects);

}  // namespace lumora
