#include "settings/ScreensaverMode.h"

#include "core/Localization.h"

namespace lumora {

QString title(ScreensaverMode mode) {
  switch (mode) {
    case ScreensaverMode::slideshow: return localized("Diaporama (Événement)");
    case ScreensaverMode::video: return localized("Vidéo Personnalisée");
    case ScreensaverMode::image: return localized("Image Fixe / Branding");
  }
  return {};
}

}  // namespace lumora
