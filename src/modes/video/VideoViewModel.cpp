/*
 * Runs one visit of a filmed message as a chain of steps on a scheduler, from the introduction to
 * the result or an error. A take yields two halves through callbacks: the clip goes through a crop
 * on a background queue, the sound comes straight back, and tryFinalizeVideo joins them once both
 * are settled. The joined file is saved to the gallery and queued for upload before the result is
 * shown. Pending work is tied to a step generation, so advancing it makes late callbacks clean up
 * their files instead of changing the visit. State changes happen on the main thread and pass
 * through set(), whose signal also keeps the booth's busy session up to date.
 */
#include "modes/video/VideoViewModel.h"

#include "core/FirstFrameWait.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "modes/video/VideoExportGeometry.h"
#include "photo/QRCode.h"
#include "platform/ffmpeg/ClipCropExporter.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "settings/HardwareControllerKeys.h"

#include <QDir>
#include <QFile>
#include <QMetaEnum>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace lumora {

using namespace std::chrono_literals;

namespace {

// The UUID keeps a late file of a dropped take apart from the files of the next one.
QString temporaryFile(const QString& prefix, UuidSource& uuids) {
  return QDir::tempPath() + u'/' + prefix + uuidText(uuids.next()) + QStringLiteral(".mp4");
}

void removeFile(const QString& path) {
  if (!path.isEmpty()) QFile::remove(path);
}

// Scheduler durations count whole milliseconds, so a 10 s take becomes 10000.
Scheduler::Duration seconds(double value) {
  return Scheduler::Duration(std::llround(value * 1000));
}

}  // namespace

// The entries are matched to the struct's fields by position, so their order must follow the
// declaration. The lambdas keep a reference to the manager, which must outlive every copy of the
// result.
VideoViewModel::Microphone VideoViewModel::Microphone::of(AudioCaptureManager& manager) {
  return {[&manager](const QString& id) { manager.prepareForRecording(id); },
          [&manager](const QString& id, Completion done) { manager.startRecording(id, std::move(done)); },
          [&manager] { manager.stopRecording(); },
          [&manager] { manager.stop(); },
          &AudioCaptureManager::mux,
          [](const QString& file) { AudioCaptureManager::discardTemporaryFile(file); }};
}

VideoViewModel::VideoViewModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {
  // Event settings are read live from AppSettings and not copied, so the screen has to be told to
  // read them again when the active event changes.
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &VideoViewModel::configChanged);
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &VideoViewModel::qrChanged);
  connect(&sharing_, &MediaSharing::changed, this, &VideoViewModel::qrChanged);
  // Every step change made through set() emits stateChanged, so the session follows the step
  // without each transition having to call followSession.
  connect(this, &VideoViewModel::stateChanged, this, &VideoViewModel::followSession);
}

// The step alone is not enough: going home leaves it at the result, so sessionLeft_ releases the
// booth there. The introduction and the error step hold nothing.
void VideoViewModel::followSession() {
  session_.follow(!sessionLeft_ && (currentStep_ == VideoStep::countdown || currentStep_ == VideoStep::recording ||
                                    currentStep_ == VideoStep::processing || currentStep_ == VideoStep::result));
}

// No step changes here and so no signal may come, hence the direct call to followSession.
void VideoViewModel::leaveSession() {
  sessionLeft_ = true;
  followSession();
}

VideoViewModel::~VideoViewModel() {
  // Once gone from the screen, the microphone may already serve the next visit.
  if (!disappeared_) viewDisappeared();
  steps_.stop();
}

// One queue is shared by all visits and created on first use. Reading the result's first picture
// also runs here, so it waits behind a crop still under way.
SerialQueue& VideoViewModel::exportQueue() {
  static SerialQueue queue(QStringLiteral("com.lumora.videoExportQueue"));
  return queue;
}

template <class T>
void VideoViewModel::set(T& field, const T& value) {
  // An unchanged value sends no signal. Code that needs one regardless must make the value differ
  // first, as startRecording does, or emit it itself, as showResult does.
  if (field == value) return;
  field = value;
  emit stateChanged();
}

void VideoViewModel::setSelectedDuration(double seconds) {
  // Not a length at all: the chosen one stays.
  if (std::isnan(seconds)) return;
  set(selectedDuration_, std::clamp(std::round(seconds), minimumDuration, maximumDuration));
}

