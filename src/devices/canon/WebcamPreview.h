#pragma once

#include <QString>

namespace lumora {

// The webcam preview as the Canon controller drives it: only one live source
// runs at a time, so starting the Canon live view stops the webcam preview and
// switching the Canon live view off starts it again for the event's camera.
// The webcam controller implements it.
class WebcamPreview {
 public:
  virtual ~WebcamPreview() = default;
  virtual void stopPreview() = 0;
  virtual void startPreview(const QString& cameraId, bool forceRestart) = 0;
};

}  // namespace lumora
