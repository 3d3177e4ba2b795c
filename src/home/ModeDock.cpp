/*
 * Turns an event's settings into the dock's content and size. `dockButtons` lists the switched-on
 * modes; `DockFit::in` takes their count, the window and the wanted button size, and finds one
 * factor by which face, gaps and plate shrink together. The final face size then goes through
 * `DockMetrics::forButtonSize`, so the parts of a button keep their proportions.
 */
#include "home/ModeDock.h"

#include "core/TouchTarget.h"

#include <algorithm>

namespace lumora {

QList<DockButton> dockButtons(const EventConfig& config) {
  // Row order is dock order. `customPath` refers into `config`, so the table must not outlive this
  // call; the buttons appended below hold their own strings.
  const struct {
    bool enabled;
    const char* title;
    const char* iconName;
    const QString& customPath;
    AppMode mode;
  } rows[] = {
      {config.isPhotoEnabled, QT_TRANSLATE_NOOP("Lumora", "PHOTO"), "camera", config.btnPhotoPath, AppMode::photo},
      {config.isGifEnabled, "GIF", "film", config.btnGifPath, AppMode::gif},
      {config.isBoomerangEnabled, QT_TRANSLATE_NOOP("Lumora", "BOOMERANG"), "arrow.clockwise", config.btnBoomerangPath,
       AppMode::boomerang},
      {config.isVideoEnabled, QT_TRANSLATE_NOOP("Lumora", "VIDÉO"), "video", config.btnVideoPath, AppMode::video},
      {config.islivredorEnabled, QT_TRANSLATE_NOOP("Lumora", "LIVRE D'OR"), "envelope.open.fill",
       config.btnLivredorPath, AppMode::videoGuestbook},
      {config.isGalleryEnabled, QT_TRANSLATE_NOOP("Lumora", "GALERIE"), "photo.on.rectangle", config.btnGalleryPath,
       AppMode::gallery},
  };
  QList<DockButton> buttons;
  for (const auto& row : rows) {
    if (!row.enabled) continue;
    buttons.append({QString::fromUtf8(row.title), QString::fromLatin1(row.iconName), row.customPath, row.mode});
  }
  return buttons;
}

DockMetrics DockMetrics::forButtonSize(double buttonSize) {
  return {buttonSize, 0.2237 * buttonSize, 0.13 * buttonSize, 1.2 * buttonSize, 0.7 * buttonSize};
}

namespace {

// The dock keeps clear of the window's edges, the logo above it and the gear
// in the corner.
constexpr double sideMargin = 0.04;
constexpr double heightShare = 0.6;
// A face, the gap to its caption and a line of caption, per point of face.
constexpr double buttonHeightPerPoint = 1 + 15.0 / 180 + 0.13 * 1.4;

}  // namespace

DockFit DockFit::in(double windowWidth, double windowHeight, int buttonCount, bool hasSeparator, double buttonSize) {
  const double minimum = minimumTouchTarget(windowWidth, windowHeight);
  const double largest = std::max(buttonSize, minimum);
  // At least one button is counted, or an empty dock would get a negative spacing term.
  const int count = std::max(buttonCount, 1);
  const double naturalWidth = count * 1.2 * largest + (count - 1) * naturalSpacing +
                              (hasSeparator ? naturalSeparatorSlot : 0) + 2 * naturalInsetX;
  const double naturalHeight = buttonHeightPerPoint * largest + 2 * naturalInsetY;
  // Six buttons of 180 with a separator need 1296 + 275 + 27 + 130 = 1728 points; a window 1080
  // wide offers 993.6, so the scale is 0.575 and the face 103.5. The 1.0 keeps a large window from
  // enlarging the dock.
  const double scale = std::min({1.0, windowWidth * (1 - 2 * sideMargin) / naturalWidth,
                                 windowHeight * heightShare / naturalHeight});
  // The touch minimum wins over the fit, and `shrink` is taken from the resulting face so that
  // spacing and insets follow it.
  const double face = std::max(largest * scale, minimum);
  const double shrink = face / largest;
  return {DockMetrics::forButtonSize(face), naturalSpacing * shrink, naturalInsetX * shrink, naturalInsetY * shrink};
}

}  // namespace lumora