// The text is the enumerator's own name, so renaming a VideoStep value changes what the screen
// compares against.
QString VideoViewModel::stepName() const {
  return QString::fromLatin1(QMetaEnum::fromType<VideoStep>().valueToKey(int(currentStep_)));
}

QUrl VideoViewModel::finalVideoFileUrl() const {
  return finalVideoURL_.isEmpty() ? QUrl() : QUrl::fromLocalFile(finalVideoURL_);
}

// The task id is not kept: such a step cannot be cancelled alone, only dropped by advancing the
// generation.
void VideoViewModel::later(Duration delay, std::function<void()> task) {
  c_.scheduler.after(delay, steps_.guard<>(std::move(task)));
}

void VideoViewModel::stopTimers() {
  c_.scheduler.cancel(timer_);
  c_.scheduler.cancel(resultTimeout_);
  // Zero means that no timer is pending, which resultScreenDrawn relies on.
  timer_ = resultTimeout_ = 0;
}

void VideoViewModel::dropPendingSteps() {
  stopTimers();
  c_.scheduler.cancel(audioWait_);
  audioWait_ = 0;
  // Guards and isCurrent tests taken before this point now fail, in the recorder, microphone, crop
  // and join callbacks alike. The step that would have switched the border off is dropped too, so
  // the border is reset by hand below.
  steps_.advance();
  busy_.reset();
  set(borderBlink_, false);
}

VideoRecordingSource& VideoViewModel::activeVideoRecorder() {
  return config().canonEvfEnabled ? c_.canonRecorder : c_.webcamRecorder;
}

// ------------------------------------------------------------ intro, countdown

void VideoViewModel::introAppeared() {
  if (c_.defaults.boolValue(enableArduinoPowerKey)) c_.turnVideo();
  const qint64 preset = config().videoDuration;
  // A preset outside 5 to 30 is ignored, not clamped: 20 selects 20 s, while 0 or 45 leaves the
  // current choice.
  if (preset >= minimumDuration && preset <= maximumDuration) set(selectedDuration_, double(preset));
  c_.microphone.prepareForRecording(config().audioInputDeviceID);
}

void VideoViewModel::startCountdown() {
  const qint64 start = config().firstPhotoCountdown;
  // Cleared before the step changes, because followSession runs inside that change and would
  // otherwise not take the session.
  sessionLeft_ = false;
  set(countdownValue_, int(std::clamp<qint64>(start, INT_MIN, INT_MAX)));
  set(currentStep_, VideoStep::countdown);
  busy_.emplace();
  triggerBorderBlink();
  // A repeated start replaces the running count, so two timers never count down together.
  c_.scheduler.cancel(timer_);
  timer_ = c_.scheduler.every(1s, steps_.guard<>([this] { countdownTick(); }));
}

void VideoViewModel::countdownTick() {
  // The last second ends at 0, not at a further tick: from 3 the ticks give 2, 1, then 0 with the
  // take, three seconds in all. A start of 1, 0 or less begins the take at the first tick.
  if (countdownValue_ < 2) {
    set(countdownValue_, 0);
    // The timer repeats, so it must be stopped before the take starts or it would start another
    // one a second later.
    c_.scheduler.cancel(timer_);
    timer_ = 0;
    startRecording();
    return;
  }
  set(countdownValue_, countdownValue_ - 1);
  triggerBorderBlink();
}

void VideoViewModel::triggerBorderBlink() {
  set(borderBlink_, true);
  // Shorter than the one-second tick, so the border goes dark before the next flash.
  later(400ms, [this] { set(borderBlink_, false); });
}

void VideoViewModel::cancelSequence() {
  // The generation moves on before the devices are stopped, so a clip or sound handed back by the
  // stop is deleted, not processed.
  dropPendingSteps();
  activeVideoRecorder().stopRecording();
  c_.microphone.stop();
  set(currentStep_, VideoStep::intro);
  // Prepares the microphone again after the stop above, and applies the event's preset length
  // again if it is valid.
  introAppeared();
}

void VideoViewModel::resetAndGoHome() {
  leaveSession();
  stopTimers();
  set(showQRCode_, false);
  c_.navigateHome();
}

