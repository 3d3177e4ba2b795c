#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace lumora {

class ArduinoController;

// One order typed on the command line of the hardware tool.
struct ArduinoCommand {
  enum class Kind { on, off, video, fanSpeed, fanAuto };
  Kind kind;
  int percent = 0;  // fanSpeed only

  bool operator==(const ArduinoCommand&) const = default;

  // Reads "on", "off", "video", "fan PERCENT" and "fan auto", in any number
  // and order; nothing at all for a word it does not know.
  static std::optional<std::vector<ArduinoCommand>> parse(const QStringList& words);

  void sendTo(ArduinoController& controller) const;
};

}  // namespace lumora
