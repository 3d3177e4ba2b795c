#pragma once

#include "devices/recording/RecordingError.h"

#include <QString>

#include <functional>
#include <optional>

namespace lumora {

// A clip recorder, whichever camera delivers the pictures.
//
// The contract every recorder keeps:
// - any file at the destination is removed before recording starts;
// - the clip runs until stopRecording(); the caller times it;
// - the completion is called exactly once per startRecording, on the main
//   thread, with the file and no error when a clip was written, with no file
//   and an error when none was; the webcam alone may hand back a usable file
//   together with the platform's error;
// - no sound is recorded: a mode that wants sound muxes it in afterwards;
// - a startRecording while a clip runs first stops that clip, which completes
//   as if stopped by the caller.
class VideoRecordingSource {
 public:
  // An empty file means no clip was made.
  using Completion = std::function<void(const QString& file, const std::optional<RecordingError>& error)>;

  virtual ~VideoRecordingSource() = default;

  // Returns at once; the recording starts on the recorder's own queue.
  virtual void startRecording(const QString& file, Completion completion) = 0;
  // Returns at once; the end is reported through the completion.
  virtual void stopRecording() = 0;
};

}  // namespace lumora
