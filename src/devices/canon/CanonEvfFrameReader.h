#pragma once

#include "platform/canon/CanonSdk.h"

#include <QImage>

#include <array>

namespace lumora {

// One live-view frame fetched from the camera into memory and decoded: the
// per-frame path of the Canon live view. Runs on the camera queue and releases
// every SDK object it creates.
struct CanonEvfFrame {
  enum class Outcome {
    setupFailed,     // no stream or no live-view image could be made
    downloadFailed,  // the camera refused the frame: `error`
    tooSmall,        // 1000 bytes or fewer: `length`
    undecodable,
    decoded,  // `image` holds the frame
  };

  Outcome outcome = Outcome::setupFailed;
  canon::EdsError error = canon::result::ok;
  quint64 length = 0;  // bytes in the stream, also after a failed download
  QImage image;
};

inline constexpr quint64 kSmallestEvfFrame = 1001;

// The pictures the frames are decoded into, used again once nothing shows or
// keeps them any more. A frame of a few megabytes is mapped on its own (see
// HeapTuning) and a fresh one costs the system a set of cleared pages at every
// frame; one decoded into a picture of the same size writes over pages already
// there. Used by one thread at a time (the camera queue).
class EvfFrameBuffers {
 public:
  // A picture no one else holds, to decode into; a null one when all are held.
  QImage take();
  // The decoded frame, kept to be used again once the others let it go.
  void keep(const QImage& frame);

 private:
  std::array<QImage, 4> pictures_;
};

// With `buffers`, the frame is decoded into one of their pictures when one is free.
CanonEvfFrame readEvfFrame(canon::CanonSdk& sdk, canon::SdkRef camera, EvfFrameBuffers* buffers = nullptr);

}  // namespace lumora
