#pragma once

#include "photo/PhotoSessions.h"

namespace lumora {

class AppRouter;
class InstagramPublisher;

// The photo screen's sessions over the booth's own services: the Canon body,
// the webcam, the print engine, the upload queue, the capture reports and the
// router's way home.
PhotoSessions::Factory photoSessionFactory(AppRouter& router);

// The booth's one Graph API client, shared by every mode that publishes.
InstagramPublisher& sharedInstagramPublisher();

}  // namespace lumora
