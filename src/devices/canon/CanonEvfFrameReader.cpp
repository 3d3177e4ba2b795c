#include "devices/canon/CanonEvfFrameReader.h"

namespace lumora {

using namespace canon;

CanonEvfFrame readEvfFrame(CanonSdk& sdk, SdkRef camera) {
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
      frame.image = QImage::fromData(data, "JPEG");
      frame.outcome = frame.image.isNull() ? CanonEvfFrame::Outcome::undecodable : CanonEvfFrame::Outcome::decoded;
    }
  }
  sdk.release(image);
  sdk.release(stream);
  return frame;
}

}  // namespace lumora
