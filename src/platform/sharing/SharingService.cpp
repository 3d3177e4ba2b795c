#include "platform/sharing/SharingService.h"

namespace lumora::sharing {

// Linux desktops offer no send-to-a-nearby-device service a kiosk can drive.
std::unique_ptr<SharingService> SharingService::named(const QString&) { return nullptr; }

}  // namespace lumora::sharing
