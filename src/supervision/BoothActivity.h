#pragma once

#include "shell/AppRouter.h"

#include <QString>

namespace lumora {

// Where the booth stands, as the remote commands that its home screen carries
// out see it.
enum class BoothActivity {
  atRest,         // home on screen, no camera recovery running
  recovering,     // home on screen while a camera recovery runs
  guestVisit,     // a capture mode or the gallery
  adminOpen,      // the operator's admin panel
  choosingEvent,  // the event selection
  unknown,        // nothing tells the executor which screen shows
};

BoothActivity boothActivity(AppMode mode, bool recovering);

// Why a command that needs the home screen does not run now, as the
// command's row says it; empty at rest.
QString busyReason(BoothActivity activity);

}  // namespace lumora
