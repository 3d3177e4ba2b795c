/*
 * Turns each template layout mode into its translated picker label; a value outside the enum gives
 * an empty string.
 */
#include "settings/TemplateLayoutMode.h"

#include "core/Localization.h"

namespace lumora {

QString displayName(TemplateLayoutMode mode) {
  switch (mode) {
    case TemplateLayoutMode::horizontal:
      return Lumora::tr("Horizontal");
    case TemplateLayoutMode::vertical:
      return Lumora::tr("Vertical");
    case TemplateLayoutMode::grid:
      return Lumora::tr("Grille");
  }
  return {};
}

}  // namespace lumora
