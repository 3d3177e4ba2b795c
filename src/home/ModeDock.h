#pragma once

#include "app/AppRouter.h"
#include "settings/EventConfig.h"

#include <QList>
#include <QString>

namespace lumora {

// The home screen's dock: one button per mode the event switched on, always
// in the same order, the gallery last behind a separator.
struct DockButton {
  QString title;       // the caption, a French source text
  QString iconName;    // the mode's symbol, which picks the animated glyph
  QString customPath;  // the configured face image, possibly empty
  AppMode mode;

  bool operator==(const DockButton&) const = default;
};

QList<DockButton> dockButtons(const EventConfig& config);

// Everything in the dock measured from the event's button size.
struct DockMetrics {
  double faceSize;
  double cornerRadius;
  double captionSize;
  double captionWidth;
  double separatorHeight;

  static DockMetrics forButtonSize(double buttonSize);
};

}  // namespace lumora
