/*
 * Leads one visit of the video guestbook from the name through preparation, countdown, recording
 * and processing to the result, or to the error step when the picture fails. Picture and sound
 * finish in either order, and tryMuxing joins them once the picture is there and the sound has
 * come or been given up. Recorder callbacks and timed steps are tied to the current generation of
 * steps_, which dropTake advances to put an abandoned take out of date. From the join on, the work
 * uses its own copies and does not need this object.
 */
#include "modes/video/VideoGuestbookViewModel.h"

#include "core/Localization.h"
#include "settings/HardwareControllerKeys.h"
#include "core/Log.h"

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <climits>

namespace lumora {

using namespace std::chrono_literals;

namespace {

// The name step's test for a name: spaces and tabs at both ends do not count.
bool isBlank(const QString& name) {
  // An empty name counts as blank too, since all_of is true for an empty range.
  return std::all_of(name.begin(), name.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

}  // namespace

VideoGuestbookViewModel::VideoGuestbookViewModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &VideoGuestbookViewModel::configChanged);
}

VideoGuestbookViewModel::~VideoGuestbookViewModel() {
  // Once gone from the screen, the microphone may already serve the next visit.
  if (!disappeared_) viewDisappeared();
  // Recorder callbacks may outlive this object. They test their captured check before touching
  // this, so that check has to fail from here on.
  steps_.stop();
}

template <class T>
void VideoGuestbookViewModel::set(T& field, const T& value) {
  // An unchanged value emits nothing, so callers can set fields without comparing first.
  if (field == value) return;
  field = value;
  emit stateChanged();
}

QString VideoGuestbookViewModel::stepName() const {
  return QString::fromLatin1(QMetaEnum::fromType<VideoGuestbookStep>().valueToKey(int(currentStep_)));
}

void VideoGuestbookViewModel::setGuestName(const QString& name) {
  if (name == guestName_) return;
  guestName_ = name;
  emit guestNameChanged();
}

QString VideoGuestbookViewModel::recordingClockText() const {
  // Padded to two digits: 9 seconds show as "00:09".
  return QStringLiteral("00:%1").arg(int(recordingTimeRemaining_), 2, 10, QLatin1Char('0'));
}

void VideoGuestbookViewModel::setAudioLevel(float decibels) {
  if (decibels == audioLevel_) return;
  audioLevel_ = decibels;
  emit audioLevelChanged();
}

QString VideoGuestbookViewModel::keyboardLayout() const {
  return rawValue(config().keyboardLayout);
}

VideoRecordingSource& VideoGuestbookViewModel::activeVideoRecorder() {
  return config().canonEvfEnabled ? c_.canonRecorder : c_.webcamRecorder;
}

void VideoGuestbookViewModel::setStep(VideoGuestbookStep step) {
  set(currentStep_, step);
  followSession();
}

void VideoGuestbookViewModel::followSession() {
  using Step = VideoGuestbookStep;
  // True from the countdown to the result. The name, preparation and error steps give false, and
  // so does a screen that has gone, whatever its step.
  session_.follow(!disappeared_ && (currentStep_ == Step::countdown || currentStep_ == Step::recording ||
                                    currentStep_ == Step::processing || currentStep_ == Step::result));
}

void VideoGuestbookViewModel::replaceTimer(Scheduler::TaskId id) {
  // The countdown, the recording clock and the result timeout share this one slot, so starting one
  // ends the one before.
  c_.scheduler.cancel(timer_);
  timer_ = id;
}

void VideoGuestbookViewModel::cancelTimer() { replaceTimer(0); }

// ----------------------------------------------------------------- the screen

void VideoGuestbookViewModel::viewAppeared() {
  if (c_.defaults.boolValue(enableArduinoPowerKey)) c_.turnVideo();
}

void VideoGuestbookViewModel::viewDisappeared() {
  // Set before followSession, which reads it.
  disappeared_ = true;
  followSession();
  // A join already under way goes on and its message is stored; only the result step is dropped.
  dropTake();
  stopMicAnimation();
  c_.microphone.stop();
}

bool VideoGuestbookViewModel::commitName() {
  if (currentStep_ != VideoGuestbookStep::nameInput || isBlank(guestName_)) return false;
  setStep(VideoGuestbookStep::prep);
  return true;
}

void VideoGuestbookViewModel::editName() {
  if (currentStep_ == VideoGuestbookStep::prep) setStep(VideoGuestbookStep::nameInput);
}

void VideoGuestbookViewModel::prepAppeared() {
  startPreview(config().selectedCameraID, false);
  startMetering(config().audioInputDeviceID);
  if (micBreathScale_ != micBreathPeak) {
    micBreathScale_ = micBreathPeak;
    emit micChanged();
  }
  startMicAnimation();
}

void VideoGuestbookViewModel::prepDisappeared() { stopMicAnimation(); }

void VideoGuestbookViewModel::startPreview(const QString& cameraID, bool forceRestart) {
  c_.preview.startPreview(cameraID, forceRestart);
}

void VideoGuestbookViewModel::startMetering(const QString& deviceID) { c_.startMetering(deviceID); }

void VideoGuestbookViewModel::startMicAnimation() {
  // A second start without a stop would otherwise leave two timers flipping the light against each
  // other.
  c_.scheduler.cancel(micAnimTimer_);
  micAnimTimer_ = c_.scheduler.every(micAnimationInterval, [this, alive = steps_.isAlive()] {
    if (!alive()) return;
    micLightOn_ = !micLightOn_;
    emit micChanged();
  });
}

void VideoGuestbookViewModel::stopMicAnimation() {
  c_.scheduler.cancel(micAnimTimer_);
  micAnimTimer_ = 0;
}

void VideoGuestbookViewModel::startCountdown() {
  if (currentStep_ != VideoGuestbookStep::prep) return;
  setStep(VideoGuestbookStep::countdown);
  // Held until stopRecording or dropTake resets it, so it spans the countdown and the take.
  busy_.emplace();
  set(countdownValue_, int(std::clamp<qint64>(config().livredorCountdown, INT_MIN, INT_MAX)));
  replaceTimer(c_.scheduler.every(1s, steps_.guard<>([this] { countdownTick(); })));
}

void VideoGuestbookViewModel::countdownTick() {
  // From 3, the first two ticks show 2 and 1, and the third sets 0 and starts the take. A setting
  // of 1, zero or less starts it on the first tick.
  if (countdownValue_ < 2) {
    set(countdownValue_, 0);
    cancelTimer();
    startRecording();
    return;
  }
  set(countdownValue_, countdownValue_ - 1);
}

void VideoGuestbookViewModel::cancelRecording() {
  // Comes first, so that completions caused by the stops below are already out of date and delete
  // their files. It stops the video recorder only, hence the separate microphone calls.
  dropTake();
  c_.microphone.stopRecording();
  c_.microphone.stop();
  c_.preview.stopPreview();
  setGuestName(QString());
  setStep(VideoGuestbookStep::nameInput);
}

void VideoGuestbookViewModel::stopRecording() {
  // The regular end of a take. Unlike dropTake it does not advance steps_, so both completions
  // still count and lead to the join.
  cancelTimer();
  busy_.reset();
  if (!takeRunning_) return;
  // Cleared before the recorder is stopped, so a completion arriving during that call does not end
  // the take again in videoFinished.
  takeRunning_ = false;
  activeVideoRecorder().stopRecording();
  c_.microphone.stopRecording();
}

void VideoGuestbookViewModel::resetAndGoHome() {
  dropTake();
  setGuestName(QString());
  setStep(VideoGuestbookStep::nameInput);
  c_.microphone.stop();
  c_.navigateHome();
}

// Nothing still pending from this visit may act; a running take ends unstored
// (its completion is dropped with the generation and removes its file).
void VideoGuestbookViewModel::dropTake() {
  cancelTimer();
  c_.scheduler.cancel(audioWait_);
  audioWait_ = 0;
  // Must precede the recorder's stop: a completion arriving during that call would otherwise pass
  // as current and store the abandoned take.
  steps_.advance();
  busy_.reset();
  if (takeRunning_) {
    takeRunning_ = false;
    activeVideoRecorder().stopRecording();
  }
}

// ------------------------------------------------------------------- the take

void VideoGuestbookViewModel::startRecording() {
  setStep(VideoGuestbookStep::recording);
  set(borderBlink_, true);
  recordingURL_ = QDir::tempPath() + u'/' + VideoGuestbookDelivery::recordingFileName(guestName_, c_.uuids.next());
  set(recordingTimeRemaining_, recordingSeconds);
  set(recordedVideoURL_, QString());
  set(recordedAudioURL_, QString());
  set(didFinishVideoRecording_, false);
  set(didFinishAudioRecording_, false);
  joinStarted_ = false;
  // While this is set, a video completion means that the recorder ended by itself, as
  // stopRecording clears it first.
  takeRunning_ = true;

  const auto current = steps_.isCurrent();
  activeVideoRecorder().startRecording(
      recordingURL_, [this, current](const QString& file, const std::optional<RecordingError>& error) {
        if (current())
          videoFinished(file, error);
        else if (!file.isEmpty())
          QFile::remove(file);
      });
  // The discard function is copied into the callback, because an outdated one must remove its file
  // without reaching through this.
  c_.microphone.startRecording(config().audioInputDeviceID,
                               [this, current, discard = c_.microphone.discardTemporaryFile](
                                   const QString& file, const std::optional<RecordingError>& error) {
                                 if (current())
                                   audioFinished(file, error);
                                 else if (!file.isEmpty())
                                   discard(file);
                               });
  replaceTimer(c_.scheduler.every(1s, steps_.guard<>([this] { recordingTick(); })));
}

void VideoGuestbookViewModel::recordingTick() {
  // A start of n seconds lasts n ticks: the last one finds 1 and stops the take, so the clock does
  // not show 00:00.
  if (recordingTimeRemaining_ > 1)
    set(recordingTimeRemaining_, recordingTimeRemaining_ - 1);
  else
    stopRecording();
}

void VideoGuestbookViewModel::videoFinished(const QString& file, const std::optional<RecordingError>& error) {
  // A recorder that gave up by itself has ended the take: the sound ends with it.
  if (takeRunning_) stopRecording();
  // Without a picture there is no message, so this ends in the error step, whereas missing sound
  // does not. A file that came with an error is deleted.
  if (error || file.isEmpty()) {
    if (!file.isEmpty()) QFile::remove(file);
    const QString reason = error ? error->localizedDescription : Lumora::tr("Aucune vidéo n'a été reçue.");
    triggerError(Lumora::tr("Erreur vidéo : ") + reason);
    return;
  }
  set(recordedVideoURL_, file);
  set(didFinishVideoRecording_, true);
  tryMuxing();
}

void VideoGuestbookViewModel::audioFinished(const QString& file, const std::optional<RecordingError>& error) {
  // An error still counts as the sound having finished, so the picture is not held up. The path
  // may then be empty.
  if (error) logLine(QStringLiteral("⚠️ Erreur audio (non bloquante) : ") + error->localizedDescription);
  // The join has already gone on without this take.
  if (didFinishAudioRecording_) {
    if (!file.isEmpty()) c_.microphone.discardTemporaryFile(file);
    return;
  }
  set(recordedAudioURL_, file);
  set(didFinishAudioRecording_, true);
  tryMuxing();
}

void VideoGuestbookViewModel::tryMuxing() {
  // Both completions and the grace timer come through here. joinStarted_ lets a single join
  // through per take.
  if (!didFinishVideoRecording_ || recordedVideoURL_.isEmpty() || joinStarted_) return;
  if (!didFinishAudioRecording_) {
    // A wait already running is kept, so a further call does not extend the grace period.
    if (!audioWait_)
      audioWait_ = c_.scheduler.after(VideoViewModel::audioGracePeriod, steps_.guard<>([this] {
                                        // Giving up sets the finished flag with an empty path. A
                                        // sound file that comes later meets that flag in
                                        // audioFinished and is discarded.
                                        audioWait_ = 0;
                                        logLine(QStringLiteral("⚠️ Le son n'est pas arrivé : vidéo gardée sans son"));
                                        set(recordedAudioURL_, QString());
                                        set(didFinishAudioRecording_, true);
                                        tryMuxing();
                                      }));
    return;
  }
  c_.scheduler.cancel(audioWait_);
  audioWait_ = 0;
  joinStarted_ = true;
  setStep(VideoGuestbookStep::processing);
  logLine(QStringLiteral("🎬 Fusion de l'audio et de la vidéo en cours..."));

  // Copied because the callbacks below may run after a new take has changed the members, or after
  // this object is gone.
  const QString recording = recordedVideoURL_;
  const QString audio = recordedAudioURL_;
  const VideoGuestbookDelivery::Services services{c_.settings, c_.cloudSync, c_.reportGuestbookCapture,
                                                  c_.picturesFolder};
  // From here on the message is stored whether or not the screen is still there.
  const auto shown = [self = QPointer<VideoGuestbookViewModel>(this), current = steps_.isCurrent()](
                         const QString& stored) {
    // The pointer covers a deleted model, the step check a visit that was cancelled or left. In
    // both cases the message is stored without a result step.
    if (self && current()) self->showResult(stored);
  };
  c_.microphone.mux(recording, audio,
                    [services, recording, audio, name = guestName_, shown,
                     discard = c_.microphone.discardTemporaryFile](const QString& muxed,
                                                                    const std::optional<RecordingError>&) {
                      QString clip = recording;
                      if (!muxed.isEmpty() && muxed != recording) {
                        // The recording is removed first because QFile::rename does not replace an
                        // existing file. On success the joined clip carries on under the
                        // recording's name.
                        QFile::remove(recording);
                        // Without the move the joined file is the only copy left.
                        if (!QFile::rename(muxed, recording)) clip = muxed;
                      }
                      // The take's sound now lives in the clip, or could not be joined.
                      if (!audio.isEmpty()) discard(audio);
                      VideoGuestbookDelivery::processAndSaveVideo(services, clip, name, shown);
                    });
}

void VideoGuestbookViewModel::showResult(const QString& stored) {
  set(finalVideoURL_, stored);
  setStep(VideoGuestbookStep::result);
  replaceTimer(c_.scheduler.after(resultTimeout, steps_.guard<>([this] {
                                    // The task has fired, so its id is forgotten before
                                    // resetAndGoHome cancels the slot.
                                    timer_ = 0;
                                    if (currentStep_ == VideoGuestbookStep::result) resetAndGoHome();
                                  })));
}

void VideoGuestbookViewModel::triggerError(const QString& message) {
  // Advancing the steps leaves a sound still on its way to be discarded by its own callback. One
  // that has already arrived is discarded below.
  dropTake();
  if (!recordedAudioURL_.isEmpty()) c_.microphone.discardTemporaryFile(recordedAudioURL_);
  set(recordedAudioURL_, QString());
  c_.microphone.stop();
  c_.preview.stopPreview();
  set(errorMessage_, message);
  setStep(VideoGuestbookStep::error);
}

}  // namespace lumora

#include "moc_VideoGuestbookViewModel.cpp"