void VideoViewModel::viewDisappeared() {
  leaveSession();
  disappeared_ = true;
  // Comes before the recorder is stopped, for the same reason as in cancelSequence.
  dropPendingSteps();
  if (takeRunning_) {
    takeRunning_ = false;
    activeVideoRecorder().stopRecording();
  }
  c_.microphone.stop();
}

// ------------------------------------------------------------------- the take

void VideoViewModel::startRecording() {
  set(currentStep_, VideoStep::recording);
  const QString raw = temporaryFile(QStringLiteral("temp_video_"), c_.uuids);
  // Set to 0 without a signal so that the change to 1.0 is always announced, even when an earlier
  // take already left it at 1.0.
  recordingProgress_ = 0;
  set(recordingProgress_, 1.0);
  // tryFinalizeVideo decides from these three fields, so nothing of an earlier take may remain in
  // them.
  recordedAudioURL_.reset();
  audioRecordingDone_ = false;
  pendingCroppedURL_.clear();
  takeRunning_ = true;

  const auto current = steps_.isCurrent();
  c_.microphone.startRecording(config().audioInputDeviceID,
                               [this, current, discard = c_.microphone.discardTemporaryFile](
                                   const QString& file, const std::optional<RecordingError>&) {
                                 // The microphone's error is not looked at: an empty file simply
                                 // means a video without sound. The late branch uses only captured
                                 // copies and not the model, whose visit is over.
                                 if (current())
                                   audioFinished(file);
                                 else if (!file.isEmpty())
                                   discard(file);
                               });
  activeVideoRecorder().startRecording(raw, [this, current](const QString& file,
                                                            const std::optional<RecordingError>& error) {
    if (current())
      videoFinished(file, error);
    else
      removeFile(file);
  });
  later(seconds(selectedDuration_), [this] { endTake(); });
}

// Only asks both devices to stop; the files arrive later through the callbacks, and the step stays
// at recording until the clip does.
void VideoViewModel::endTake() {
  takeRunning_ = false;
  busy_.reset();
  activeVideoRecorder().stopRecording();
  c_.microphone.stopRecording();
}

void VideoViewModel::audioFinished(const QString& file) {
  // A take that comes after the join gave up on it, or after an error, has no clip to join.
  if (audioRecordingDone_ || currentStep_ == VideoStep::error) {
    if (!file.isEmpty()) c_.microphone.discardTemporaryFile(file);
    return;
  }
  if (file.isEmpty())
    recordedAudioURL_.reset();
  else
    recordedAudioURL_ = file;
  // Set even without a file: "no sound" is an answer too, and only this flag tells it apart from
  // "not here yet".
  audioRecordingDone_ = true;
  tryFinalizeVideo();
}

void VideoViewModel::videoFinished(const QString& file, const std::optional<RecordingError>& error) {
  // The recorder may finish or fail before endTake, so the take's flags are cleared here as well.
  takeRunning_ = false;
  busy_.reset();
  if (error || file.isEmpty()) {
    // A recorder that ends with neither clip nor error has still made no video.
    removeFile(file);
    const QString reason = error ? error->localizedDescription : Lumora::tr("Aucune vidéo n'a été reçue.");
    triggerError(Lumora::tr("Erreur d'enregistrement : ") + reason);
    return;
  }
  processAndCropVideo(file);
}

void VideoViewModel::processAndCropVideo(const QString& sourceURL) {
  set(currentStep_, VideoStep::processing);
  // The settings are copied on the main thread, so a change of event during the crop cannot reach
  // the queue's work.
  const EventConfig& event = config();
  const double zoom = event.liveViewZoom;
  const bool portrait = event.isPortrait;
  const bool inverted = event.isCameraInverted;
  const QString output = temporaryFile(QStringLiteral("cropped_"), c_.uuids);
  const auto current = steps_.isCurrent();
  exportQueue().async([=, this] {
    const auto failure = media::ClipCropExporter::exportClip(
        sourceURL, [&](QSize size) { return videoMessageGeometry(size, zoom, portrait, inverted); }, output);
    // The raw clip is of no more use whether the crop succeeded or failed.
    QFile::remove(sourceURL);
    QString message;
    if (failure) {
      // The technical detail goes to the log; the guest gets one of the short messages below.
      logLine(QStringLiteral("❌ Recadrage de la vidéo impossible : ") + failure->detail);
      switch (failure->kind) {
        case media::ClipCropExporter::FailureKind::noVideoTrack:
          message = Lumora::tr("Impossible de lire la piste.");
          break;
        case media::ClipCropExporter::FailureKind::cannotStart:
          message = Lumora::tr("Erreur d'initialisation.");
          break;
        case media::ClipCropExporter::FailureKind::failed:
          message = Lumora::tr("Erreur de recadrage.");
          break;
      }
    }
    // The generation is tested back on the main thread, where it is changed. An empty message
    // stands for success.
    SerialQueue::toMain([=, this] {
      if (current())
        cropFinished(output, message);
      else
        QFile::remove(output);
    });
  });
}

