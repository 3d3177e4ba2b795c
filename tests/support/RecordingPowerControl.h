#pragma once

#include "platform/power/PowerControl.h"

#include <QStringList>

namespace lumora::test {

// Writes down each request ("powerOff", "reboot") and answers as told.
class RecordingPowerControl final : public power::PowerControl {
 public:
  bool powerOff() override {
    requests << QStringLiteral("powerOff");
    return accepts;
  }
  bool reboot() override {
    requests << QStringLiteral("reboot");
    return accepts;
  }

  QStringList requests;
  bool accepts = true;
};

}  // namespace lumora::test
