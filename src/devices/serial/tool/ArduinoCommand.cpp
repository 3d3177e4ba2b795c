/*
 * Turns the tool's words into a list of orders, then carries each one out through the controller.
 * Parsing touches no device and is all or nothing, so a mistyped word is refused before any order
 * is sent.
 */
#include "devices/serial/tool/ArduinoCommand.h"

#include "devices/serial/ArduinoController.h"

namespace lumora {

// No words give an empty list, not nullopt: the tool then just prints temperatures.
std::optional<std::vector<ArduinoCommand>> ArduinoCommand::parse(const QStringList& words) {
  std::vector<ArduinoCommand> commands;
  for (qsizetype at = 0; at < words.size(); ++at) {
    const QString& word = words.at(at);
    if (word == QLatin1String("on")) {
      commands.push_back({Kind::on});
    } else if (word == QLatin1String("off")) {
      commands.push_back({Kind::off});
    } else if (word == QLatin1String("video")) {
      commands.push_back({Kind::video});
    } else if (word == QLatin1String("fan") && at + 1 < words.size()) {
      // Advancing here consumes the setting, so "fan 40 off" continues at "off". A final "fan"
      // without a setting is refused as an unknown word.
      const QString& setting = words.at(++at);
      bool isNumber = false;
      const int percent = setting.toInt(&isNumber);
      if (setting == QLatin1String("auto"))
        commands.push_back({Kind::fanAuto});
      else if (isNumber)
        commands.push_back({Kind::fanSpeed, percent});
      else
        return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return commands;
}

void ArduinoCommand::sendTo(ArduinoController& controller) const {
  switch (kind) {
    case Kind::on:
      controller.turnOn();
      break;
    case Kind::off:
      controller.turnOff();
      break;
    case Kind::video:
      controller.turnVideo();
      break;
    case Kind::fanSpeed:
      // The percent is passed as typed and clamped by the link: 150 goes out as 100.
      if (SerialManager* link = controller.serialManager()) link->setFanManualSpeed(percent);
      break;
    case Kind::fanAuto:
      if (SerialManager* link = controller.serialManager()) link->setFanAutoMode();
      break;
  }
}

}  // namespace lumora
