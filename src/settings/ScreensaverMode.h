#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// What the idle screen shows: the event's media, the operator's video, or a still image.
enum class ScreensaverMode { slideshow, video, image };

template <>
struct EnumTable<ScreensaverMode> {
  static constexpr const char* typeName = "ScreensaverMode";
  static constexpr std::array entries{
      std::pair{ScreensaverMode::slideshow, "slideshow"},
      std::pair{ScreensaverMode::video, "video"},
      std::pair{ScreensaverMode::image, "image"},
  };
};

// Picker label in the interface language.
QString title(ScreensaverMode mode);

}  // namespace lumora