void VideoViewModel::cropFinished(const QString& output, const QString& failure) {
  if (!failure.isEmpty()) {
    triggerError(failure);
    return;
  }
  pendingCroppedURL_ = output;
  tryFinalizeVideo();
}

// Called when either half arrives; the later one does the join. Without a cropped clip there is
// nothing to do, so sound that comes first just waits.
void VideoViewModel::tryFinalizeVideo() {
  if (pendingCroppedURL_.isEmpty()) return;
  if (!audioRecordingDone_) {
    // At most one wait runs. If the sound is missing when the crop ends, the clip is joined
    // without it 5 s later; sound arriving at 6 s finds audioRecordingDone_ set and audioFinished
    // discards it.
    if (!audioWait_)
      audioWait_ = c_.scheduler.after(audioGracePeriod, steps_.guard<>([this] {
                                        audioWait_ = 0;
                                        logLine(QStringLiteral("⚠️ Le son n'est pas arrivé : vidéo gardée sans son"));
                                        recordedAudioURL_.reset();
                                        audioRecordingDone_ = true;
                                        tryFinalizeVideo();
                                      }));
    return;
  }
  c_.scheduler.cancel(audioWait_);
  audioWait_ = 0;
  const QString cropped = pendingCroppedURL_;
  // Emptied before the join, so a further call cannot join the same clip twice.
  pendingCroppedURL_.clear();
  const QString audio = recordedAudioURL_.value_or(QString());
  const auto current = steps_.isCurrent();
  c_.microphone.mux(cropped, audio,
                    [this, current, cropped, audio, discard = c_.microphone.discardTemporaryFile](
                        const QString& muxed, const std::optional<RecordingError>&) {
                      if (current()) {
                        muxFinished(muxed, cropped, audio);
                        return;
                      }
                      // Without sound the join hands back the clip itself, which the next line
                      // removes.
                      if (muxed != cropped) discard(muxed);
                      QFile::remove(cropped);
                      if (!audio.isEmpty()) discard(audio);
                    });
}

void VideoViewModel::muxFinished(const QString& muxed, const QString& cropped, const QString& audio) {
  // A failed join costs the sound, not the message: the cropped clip is saved instead.
  const QString clip = muxed.isEmpty() ? cropped : muxed;
  const QString saved = c_.gallery.saveVideo(clip);
  // The joined clip holds the picture and the sound: its parts would only fill the disk.
  if (clip != cropped) QFile::remove(cropped);
  if (!audio.isEmpty()) c_.microphone.discardTemporaryFile(audio);
  if (saved.isEmpty()) {
    triggerError(Lumora::tr("Erreur de sauvegarde."));
    return;
  }

  set(finalVideoURL_, saved);
  // The QR properties depend on the saved path but are notified by qrChanged, which set() does not
  // emit.
  emit qrChanged();
  const BoothEvent& event = c_.settings.activeEvent();
  c_.cloudSync.addToQueue(saved, event.id, event.safeFolderName(), QString());
  c_.reportVideoCapture(event.safeFolderName());
  // The result opens on the message's first picture, read from the file as
  // saved, so the guest sees the message before any playback starts.
  auto shown = steps_.guard<const QImage&>([this](const QImage& frame) { showResult(frame); });
  // Decoding stays off the main thread. If the guest leaves meanwhile, only the result screen is
  // dropped: the video is already saved and queued.
  exportQueue().async([saved, shown] {
    const QImage first = media::MediaProbe::uprightFirstVideoFrame(saved, 1280);
    SerialQueue::toMain([shown, first] { shown(first); });
  });
}

