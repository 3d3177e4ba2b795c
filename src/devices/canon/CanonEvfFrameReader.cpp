#include "devices/canon/CanonEvfFrameReader.h"

#include <QBuffer>
#include <QImageReader>

#include <utility>

namespace lumora {

using namespace canon;

QImage EvfFrameBuffers::take() {
  for (QImage& picture : pictures_)
    // Held only here: moved out, the decoder writes into it without a copy.
    if (!picture.isNull() && picture.isDetached()) return std::exchange(picture, QImage());
  return {};
}

void EvfFrameBuffers::keep(const QImage& frame) {
  for (QImage& picture : pictures_)
    if (picture.isNull() || picture.isDetached()) {
      picture = frame;
      return;
    }
}

namespace {

// The JPEG decoder writes into `into` when it has the frame's size and format.
QImage decodeJpeg(const QByteArray& data, QImage into) {
  QBuffer device;
  device.setData(data);
  if (!device.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&device, "JPEG");
  if (!reader.read(&into)) return {};
  return into;
}

}  // namespace

CanonEvfFrame readEvfFrame(CanonSdk& sdk, SdkRef camera, EvfFrameBuffers* buffers) {
  CanonEvfFrame frame;
  SdkRef stream = kNoRef;
  if (sdk.createMemoryStream(0, &stream) != result::ok) return frame;
  SdkRef image = kNoRef;
  if (sdk.createEvfImageRef(stream, &image) != result::ok) {
    sdk.release(stream);
    return frame;
  }
  frame.error = sdk.downloadEvfImage(camera, image);
  sdk.getLength(stream, &frame.length);
  if (frame.error != result::ok) {
    frame.outcome = CanonEvfFrame::Outcome::downloadFailed;
  } else {
    const void* bytes = nullptr;
    sdk.getPointer(stream, &bytes);
    if (!bytes || frame.length < kSmallestEvfFrame) {
      frame.outcome = CanonEvfFrame::Outcome::tooSmall;
    } else {
      // fromRawData decodes straight from the SDK's buffer, which outlives the call.
      const QByteArray data = QByteArray::fromRawData(static_cast<const char*>(bytes), qsizetype(frame.length));
      frame.image = decodeJpeg(data, buffers ? buffers->take() : QImage());
      if (buffers && !frame.image.isNull()) buffers->keep(frame.image);
      frame.outcome = frame.image.isNull() ? CanonEvfFrame::Outcome::undecodable : CanonEvfFrame::Outcome::decoded;
    }
  }
  sdk.release(image);
  sdk.release(stream);
  return frame;
}

}  // namespace lumora
