#include "home/ModeDock.h"

namespace lumora {

QList<DockButton> dockButtons(const EventConfig& config) {
  const struct {
    bool enabled;
    const char* title;
    const char* iconName;
    const QString& customPath;
    AppMode mode;
  } rows[] = {
      {config.isPhotoEnabled, "PHOTO", "camera", config.btnPhotoPath, AppMode::photo},
      {config.isGifEnabled, "GIF", "film", config.btnGifPath, AppMode::gif},
      {config.isBoomerangEnabled, "BOOMERANG", "arrow.clockwise", config.btnBoomerangPath, AppMode::boomerang},
      {config.isVideoEnabled, "VIDÉO", "video", config.btnVideoPath, AppMode::video},
      {config.islivredorEnabled, "LIVRE D'OR", "envelope.open.fill", config.btnLivredorPath, AppMode::videoGuestbook},
      {config.isGalleryEnabled, "GALERIE", "photo.on.rectangle", config.btnGalleryPath, AppMode::gallery},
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

}  // namespace lumora
