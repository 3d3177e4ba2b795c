/*
 * Checks that MicrophoneQuery::microphones removes the monitors of sound outputs from a device
 * list and keeps the real inputs in the order given. Each case compares the whole returned list,
 * so a lost, added or moved record fails.
 */
#include "devices/audio/MicrophoneQuery.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

const AudioDeviceRecord usbMic{QStringLiteral("alsa_input.usb-Rode_NT-USB-00.analog-stereo"),
                               QStringLiteral("NT-USB Analog Stereo")};
const AudioDeviceRecord builtInMic{QStringLiteral("alsa_input.pci-0000_00_1f.3.analog-stereo"),
                                   QStringLiteral("Built-in Audio Analog Stereo")};
const AudioDeviceRecord speakersMonitor{QStringLiteral("alsa_output.pci-0000_00_1f.3.analog-stereo.monitor"),
                                        QStringLiteral("Monitor of Built-in Audio Analog Stereo")};
const AudioDeviceRecord hdmiMonitor{QStringLiteral("alsa_output.pci-0000_00_1f.3.hdmi-stereo.monitor"),
                                    QStringLiteral("Monitor of HDMI Audio")};
// A microphone whose name merely mentions a monitor is still a microphone.
const AudioDeviceRecord studioMic{QStringLiteral("alsa_input.usb-Monitor_Audio_Mic-00.mono-fallback"),
                                  QStringLiteral("Monitor Audio Mic")};

// In the first case monitors stand before and between the inputs, which tests removal and order
// together. The studio microphone has "Monitor" in both its id and its label, so a plain search
// for that word would wrongly drop it. A list of monitors alone must give the same empty result as
// no device.
TEST(MicrophoneQueryTest, DropsTheMonitorsOfOutputsAndKeepsTheInputsInOrder) {
  struct Case {
    const char* label;
    QList<AudioDeviceRecord> inputs;
    QList<AudioDeviceRecord> microphones;
  };
  const std::vector<Case> cases = {
      {"monitors between inputs",
       {speakersMonitor, usbMic, hdmiMonitor, builtInMic, studioMic},
       {usbMic, builtInMic, studioMic}},
      {"only monitors", {speakersMonitor, hdmiMonitor}, {}},
      {"no device", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(MicrophoneQuery::microphones(c.inputs), c.microphones);
  }
}

}  // namespace
}  // namespace lumora
