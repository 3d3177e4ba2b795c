#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace lumora::sharing {

// A system service that sends an item to a nearby device and shows its own
// window while doing so.
class SharingService {
 public:
  virtual ~SharingService() = default;
  virtual void perform(const QImage& image) = 0;

  // The service of that name, or none when the system has no such service.
  static std::unique_ptr<SharingService> named(const QString& name);
};

// The service that sends to a nearby Apple device.
inline const QString sendViaAirDrop = QStringLiteral("com.apple.share.AirDrop.send");

}  // namespace lumora::sharing
