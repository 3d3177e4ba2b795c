#pragma once

#include "modes/boomerang/BoomerangViewFactory.h"

namespace lumora {

class AppRouter;

// The boomerang screen's visits over the booth's own services: the Canon body
// and its live-view recorder, the webcam, the camera recovery, the gallery,
// the upload queue, the capture reports, Instagram and the router's way home.
BoomerangViewFactory::Make boomerangVisitFactory(AppRouter& router);

}  // namespace lumora
