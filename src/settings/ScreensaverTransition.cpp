#include "settings/ScreensaverTransition.h"

#include "core/Localization.h"

namespace lumora {

QString title(ScreensaverTransition transition) {
  switch (transition) {
    case ScreensaverTransition::crossfade: return localized("Fondu enchaîné");
    case ScreensaverTransition::slide: return localized("Glissement (Slide)");
    case ScreensaverTransition::kenBurns: return localized("Zoom lent (Ken Burns)");
  }
  return {};
}

}  // namespace lumora
