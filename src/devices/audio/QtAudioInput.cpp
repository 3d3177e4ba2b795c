/*
 * Forwards the input's control calls to a microphone stream from the capture backend, whose
 * callbacks feed the metering and take code of the base class.
 */
#include "devices/audio/QtAudioInput.h"

#include "platform/video/CaptureModule.h"

namespace lumora {

QtAudioInput::QtAudioInput(video::CaptureModule& module) : module_(module) {}

QtAudioInput::~QtAudioInput() = default;

bool QtAudioInput::attach(const QString& deviceID) {
  // Created once and reused by later attaches; if the backend is missing, the next attach tries
  // again.
  if (!stream_) {
    video::CaptureBackend* backend = module_.backend();
    if (!backend) return false;
    stream_ = backend->createMicrophone(
        {[this](int sampleRate, int channels) { setFormat(sampleRate, channels); },
         [this](const qint16* samples, qsizetype frames) { receive(samples, frames); }, [this] { clearLevel(); },
         [this](const QString& error) {
           // Recorded before the owner is told, so the error is already with the take when the
           // owner reacts.
           reportTakeError(error);
           if (onRuntimeError) onRuntimeError();
         }});
  }
  return stream_->attach(deviceID);
}

void QtAudioInput::release() {
  if (stream_) stream_->release();
}

void QtAudioInput::start() {
  if (stream_) stream_->start();
}

void QtAudioInput::stop() {
  if (stream_) stream_->stop();
}

bool QtAudioInput::isRunning() const {
  return stream_ && stream_->isRunning();
}

}  // namespace lumora
