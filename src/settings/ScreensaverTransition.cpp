/*
 * Gives each slideshow transition its translated picker label, while JSON keeps the untranslated
 * raw value; a value outside the enumeration yields an empty string.
 */
#include "settings/ScreensaverTransition.h"

#include "core/Localization.h"

namespace lumora {

QString title(ScreensaverTransition transition) {
  switch (transition) {
    case ScreensaverTransition::crossfade:
      return Lumora::tr("Fondu enchaîné");
    case ScreensaverTransition::slide:
      return Lumora::tr("Glissement (Slide)");
    case ScreensaverTransition::kenBurns:
      return Lumora::tr("Zoom lent (Ken Burns)");
  }
  return {};
}

}  // namespace lumora
