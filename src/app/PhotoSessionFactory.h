#pragma once

#include "photo/PhotoSessions.h"

namespace lumora {

class AppRouter;

// The photo screen's sessions over the booth's own services: the Canon body,
// the webcam, the print engine, the upload queue, the capture reports and the
// router's way home.
PhotoSessions::Factory photoSessionFactory(AppRouter& router);

}  // namespace lumora
