#pragma once

#include "modes/gif/GifViewModel.h"

#include <functional>
#include <memory>

namespace lumora {

class AppRouter;
class InstagramVideoPublisher;

// A visit of the GIF mode over the booth's own services: the Canon body, the
// webcam's stills, the print engine, the gallery, the upload queue, the
// capture reports, the power microcontroller and the router's way home.
std::function<std::unique_ptr<GifViewModel>()> gifVisitFactory(AppRouter& router);

// The booth's one video publisher for Instagram, shared by the animation modes.
InstagramVideoPublisher& sharedInstagramVideoPublisher();

}  // namespace lumora
