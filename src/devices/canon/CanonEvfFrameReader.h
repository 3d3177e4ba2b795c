#pragma once

#include "platform/canon/CanonSdk.h"

#include <QImage>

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

CanonEvfFrame readEvfFrame(canon::CanonSdk& sdk, canon::SdkRef camera);

}  // namespace lumora
