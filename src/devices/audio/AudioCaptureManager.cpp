/*
 * Drives one microphone for metering and for takes, and joins finished takes with video. Public
 * calls queue their work on the control queue, which owns the input, the current file and its
 * completion; results and level changes are then posted to the main thread. A take runs from
 * startRecording through attach and startTake to endTake, which also decides whether the
 * microphone stays open. Joining uses a queue of its own and touches no instance state.
 */
#include "devices/audio/AudioCaptureManager.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "devices/audio/QtAudioInput.h"
#include "platform/ffmpeg/MediaMuxer.h"
#include "platform/video/CaptureModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace lumora {

namespace {

const QString kDomain = QStringLiteral("AudioCaptureManager");

// Every error made here shares one domain and code 1, so only the message tells them apart.
RecordingError audioError(const QString& message) {
  return RecordingError{kDomain, 1, message};
}

// The prefixes and extensions passed here have to stay in step with the pattern in
// discardTemporaryFile, or finished files can no longer be removed through it.
QString temporaryFile(const QString& prefix, const QUuid& id, const QString& extension) {
  return QDir(QDir::tempPath()).filePath(prefix + uuidText(id) + u'.' + extension);
}

// One queue for the whole process, so joins run one after another and a long one does not hold up
// the control queue.
SerialQueue& muxQueue() {
  static SerialQueue queue(QStringLiteral("com.lumora.audioMuxQueue"));
  return queue;
}

}  // namespace

// The input is created first because the manager keeps only a reference to it.
AudioCaptureManager& AudioCaptureManager::shared() {
  static QtAudioInput& input =
      SharedInstances::keep(std::unique_ptr<QtAudioInput>(new QtAudioInput(video::CaptureModule::shared())));
  static AudioCaptureManager& manager = SharedInstances::keep(
      std::unique_ptr<AudioCaptureManager>(new AudioCaptureManager(input, Scheduler::shared(), UuidSource::random())));
  return manager;
}

AudioCaptureManager::AudioCaptureManager(AudioInput& input, Scheduler& scheduler, UuidSource& uuids, QObject* parent)
    : QObject(parent),
      input_(input),
      scheduler_(scheduler),
      uuids_(uuids),
      self_(this),
      controlQueue_(std::make_unique<SerialQueue>(QStringLiteral("com.lumora.audioCaptureControlQueue"))) {
  // The error may arrive on any thread, so the restart is queued and reads the state in turn with
  // the other control work.
  input_.onRuntimeError = [this] { controlQueue_->async([this] { restartAfterRuntimeError(); }); };
}

AudioCaptureManager::~AudioCaptureManager() {
  stopTimer();
  // Waits for the control work queued so far, then unhooks the callback, since the input belongs
  // to someone else and can outlive this object.
  controlQueue_->sync([this] { input_.onRuntimeError = nullptr; });
}

// The guarded pointer is tested when the task runs, not when it is posted, so a task that reaches
// the main thread after the manager's destruction is dropped.
void AudioCaptureManager::onMain(std::function<void()> task) {
  SerialQueue::toMain([self = self_, task = std::move(task)] {
    if (self) task();
  });
}

void AudioCaptureManager::setAudioLevel(float level) {
  if (level == audioLevel_) return;
  audioLevel_ = level;
  emit audioLevelChanged();
}

// Stopping first keeps repeated startMetering calls from leaving two timers running. Until the
// input has a measured level, each tick shows idleLevel, -50.
void AudioCaptureManager::startTimer() {
  stopTimer();
  meterTimer_ =
      scheduler_.every(meterInterval, [this] { setAudioLevel(input_.averagePowerLevel().value_or(idleLevel)); });
}

void AudioCaptureManager::stopTimer() {
  // Zero stands for no timer; swapping it in makes a second stop harmless.
  if (meterTimer_) scheduler_.cancel(std::exchange(meterTimer_, 0));
}

void AudioCaptureManager::startMetering(const QString& deviceID) {
  if (deviceID.isEmpty()) {
    onMain([this] { setAudioLevel(idleLevel); });
    return;
  }
  controlQueue_->async([this, deviceID] {
    // Set even while a take holds the microphone: endTake reads it to decide whether the input
    // stays open for the meter.
    meteringEnabled_ = true;
    if (!input_.isRecordingTake()) attach(deviceID);
    onMain([this] { startTimer(); });
  });
}

// Leaves meteringEnabled_ as it is, so a microphone opened here without the meter stays open until
// a take ends or stop() is called.
void AudioCaptureManager::prepareForRecording(const QString& deviceID) {
  if (deviceID.isEmpty()) return;
  controlQueue_->async([this, deviceID] {
    if (!input_.isRecordingTake()) attach(deviceID);
  });
}

