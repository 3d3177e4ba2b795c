/*
 * Checks how command-line words become a list of Arduino orders. One bad word voids the whole
 * line, so "on reboot" gives no list at all rather than just the "on".
 */
#include "devices/serial/tool/ArduinoCommand.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using Kind = ArduinoCommand::Kind;

TEST(ArduinoCommandTest, ReadsTheOrdersOfTheCommandLine) {
  struct Case {
    QStringList words;
    std::optional<std::vector<ArduinoCommand>> commands;
    const char* shows;
  };
  // "fan" takes the next word as its setting, so four words can make two orders. No words give an
  // empty list, which differs from nullopt, the answer to a line that can't be read.
  const Case cases[] = {
      {{}, std::vector<ArduinoCommand>{}, "no order: only listen"},
      {{"on", "off", "video"}, std::vector<ArduinoCommand>{{Kind::on}, {Kind::off}, {Kind::video}}, "the poses"},
      {{"fan", "40", "fan", "auto"}, std::vector<ArduinoCommand>{{Kind::fanSpeed, 40}, {Kind::fanAuto}}, "the fans"},
      {{"fan", "-5"}, std::vector<ArduinoCommand>{{Kind::fanSpeed, -5}}, "the link clamps the speed, not the tool"},
      {{"fan"}, std::nullopt, "a fan order without its setting"},
      {{"fan", "fast"}, std::nullopt, "a setting that is neither a number nor auto"},
      {{"on", "reboot"}, std::nullopt, "an unknown order"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    EXPECT_EQ(ArduinoCommand::parse(c.words), c.commands);
  }
}

}  // namespace
}  // namespace lumora
