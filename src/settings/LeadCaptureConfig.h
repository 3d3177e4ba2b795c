#pragma once

#include "core/JsonCoding.h"
#include "core/Localization.h"

namespace lumora {

// The lead-capture gate: the booth stays covered by a QR code until the guest
// has filled in a web form. Texts default to the interface language at creation.
struct LeadCaptureConfig {
  bool isEnabled = false;
  bool askFirstName = true;
  bool askLastName = true;
  bool askEmail = true;
  bool askPhone = false;
  QString boothTitle = Lumora::tr("Prêt à sourire ?");
  QString boothSubtitle =
      Lumora::tr("Scannez ce QR Code avec votre téléphone pour débloquer le photobooth et récupérer vos photos !");
  QString customWebLogoPath;
  QString legalDisclaimer = Lumora::tr(
      "J'accepte que mon image soit utilisée à des fins de communication par l'organisateur et j'accepte d'être "
      "recontacté.");

  bool operator==(const LeadCaptureConfig&) const = default;

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"isEnabled", &LeadCaptureConfig::isEnabled},
        JsonField{"askFirstName", &LeadCaptureConfig::askFirstName},
        JsonField{"askLastName", &LeadCaptureConfig::askLastName},
        JsonField{"askEmail", &LeadCaptureConfig::askEmail},
        JsonField{"askPhone", &LeadCaptureConfig::askPhone},
        JsonField{"boothTitle", &LeadCaptureConfig::boothTitle},
        JsonField{"boothSubtitle", &LeadCaptureConfig::boothSubtitle},
        JsonField{"customWebLogoPath", &LeadCaptureConfig::customWebLogoPath},
        JsonField{"legalDisclaimer", &LeadCaptureConfig::legalDisclaimer},
    };
  }
};

}  // namespace lumora
