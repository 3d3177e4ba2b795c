#pragma once

#include <QList>
#include <QString>

namespace lumora {

// One audio capture device as the media layer lists it.
struct AudioDeviceRecord {
  QString id;
  QString description;

  bool operator==(const AudioDeviceRecord&) const = default;
};

// The microphones a guest can speak into. The sound server also lists the
// monitor of every output (what the speakers play) as an input, and Linux
// gives inputs no built-in type to tell them apart: such a monitor is named
// after its output with ".monitor" appended.
class MicrophoneQuery {
 public:
  // `inputs` without the monitors of outputs, in their order.
  static QList<AudioDeviceRecord> microphones(const QList<AudioDeviceRecord>& inputs);

  // Every audio input the media layer knows now; none without a sound server
  // or without the capture module.
  static QList<AudioDeviceRecord> systemInputs();

  // The microphones of this machine now.
  static QList<AudioDeviceRecord> available() { return microphones(systemInputs()); }
};

}  // namespace lumora
