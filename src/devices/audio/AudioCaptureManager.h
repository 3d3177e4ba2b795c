#pragma once

#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "core/UuidSource.h"
#include "devices/audio/AudioInput.h"
#include "devices/recording/RecordingError.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace lumora {

// The microphone of the video modes: a live level meter, one take at a time
// recorded as WAV into the temporary folder, and the joining of a clip with
// its take. An empty device ID means the event records without sound.
//
// Every change to the input runs on "com.lumora.audioCaptureControlQueue";
// the level and every completion live on the main thread.
class AudioCaptureManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(float audioLevel READ audioLevel NOTIFY audioLevelChanged)

 public:
  // An empty file means none was made.
  using Completion = std::function<void(const QString& file, const std::optional<RecordingError>& error)>;

  AudioCaptureManager(AudioInput& input, Scheduler& scheduler, UuidSource& uuids, QObject* parent = nullptr);
  ~AudioCaptureManager() override;

  // The system's microphones through Qt Multimedia.
  static AudioCaptureManager& shared();

  float audioLevel() const { return audioLevel_; }

  // Runs the meter, attaching the microphone unless a take holds it.
  Q_INVOKABLE void startMetering(const QString& deviceID);
  // Opens the microphone ahead of a take, unless a take holds it.
  Q_INVOKABLE void prepareForRecording(const QString& deviceID);
  // Records a take into "audio_<UUID>.wav" in the temporary folder. A take
  // already running is ended first and delivered to its own completion. The
  // completion gets the file whenever it holds sound, with the platform's
  // error if there was one too; no file and an error when nothing was heard.
  void startRecording(const QString& deviceID, Completion completion);
  Q_INVOKABLE void stopRecording();
  // Turns the meter off and closes the microphone; a running take ends
  // without its completion being called.
  Q_INVOKABLE void stop();

  // Joins the picture of `video` with the sound of `audio` into
  // "muxed_<UUID>.mp4" in the temporary folder, the sound cut to the video's
  // length. With no audio file the video comes back at once, on the caller's
  // thread; when the join fails, it is logged and the video comes back with
  // the error, on the main thread.
  static void mux(const QString& video, const QString& audio, Completion completion);
  // Removes a take or a joined file once its result is saved elsewhere. Only
  // this component's own temporary files are touched; true when one was removed.
  static bool discardTemporaryFile(const QString& file);

  SerialQueue& controlQueue() { return *controlQueue_; }

  static constexpr float idleLevel = -50;
  static constexpr std::chrono::milliseconds meterInterval{100};

 signals:
  void audioLevelChanged();

 private:
  void onMain(std::function<void()> task);
  void setAudioLevel(float level);
  void startTimer();
  void stopTimer();

  // control queue
  void attach(const QString& deviceID);
  void endTake(bool deliver);
  void restartAfterRuntimeError();

  AudioInput& input_;
  Scheduler& scheduler_;
  UuidSource& uuids_;
  QPointer<AudioCaptureManager> self_;

  // Main thread.
  float audioLevel_ = idleLevel;
  Scheduler::TaskId meterTimer_ = 0;

  // Control queue.
  bool meteringEnabled_ = false;
  bool hasInput_ = false;
  QString recordingFile_;
  Completion recordingCompletion_;

  // Last: destroyed first, so queued work finishes while the state above exists.
  std::unique_ptr<SerialQueue> controlQueue_;
};

}  // namespace lumora
