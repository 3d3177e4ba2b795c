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

}  // namespace lumora
