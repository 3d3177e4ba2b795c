/*
 * Turns a screensaver mode into its translated picker label, separate from the raw value stored in
 * JSON; a value outside the enumeration gives an empty string.
 */
#include "settings/ScreensaverMode.h"

#include "core/Localization.h"

namespace lumora {

QString title(ScreensaverMode mode) {
  switch (mode) {
    case ScreensaverMode::slideshow:
      return Lumora::tr("Diaporama (Événement)");
    case ScreensaverMode::video:
      return Lumora::tr("Vidéo Personnalisée");
    case ScreensaverMode::image:
      return Lumora::tr("Image Fixe / Branding");
  }
  return {};
}

}  // namespace lumora
