#pragma once

namespace lumora {

// A screen that takes the window out of full screen itself says so just
// before, so the kiosk leaves that exit alone instead of restoring full screen.
struct FullScreenExit {
  static inline bool isIntentional = false;
};

}  // namespace lumora