void VideoViewModel::showResult(const QImage& firstFrame) {
  // Stored before the step changes, so the screen finds the picture as soon as the result is
  // announced.
  firstFrame_ = firstFrame;
  set(currentStep_, VideoStep::result);
  emit stateChanged();
  awaitResultScreen();
}

void VideoViewModel::triggerError(const QString& message) {
  // The generation is kept: if the recorder fails early, the pending endTake still stops the
  // microphone, and audioFinished discards what it recorded.
  stopTimers();
  // A take that waited for its clip has nothing left to join.
  if (recordedAudioURL_) c_.microphone.discardTemporaryFile(*recordedAudioURL_);
  recordedAudioURL_.reset();
  set(errorMessage_, message);
  set(currentStep_, VideoStep::error);
}

// ------------------------------------------------------------------ the result

void VideoViewModel::awaitResultScreen() {
  showFullTimeoutBar();
  // An untouched result must not stay on a public booth, drawn or not.
  resultTimeout_ = c_.scheduler.after(firstFrameWait, steps_.guard<>([this] { startResultTimer(); }));
}

void VideoViewModel::resultScreenDrawn() {
  // Zero means the result is no longer being timed, for instance after going home, and a late
  // frame must not start a new count.
  if (resultTimeout_ != 0) startResultTimer();
}

void VideoViewModel::showFullTimeoutBar() {
  c_.scheduler.cancel(resultTimeout_);
  resultTimeout_ = 0;
  set(timeoutBarRunning_, false);
  set(timeoutProgress_, 1.0);
}

void VideoViewModel::startResultTimer() {
  showFullTimeoutBar();
  // The full, still bar is published first; the change to 0 a moment later is what the screen
  // animates. The 30 s count from this call, not from the end of the pause.
  later(100ms, [this] {
    set(timeoutBarRunning_, true);
    set(timeoutProgress_, 0.0);
  });
  resultTimeout_ = c_.scheduler.after(seconds(resultTimeoutSeconds), steps_.guard<>([this] {
                                        resultTimeout_ = 0;
                                        resetAndGoHome();
                                      }));
}

void VideoViewModel::resetResultTimer() { startResultTimer(); }

void VideoViewModel::openQRCode() {
  // A popup does not pause the count; opening or closing one gives the guest the full 30 s again.
  resetResultTimer();
  set(showQRCode_, true);
}

void VideoViewModel::openDeleteConfirmation() {
  resetResultTimer();
  set(showDeleteConfirmation_, true);
}

void VideoViewModel::closePopups() {
  set(showQRCode_, false);
  set(showDeleteConfirmation_, false);
  resetResultTimer();
}

void VideoViewModel::confirmDelete() {
  set(showDeleteConfirmation_, false);
  // The count is not restarted as in closePopups, since the deletion stops it and goes home.
  deleteCurrentMedia();
}

void VideoViewModel::deleteCurrentMedia() {
  leaveSession();
  stopTimers();
  // The path is needed for the file and for the cloud, so it is cleared only afterwards. With
  // nothing saved, the visit still goes home.
  if (!finalVideoURL_.isEmpty()) {
    QFile::remove(finalVideoURL_);
    c_.cloudSync.deleteMedia(finalVideoURL_, c_.settings.activeEvent().safeFolderName());
    // The gallery's list would otherwise still offer the removed file.
    c_.gallery.loadMedias();
  }
  set(finalVideoURL_, QString());
  firstFrame_ = QImage();
  set(showQRCode_, false);
  // The filter belongs to the shared settings, not to the visit, and would otherwise carry over to
  // the next one.
  c_.settings.setLivePreviewFilter(PhotoFilterType::normal);
  c_.navigateHome();
}

QImage VideoViewModel::qrImage() const {
  const QString link = sharing_.linkOf(finalVideoURL_);
  // The image is empty without a saved video, without a link, or when the link cannot be encoded.
  if (finalVideoURL_.isEmpty() || link.isEmpty()) return {};
  return generateQRCode(link).value_or(QImage());
}

QString VideoViewModel::qrPanel() const { return MediaSharing::rawValue(sharing_.stateOf(finalVideoURL_)); }

}  // namespace lumora

#include "moc_VideoViewModel.cpp"
