/*
 * Maps the screen on show to the booth's activity, then that activity to the French reason a
 * remote command is held up. The recovery flag counts on the home screen alone. Neither switch has
 * a default, so a compiler that warns of unhandled enumerators can point out a new one.
 */
#include "supervision/BoothActivity.h"

namespace lumora {

BoothActivity boothActivity(AppMode mode, bool recovering) {
  switch (mode) {
    case AppMode::home:
      return recovering ? BoothActivity::recovering : BoothActivity::atRest;
    case AppMode::admin:
      return BoothActivity::adminOpen;
    case AppMode::eventSelection:
      return BoothActivity::choosingEvent;
    case AppMode::photo:
    case AppMode::gif:
    case AppMode::boomerang:
    case AppMode::video:
    case AppMode::videoGuestbook:
    case AppMode::gallery:
      // The capture modes and the gallery share the result after the switch.
      break;
  }
  return BoothActivity::guestVisit;
}

QString busyReason(BoothActivity activity) {
  switch (activity) {
    case BoothActivity::atRest:
      break;
    case BoothActivity::recovering:
      return QStringLiteral("récupération de l'appareil photo en cours");
    case BoothActivity::guestVisit:
      return QStringLiteral("borne occupée par un invité");
    case BoothActivity::adminOpen:
      return QStringLiteral("panneau d'administration ouvert");
    case BoothActivity::choosingEvent:
      return QStringLiteral("choix de l'événement à l'écran");
    case BoothActivity::unknown:
      return QStringLiteral("écran de la borne inconnu");
  }
  return {};
}

}  // namespace lumora
