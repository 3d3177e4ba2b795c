#pragma once

#include "modes/boomerang/BoomerangViewModel.h"

#include <functional>
#include <memory>

namespace lumora {

class AppRouter;

// The boomerang screen's visits over the booth's own services: the Canon body
// and its live-view recorder, the webcam, the camera recovery, the gallery,
// the upload queue, the capture reports, Instagram and the router's way home.
std::function<std::unique_ptr<BoomerangViewModel>()> boomerangVisitFactory(AppRouter& router);

}  // namespace lumora