void AudioCaptureManager::startRecording(const QString& deviceID, Completion completion) {
  if (deviceID.isEmpty()) {
    // Recording without sound is no failure: the completion gets no file and no error, still later
    // on the main thread rather than inside this call.
    SerialQueue::toMain([completion = std::move(completion)] {
      if (completion) completion({}, std::nullopt);
    });
    return;
  }
  controlQueue_->async([this, deviceID, completion = std::move(completion)]() mutable {
    // A new take never pulls the microphone from under a running one.
    if (input_.isRecordingTake()) endTake(true);
    // Attaching comes before startTake because the WAV writer takes the sample rate and channel
    // count the input holds at that moment.
    attach(deviceID);
    // Returns before any take state is stored, so a later stopRecording finds nothing to end.
    if (!hasInput_) {
      SerialQueue::toMain([completion = std::move(completion)] {
        if (completion) completion({}, audioError(Lumora::tr("Aucun microphone disponible.")));
      });
      return;
    }
    recordingFile_ = temporaryFile(QStringLiteral("audio_"), uuids_.next(), QStringLiteral("wav"));
    QFile::remove(recordingFile_);
    recordingCompletion_ = std::move(completion);
    input_.startTake(recordingFile_);
  });
}

void AudioCaptureManager::stopRecording() {
  controlQueue_->async([this] {
    if (input_.isRecordingTake()) endTake(true);
  });
}

void AudioCaptureManager::stop() {
  controlQueue_->async([this] {
    // Cleared before endTake, which then closes the microphone itself; the other branch does the
    // same when no take is running.
    meteringEnabled_ = false;
    if (input_.isRecordingTake()) {
      endTake(false);
    } else {
      input_.stop();
      input_.release();
      hasInput_ = false;
    }
    // Posted from the control queue, so it follows the startTimer of a startMetering queued
    // earlier.
    onMain([this] {
      stopTimer();
      setAudioLevel(idleLevel);
    });
  });
}

void AudioCaptureManager::attach(const QString& deviceID) {
  // The microphone is attached anew even when it is the same one: a device
  // that was unplugged and plugged back needs it.
  input_.stop();
  hasInput_ = input_.attach(deviceID);
  if (hasInput_) input_.start();
}

void AudioCaptureManager::endTake(bool deliver) {
  const AudioInput::Take take = input_.finishTake();
  // File and completion are moved out together, which leaves the members empty for the next take
  // and lets the completion run once at most.
  const QString file = std::exchange(recordingFile_, QString());
  Completion completion = std::exchange(recordingCompletion_, nullptr);
  // A take that holds sound is kept, even when the platform also reported an error.
  std::optional<RecordingError> error;
  if (take.error) error = audioError(*take.error);
  QString result = file;
  // A take without frames loses its file, and a reported error takes precedence over the general
  // message. For example, 0 frames and no error give an empty name and "Aucun son enregistré.";
  // 48000 frames with an error give both the file and the error.
  if (take.frames == 0) {
    QFile::remove(file);
    result.clear();
    if (!error) error = audioError(Lumora::tr("Aucun son enregistré."));
  }
  if (error) {
    const QString outcome = result.isEmpty() ? QStringLiteral("perdue") : QStringLiteral("gardée");
    logLine(QStringLiteral("⚠️ Audio: prise de son %1 (%2)").arg(outcome, error->localizedDescription));
  }
  if (deliver && completion) {
    SerialQueue::toMain([completion = std::move(completion), result, error] { completion(result, error); });
  }
  if (!meteringEnabled_) {
    input_.stop();
    input_.release();
    hasInput_ = false;
  }
}

void AudioCaptureManager::restartAfterRuntimeError() {
  // The state is read when the queued call runs: nothing restarts if the input was closed, is no
  // longer wanted or already runs again.
  if ((meteringEnabled_ || input_.isRecordingTake()) && hasInput_ && !input_.isRunning()) input_.start();
}

// The completion gets a playable result either way: the joined file on success, the untouched
// video plus an error on failure.
void AudioCaptureManager::mux(const QString& video, const QString& audio, Completion completion) {
  if (audio.isEmpty()) {
    if (completion) completion(video, std::nullopt);
    return;
  }
  const QString output = temporaryFile(QStringLiteral("muxed_"), UuidSource::random().next(), QStringLiteral("mp4"));
  muxQueue().async([video, audio, output, completion = std::move(completion)] {
    QFile::remove(output);
    const std::optional<QString> failure = media::MediaMuxer::muxVideoWithAudio(video, audio, output);
    if (failure) logLine(QStringLiteral("❌ Audio: mixage du son impossible, vidéo seule gardée (%1)").arg(*failure));
    SerialQueue::toMain([completion, video, output, failure] {
      if (!completion) return;
      if (failure)
        completion(video, audioError(Lumora::tr("Le son n'a pas pu être ajouté à la vidéo.")));
      else
        completion(output, std::nullopt);
    });
  });
}

bool AudioCaptureManager::discardTemporaryFile(const QString& file) {
  // Matches what temporaryFile builds: a known prefix, 36 characters of uppercase hex digits and
  // hyphens, and a known extension. Lowercase digits do not match.
  static const QRegularExpression ownName(QStringLiteral("^(audio|muxed)_[0-9A-F-]{36}\\.(wav|mp4)$"));
  const QFileInfo info(file);
  // The file has to lie directly in the temporary folder; one in a subfolder is refused whatever
  // its name.
  if (info.absolutePath() != QFileInfo(QDir::tempPath()).absoluteFilePath()) return false;
  if (!ownName.match(info.fileName()).hasMatch()) return false;
  return QFile::remove(info.absoluteFilePath());
}

}  // namespace lumora

#include "moc_AudioCaptureManager.cpp"
