#pragma once

#include "devices/audio/AudioInput.h"
#include "platform/video/CaptureBackend.h"

#include <memory>

namespace lumora::video {
class CaptureModule;
}

namespace lumora {

// The system's microphones through the capture module, which is loaded on
// the first attach. Without the module there is no microphone: attach fails.
class QtAudioInput final : public AudioInput {
 public:
  explicit QtAudioInput(video::CaptureModule& module);
  ~QtAudioInput() override;

  bool attach(const QString& deviceID) override;
  void release() override;
  void start() override;
  void stop() override;
  bool isRunning() const override;

 private:
  video::CaptureModule& module_;
  std::unique_ptr<video::MicrophoneStream> stream_;
};

}  // namespace lumora
