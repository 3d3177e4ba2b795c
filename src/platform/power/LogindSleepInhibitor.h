#pragma once

#include "platform/power/SleepInhibitor.h"

#include <QDBusUnixFileDescriptor>

namespace lumora::power {

// A "sleep" block inhibitor taken from systemd-logind over the system bus:
// logind keeps it as long as the file descriptor it hands out stays open.
class LogindSleepInhibitor final : public SleepInhibitor {
 public:
  ~LogindSleepInhibitor() override { end(); }
  bool begin(const QString& reason) override;
  void end() override;

 private:
  QDBusUnixFileDescriptor lock_;
};

}  // namespace lumora::power
