/*
 * Gives callers Qt Multimedia's cameras and microphones through one exported C function, whose
 * single stateless object lists devices afresh and hands over ownership of each backend or stream
 * it creates.
 */
#include "platform/video/CaptureBackend.h"
#include "platform/video/module/QtMicrophone.h"
#include "platform/video/module/QtVideoBackend.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtGlobal>

namespace lumora::video {

namespace {

class QtCaptureBackend final : public CaptureBackend {
 public:
  bool hasCameras() override { return QtVideoBackend::hasCameras(); }
  std::unique_ptr<VideoBackend> createVideoBackend() override { return std::make_unique<QtVideoBackend>(); }
  QList<AudioInputDevice> audioInputs() override {
    QList<AudioInputDevice> devices;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
      devices.append({QString::fromUtf8(device.id()), device.description()});
    return devices;
  }
  std::unique_ptr<MicrophoneStream> createMicrophone(MicrophoneStream::Sink sink) override {
    return std::make_unique<QtMicrophone>(std::move(sink));
  }
};

}  // namespace

}  // namespace lumora::video

// Called through the loader's one entry type, so it returns its interface as void*.
extern "C" Q_DECL_EXPORT void* lumoraCaptureBackend(int interfaceVersion) {
  // Built at the first call and shared by later ones. The module owns it, so the caller must not
  // delete it.
  static lumora::video::QtCaptureBackend backend;
  // Converted to the base first: a void* can only be cast back to the pointer type it was made
  // from.
  lumora::video::CaptureBackend* const interface = &backend;
  return interfaceVersion == lumora::video::CaptureBackend::interfaceVersion ? interface : nullptr;
}
