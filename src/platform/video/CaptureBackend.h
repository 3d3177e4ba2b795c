#pragma once

#include "platform/video/VideoBackend.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace lumora::video {

// One audio input as the platform lists it.
struct AudioInputDevice {
  QString id;
  QString description;
};

// One microphone of the platform, attached and run from one control thread;
// what it hears arrives on a sample thread of its own.
class MicrophoneStream {
 public:
  struct Sink {
    // The attached device's format.
    std::function<void(int sampleRate, int channels)> format;
    // Interleaved 16-bit samples, `frames` per channel.
    std::function<void(const qint16* samples, qsizetype frames)> samples;
    // The stream stopped; nothing is heard any more.
    std::function<void()> stopped;
    // The running device stopped by itself (unplugged, failed).
    std::function<void(const QString& error)> failed;
  };

  virtual ~MicrophoneStream() = default;

  // The named device, or the default one when the name is empty or unknown;
  // false when there is no microphone at all.
  virtual bool attach(const QString& deviceID) = 0;
  virtual void release() = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
};

// What the capture module does: the cameras, capture cards and microphones
// through Qt Multimedia and the sound server. The module is loaded when the
// booth first looks for a webcam or a microphone, so their libraries stay
// out of the start. The same compiler builds both sides, so Qt values and
// C++ objects cross as they are.
class CaptureBackend {
 public:
  // Raised whenever a call's shape changes, so a stale module is refused.
  static constexpr int interfaceVersion = 1;
  // The module's one exported function: `void* lumoraCaptureBackend(int interfaceVersion)`,
  // its CaptureBackend* as void*, null for a version it was not built for.
  static constexpr const char* entryPoint = "lumoraCaptureBackend";

  virtual ~CaptureBackend() = default;

  // Whether any camera is connected at all.
  virtual bool hasCameras() = 0;
  virtual std::unique_ptr<VideoBackend> createVideoBackend() = 0;
  // Every audio input the sound server knows now.
  virtual QList<AudioInputDevice> audioInputs() = 0;
  virtual std::unique_ptr<MicrophoneStream> createMicrophone(MicrophoneStream::Sink sink) = 0;
};

}  // namespace lumora::video
