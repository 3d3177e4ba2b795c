#pragma once

#include "shell/AppRouter.h"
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

// How the dock sits in a window: its buttons shrink, spacing and plate with
// them, until the plate fits, never above the event's button size nor below
// the touch minimum. The minimum follows the window's short side, so one row
// of all six buttons always stays well above it, in portrait too.
struct DockFit {
  DockMetrics metrics;
  double spacing;  // between neighbouring buttons
  double insetX;   // the plate around the row
  double insetY;

  static constexpr double naturalSpacing = 55;
  static constexpr double naturalInsetX = 65;
  static constexpr double naturalInsetY = 25;
  // The separator's slot: 2 points wide, 15 points closer on each side.
  static constexpr double naturalSeparatorSlot = 2 - 2 * 15 + naturalSpacing;

  static DockFit in(double windowWidth, double windowHeight, int buttonCount, bool hasSeparator, double buttonSize);
};

}  // namespace lumora
