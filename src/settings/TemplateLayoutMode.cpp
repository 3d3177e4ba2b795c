#include "settings/TemplateLayoutMode.h"

#include "core/Localization.h"

namespace lumora {

QString displayName(TemplateLayoutMode mode) {
  switch (mode) {
    case TemplateLayoutMode::horizontal: return localized("Horizontal");
    case TemplateLayoutMode::vertical: return localized("Vertical");
    case TemplateLayoutMode::grid: return localized("Grille");
  }
  return {};
}

}  // namespace lumora
