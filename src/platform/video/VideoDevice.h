#pragma once

#include <QString>

namespace lumora::video {

// One camera or capture card as the system lists it.
struct VideoDevice {
  QString uniqueID;
  QString localizedName;

  bool operator==(const VideoDevice&) const = default;
};

}  // namespace lumora::video
