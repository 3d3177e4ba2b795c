/*
 * Lists the capture backend's audio inputs and filters out the monitors of outputs by the ending
 * of their ID.
 */
#include "devices/audio/MicrophoneQuery.h"

#include "platform/video/CaptureBackend.h"
#include "platform/video/CaptureModule.h"

namespace lumora {

// The test is case-sensitive and ignores the description: "speakers.monitor" is dropped,
// "monitor.speakers" is kept.
QList<AudioDeviceRecord> MicrophoneQuery::microphones(const QList<AudioDeviceRecord>& inputs) {
  QList<AudioDeviceRecord> kept;
  for (const AudioDeviceRecord& input : inputs)
    if (!input.id.endsWith(QLatin1String(".monitor"))) kept.append(input);
  return kept;
}

QList<AudioDeviceRecord> MicrophoneQuery::systemInputs() {
  QList<AudioDeviceRecord> records;
  video::CaptureBackend* backend = video::CaptureModule::shared().backend();
  // Without a backend the list is empty, the same answer as for no devices.
  if (!backend) return records;
  for (const video::AudioInputDevice& device : backend->audioInputs()) records.append({device.id, device.description});
  return records;
}

}  // namespace lumora
