#include "devices/audio/MicrophoneQuery.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace lumora {

QList<AudioDeviceRecord> MicrophoneQuery::microphones(const QList<AudioDeviceRecord>& inputs) {
  QList<AudioDeviceRecord> kept;
  for (const AudioDeviceRecord& input : inputs)
    if (!input.id.endsWith(QLatin1String(".monitor"))) kept.append(input);
  return kept;
}

QList<AudioDeviceRecord> MicrophoneQuery::systemInputs() {
  QList<AudioDeviceRecord> records;
  for (const QAudioDevice& device : QMediaDevices::audioInputs())
    records.append({QString::fromUtf8(device.id()), device.description()});
  return records;
}

}  // namespace lumora
