/*
 * Forwards camera calls to a backend chosen at the first call that needs one, and passes that
 * backend's events on to its own listener. State queries and stop calls look at the choice without
 * forcing it, so they stay cheap before a camera is wanted.
 */
#include "platform/video/DeferredVideoBackend.h"

#include <utility>

namespace lumora::video {

DeferredVideoBackend::DeferredVideoBackend(Factory make, std::unique_ptr<VideoBackend> standIn)
    : make_(std::move(make)), standIn_(std::move(standIn)) {
  listenTo(*standIn_);
}

// Its events go to whoever listens to this backend at the time.
void DeferredVideoBackend::listenTo(VideoBackend& backend) {
  // The lambdas read events_ when an event fires, so listeners may be set after this wiring. They
  // capture `this`, which is why both backends are owned here.
  backend.setEvents({
      .sessionStarted =
          [this] {
            if (events_.sessionStarted) events_.sessionStarted();
          },
      .sessionStopped =
          [this] {
            if (events_.sessionStopped) events_.sessionStopped();
          },
      .runtimeError =
          [this](const QString& description, int code) {
            if (events_.runtimeError) events_.runtimeError(description, code);
          },
      .frame =
          [this](const QImage& frame) {
            if (events_.frame) events_.frame(frame);
          },
  });
}

VideoBackend& DeferredVideoBackend::made() {
  if (chosen_ != nullptr) return *chosen_;
  made_ = make_();
  // Wired before the first forwarded call, so an event raised inside startRunning() is not lost.
  if (made_ != nullptr) listenTo(*made_);
  chosen_ = made_ != nullptr ? made_.get() : standIn_.get();
  return *chosen_;
}

bool DeferredVideoBackend::isCameraAccessGranted() { return made().isCameraAccessGranted(); }
QList<VideoDevice> DeferredVideoBackend::discoverDevices() { return made().discoverDevices(); }
QString DeferredVideoBackend::attachedDeviceID() { return chosen_ ? chosen_->attachedDeviceID() : QString(); }
bool DeferredVideoBackend::attach(const QString& uniqueID) { return made().attach(uniqueID); }
void DeferredVideoBackend::detach() {
  if (chosen_) chosen_->detach();
}
bool DeferredVideoBackend::isRunning() { return chosen_ && chosen_->isRunning(); }
void DeferredVideoBackend::startRunning() { made().startRunning(); }
void DeferredVideoBackend::stopRunning() {
  if (chosen_) chosen_->stopRunning();
}
bool DeferredVideoBackend::capturePhoto(PhotoAnswer answer) { return made().capturePhoto(std::move(answer)); }
bool DeferredVideoBackend::startRecording(const QString& file, RecordingAnswer answer) {
  return made().startRecording(file, std::move(answer));
}
void DeferredVideoBackend::stopRecording() {
  if (chosen_) chosen_->stopRecording();
}
bool DeferredVideoBackend::isRecording() { return chosen_ && chosen_->isRecording(); }

}  // namespace lumora::video
