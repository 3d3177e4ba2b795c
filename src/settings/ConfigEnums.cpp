/*
 * Supplies the picker labels for three of the configuration enumerations. Each function switches
 * on its value and passes a French source text to localized(), so the label is separate from the
 * raw text that the enumeration's table pairs with the same value.
 */
#include "settings/ConfigEnums.h"

#include "core/Localization.h"

namespace lumora {

QString title(ScreensaverMode mode) {
  switch (mode) {
    case ScreensaverMode::slideshow: return localized("Diaporama (Événement)");
    case ScreensaverMode::video: return localized("Vidéo Personnalisée");
    case ScreensaverMode::image: return localized("Image Fixe / Branding");
  }
  // Reached only by a value outside the named enumerators, such as one cast from an integer; the
  // label is then a null string.
  return {};
}

QString title(ScreensaverTransition transition) {
  switch (transition) {
    case ScreensaverTransition::crossfade: return localized("Fondu enchaîné");
    case ScreensaverTransition::slide: return localized("Glissement (Slide)");
    case ScreensaverTransition::kenBurns: return localized("Zoom lent (Ken Burns)");
  }
  return {};
}

QString displayName(TemplateLayoutMode mode) {
  switch (mode) {
    case TemplateLayoutMode::horizontal: return localized("Horizontal");
    case TemplateLayoutMode::vertical: return localized("Vertical");
    case TemplateLayoutMode::grid: return localized("Grille");
  }
  return {};
}

}  // namespace lumora
