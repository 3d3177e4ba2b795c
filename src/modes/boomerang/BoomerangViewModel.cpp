/*
 * Runs a visit as a chain of hand-backs: the lead-in counts down and calls startRecording, the
 * recorder's answer leads to the media queue, and its frames come back to storeShot, which either
 * prepares the next shot or starts the assembly. State changes on the main thread; the queue works
 * on copies and posts its results back. Hand-backs are wrapped by steps_, so advancing it cuts the
 * chain wherever it stands. Any state change also re-evaluates whether the booth counts as busy.
 */
#include "modes/boomerang/BoomerangViewModel.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "devices/canon/CameraNotifications.h"
#include "modes/boomerang/BoomerangAnimationRenderer.h"
#include "modes/boomerang/BoomerangClipProcessor.h"
#include "modes/gif/AnimationResultMedia.h"
#include "photo/DesignPresentation.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace lumora {

using namespace std::chrono_literals;

namespace {

constexpr auto canonSource = QLatin1String("canon");

QString assemblyFailedMessage() {
  return Lumora::tr("Erreur lors de l'assemblage final.");
}

// Negative lengths count as zero and fractions of a millisecond are cut off: 2.5 gives 2500 ms.
Scheduler::Duration seconds(double value) { return Scheduler::Duration(qint64(std::max(0.0, value) * 1000)); }

}  // namespace

// leadIn_ takes steps_ while being built, so steps_ must stay declared ahead of it. The callbacks
// read the event's configuration when they are called, so they follow a change of the active
// event.
BoomerangViewModel::BoomerangViewModel(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      c_(std::move(collaborators)),
      leadIn_(c_.scheduler, steps_, 1,
              {[this] { emit stateChanged(); }, [this] { return currentStep_ == BoomerangStep::activeCapture; },
               [this] { return config().firstPhotoCountdown; }, [this] { return config().nextPhotoCountdown; },
               [this] { startRecording(); }}),
      result_(c_.scheduler, resultTimeoutSeconds,
              {[this] { emit stateChanged(); }, [this] { resetAndGoHome(); },
               [this] { return sharing_.stateOf(savedLocalURL_) == MediaSharing::State::uploading; }}) {
  // result_ reads the upload's state through its last callback, so it is told of the change before
  // the screens redraw.
  connect(&sharing_, &MediaSharing::changed, this, [this] {
    result_.followSending();
    emit stateChanged();
  });
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &BoomerangViewModel::stateChanged);
  // Because this runs on every stateChanged, code that moves currentStep_ through set needs no
  // call to followSession of its own.
  connect(this, &BoomerangViewModel::stateChanged, this, &BoomerangViewModel::followSession);
  repairObserver_ = c_.notifications.addObserver(CameraNotification::cameraRepairFailed, this,
                                                 [this](const QVariantMap&) { set(showCameraRepairFailedAlert_, true); });
}

// The notification centre and the recorders are only referenced here and can outlast the model, so
// the observer is removed and a running clip ended before the members go.
BoomerangViewModel::~BoomerangViewModel() {
  steps_.stop();
  c_.notifications.removeObserver(repairObserver_);
  stopRunningClip();
  dropPendingSteps();
  cancelIdleTimer();
}

template <class T>
void BoomerangViewModel::set(T& field, const T& value) {
  // An unchanged value sends no signal. Code that must refresh the screens regardless emits
  // stateChanged itself.
  if (field == value) return;
  field = value;
  emit stateChanged();
}

void BoomerangViewModel::followSession() {
  // sessionLeft_ is needed beside the step: going home leaves currentStep_ as it was, for instance
  // at result, which alone would still count as busy.
  session_.follow(!sessionLeft_ &&
                  (currentStep_ == BoomerangStep::activeCapture || currentStep_ == BoomerangStep::processing ||
                   currentStep_ == BoomerangStep::result));
}

void BoomerangViewModel::leaveSession() {
  sessionLeft_ = true;
  followSession();
}

void BoomerangViewModel::setSelectedDesignID(const QString& id) { set(selectedDesignID_, id); }

void BoomerangViewModel::later(Duration delay, std::function<void()> task) {
  // The guard ties the task to the current generation: once dropPendingSteps has advanced it, the
  // timer may still fire but the task does nothing.
  c_.scheduler.after(delay, steps_.guard<>(std::move(task)));
}

// Work already on the media queue is not interrupted; only its hand-back is dropped. A task there
// keeps its own share of the clip folder, so releasing it here does not pull the file from under
// the reader.
void BoomerangViewModel::dropPendingSteps() {
  leadIn_.stop();
  steps_.advance();
  releaseClipFolder();
}

// However the sequence ends, its folder goes: at once, or when the last clip
// still being recorded or read lets go of it.
void BoomerangViewModel::releaseClipFolder() { clipFolder_.reset(); }

// Its timed stop would be dropped with the sequence: the clip is ended here.
void BoomerangViewModel::stopRunningClip() {
  // The flag is lowered before the recorder is stopped, so the stop timed in startRecording finds
  // nothing left to do.
  if (!clipRunning_) return;
  clipRunning_ = false;
  activeVideoRecorder().stopRecording();
}

// Looked up afresh on each call and returned as a copy. The result is empty when nothing is chosen
// or the chosen template is no longer among the event's designs, so callers must check it.
std::optional<PrintDesign> BoomerangViewModel::selectedDesign() const {
  if (selectedDesignID_.isEmpty()) return std::nullopt;
  for (const PrintDesign& design : config().designs)
    if (design.id == selectedDesignID_) return design;
  return std::nullopt;
}

VideoRecordingSource& BoomerangViewModel::activeVideoRecorder() const {
  return config().canonEvfEnabled ? c_.canonRecorder : c_.webcamRecorder;
}

// ------------------------------------------------------ template and filter choice

void BoomerangViewModel::applyDefaultSelection() {
  // A choice already made is kept; otherwise the first enabled design is taken, and none is
  // selected if all are disabled.
  if (!selectedDesignID_.isEmpty()) return;
  for (const PrintDesign& design : config().designs)
    if (design.isEnabled) return setSelectedDesignID(design.id);
}

void BoomerangViewModel::startFromTemplate() {
  // A black and white event skips the filter step, since the clip processor then applies black and
  // white in place of any chosen filter.
  if (config().enablePreCaptureFilterSelection && !config().isCaptureBlackAndWhite)
    set(currentStep_, BoomerangStep::filterSelection);
  else
    initiateCaptureProcess();
}

void BoomerangViewModel::expandGridDesign(const QString& designID) { set(expandedGridDesignID_, designID); }

void BoomerangViewModel::closeExpandedGrid() { set(expandedGridDesignID_, QString()); }

void BoomerangViewModel::chooseFilter(PhotoFilterType filter) {
  set(selectedFilter_, filter);
  // The live preview's filter lives in the shared settings and outlasts this model, which is why
  // the ways out of the capture put it back to normal.
  c_.settings.setLivePreviewFilter(filter);
}

void BoomerangViewModel::chooseFilterAt(int index) {
  if (const std::optional<PhotoFilterType> filter = filterAt(index)) chooseFilter(*filter);
}

void BoomerangViewModel::filterBack() {
  c_.settings.setLivePreviewFilter(PhotoFilterType::normal);
  set(currentStep_, BoomerangStep::templateSelection);
}

void BoomerangViewModel::initiateCaptureProcess() {
  if (config().photoSource == canonSource)
    checkCameraAndProceed(true);
  else
    startCaptureSequence();
}

// ------------------------------------------------------------- capture sequence

void BoomerangViewModel::checkCameraAndProceed(bool isFirstShot) {
  // A camera still busy with a photo is treated like a disconnected one: recovery starts and the
  // error screen leads home by itself after cameraErrorHomeDelay, 5 seconds.
  if (c_.camera.cameraConnected() && !c_.camera.isTakingPhoto()) {
    if (isFirstShot)
      startCaptureSequence();
    else
      leadIn_.prepareNextShot();
    return;
  }
  c_.runCameraStuckRecovery();
  triggerError(Lumora::tr("L'appareil photo s'est déconnecté inopinément. L'appareil va redémarrer automatiquement."),
               cameraErrorHomeDelay);
}

void BoomerangViewModel::startCaptureSequence() {
  const std::optional<PrintDesign> design = selectedDesign();
  if (!design) return;
  // A new sequence: steps and clips left over from an earlier one must not act on it.
  dropPendingSteps();
  cancelIdleTimer();
  // Must be lowered before the step changes: set emits stateChanged, and followSession would
  // otherwise still see the session as left.
  sessionLeft_ = false;
  // QTemporaryDir replaces the X's with a unique ending and deletes the folder with its last
  // shared owner. Creation can fail, which startRecording checks before it uses the path.
  clipFolder_ = std::make_shared<QTemporaryDir>(QDir(c_.temporaryFolder).filePath(QStringLiteral("boomerang-XXXXXX")));
  setCapturedBoomerangs({});
  set(currentStep_, BoomerangStep::activeCapture);
  set(isRecordingBoomerang_, false);
  set(isProcessingVideo_, false);
  emit stateChanged();
  // A template that reports no shots still gets one, so the sequence has something to record.
  leadIn_.start(std::max(1, design->numberOfShots()));
}

void BoomerangViewModel::startRecording() {
  if (!clipFolder_) return;
  if (!clipFolder_->isValid()) {
    logLine(QStringLiteral("❌ Dossier temporaire du Boomerang indisponible : ") + clipFolder_->errorString());
    return triggerError(Lumora::tr("Erreur d'enregistrement : ") + clipFolder_->errorString());
  }
  const QString clip =
      QDir(clipFolder_->path()).filePath(QStringLiteral("temp_boomerang_%1.mp4").arg(leadIn_.currentShotIndex()));
  const double duration = double(config().boomerangDuration);
  // The recording panel comes up with an empty bar and this clip's length, then fills.
  set(recordingSeconds_, std::max(0.0, duration));
  set(recordingProgress_, 0.0);
  set(isRecordingBoomerang_, true);
  set(recordingProgress_, 1.0);
  // Each clip gets a new number. If clip 1 ends early and clip 2 is running when the first timer
  // fires, 1 no longer equals clipId_ and clip 2 goes on.
  const quint64 id = ++clipId_;
  clipRunning_ = true;
  // The folder lives as long as its clip may still arrive.
  auto finished = steps_.guard<const QString&, const std::optional<RecordingError>&>(
      [this](const QString& file, const std::optional<RecordingError>& error) { recordingFinished(file, error); });
  // The recorder's callback owns a share of the folder in addition to the guarded hand-back, so
  // the file's place exists until the callback is released, even if the sequence was dropped
  // meanwhile.
  activeVideoRecorder().startRecording(
      clip, [finished, folder = clipFolder_](const QString& file, const std::optional<RecordingError>& error) {
        finished(file, error);
      });
  // Not tied to the sequence: an error leaves the clip running until its end.
  c_.scheduler.after(seconds(duration), [this, alive = steps_.isAlive(), id] {
    // alive() has to come first: the checks after it read members, which exist only as long as the
    // model does.
    if (!alive() || id != clipId_ || !clipRunning_) return;
    clipRunning_ = false;
    activeVideoRecorder().stopRecording();
  });
}

void BoomerangViewModel::recordingFinished(const QString& file, const std::optional<RecordingError>& error) {
  // Lowered on success and failure alike, so a clip that ended by itself is not stopped again by
  // its timer.
  clipRunning_ = false;
  if (error) {
    triggerError(Lumora::tr("Erreur d'enregistrement : ") + error->localizedDescription);
    return;
  }
  // A recorder that hands back nothing at all must not leave the guest waiting.
  if (file.isEmpty()) {
    triggerError(Lumora::tr("Erreur d'enregistrement : ") + Lumora::tr("aucune vidéo reçue."));
    return;
  }
  processCurrentVideo(file);
}

void BoomerangViewModel::processCurrentVideo(const QString& videoURL) {
  set(isRecordingBoomerang_, false);
  set(isProcessingVideo_, true);
  leadIn_.leaveSlot();

  // Everything the worker needs is read here, on the main thread.
  const EventConfig& event = config();
  const std::optional<PrintDesign> design = selectedDesign();
  BoomerangClipProcessor::Settings settings;
  settings.maxSeconds = double(event.boomerangDuration);
  settings.orientation = BoomerangClipProcessor::shotOrientation(design, leadIn_.currentShotIndex(), event);
  // Frames made at the slot's own size need no second scaling in the final animation. Without a
  // design the size stays invalid and the processor keeps its plain 3:2 cut.
  if (design) settings.frameSize = BoomerangAnimationRenderer::shotFrameSize(*design, leadIn_.currentShotIndex());
  settings.zoom = event.liveViewZoom;
  settings.blackAndWhite = event.isCaptureBlackAndWhite;
  settings.filter = selectedFilter_;

  // The guard is made before the work is queued, so it belongs to the sequence that recorded the
  // clip. If that sequence ends while the clip is being read, the frames are discarded on arrival.
  auto store = steps_.guard<const QList<QImage>&>(
      [this, videoURL](const QList<QImage>& sequence) { storeShot(sequence, videoURL); });
  mediaQueue_.async([store, videoURL, settings, folder = clipFolder_] {
    const QList<QImage> sequence = BoomerangClipProcessor::process(videoURL, settings);
    // The result goes back through the main thread because storeShot changes members and emits
    // signals that the screens read.
    SerialQueue::toMain([store, sequence] { store(sequence); });
  });
}

void BoomerangViewModel::setCapturedBoomerangs(const QList<QList<QImage>>& shots) {
  // The two lists can differ in length: a shot without frames still counts in capturedShotCount
  // but adds no picture. Two shots of which one is empty give a count of 2 and one picture.
  capturedBoomerangs_ = shots;
  QList<QImage> firstFrames;
  for (const QList<QImage>& shot : shots)
    if (!shot.isEmpty()) firstFrames.append(shot.first());
  capturedPhotoList_.setPictures(firstFrames);
  emit stateChanged();
}

void BoomerangViewModel::storeShot(const QList<QImage>& sequence, const QString& clip) {
  set(isProcessingVideo_, false);
  // An empty sequence is stored too. It keeps later shots at their own positions and is reported
  // when the assembly begins, not here.
  setCapturedBoomerangs(capturedBoomerangs_ + QList<QList<QImage>>{sequence});
  QFile::remove(clip);
  const bool more = leadIn_.hasMoreShots();
  // The pause leaves the finished shot on screen for a moment. Being a guarded step, it is dropped
  // by a cancel or an error in between.
  later(800ms, [this, more] {
    if (currentStep_ != BoomerangStep::activeCapture) return;
    if (more)
      leadIn_.prepareNextShot();
    else
      generateFinalMultiAnimation();
  });
}

void BoomerangViewModel::triggerError(const QString& message, std::optional<Duration> autoDismissDelay) {
  // Dropping comes first: the automatic return below is itself a guarded step and would be
  // discarded if the generation advanced after it was scheduled.
  dropPendingSteps();
  cancelIdleTimer();
  set(errorMessage_, message);
  set(currentStep_, BoomerangStep::error);
  if (autoDismissDelay)
    later(*autoDismissDelay, [this] {
      // The guest may have left the error screen by another way before the delay ends, and must
      // not be sent home then.
      if (currentStep_ == BoomerangStep::error) resetAndGoHome();
    });
}

void BoomerangViewModel::cancelSequence() {
  dropPendingSteps();
  cancelIdleTimer();
  clipRunning_ = false;
  // Asked of the recorder whatever clipRunning_ said, unlike stopRunningClip, which does nothing
  // when no clip is marked as running.
  activeVideoRecorder().stopRecording();
  setCapturedBoomerangs({});
  c_.settings.setLivePreviewFilter(PhotoFilterType::normal);
  leadIn_.reset();
  set(currentStep_, BoomerangStep::templateSelection);
  set(isRecordingBoomerang_, false);
  set(isProcessingVideo_, false);
  emit stateChanged();
}

void BoomerangViewModel::resetAndGoHome() {
  // Comes before the resets because several of them emit stateChanged while currentStep_ may still
  // be a busy step; with the session marked as left, none of them makes the booth busy again.
  leaveSession();
  stopRunningClip();
  dropPendingSteps();
  result_.leave();
  setCapturedBoomerangs({});
  set(savedLocalURL_, QString());
  c_.settings.setLivePreviewFilter(PhotoFilterType::normal);
  set(showCameraRepairFailedAlert_, false);
  emit stateChanged();
  c_.navigateHome();
}

// Clears the visit without navigating, since the screen is already gone. The frames are released
// here because the model can stay in memory for some time afterwards.
void BoomerangViewModel::viewDisappeared() {
  leaveSession();
  stopRunningClip();
  dropPendingSteps();
  cancelIdleTimer();
  setCapturedBoomerangs({});
  finalGeneratedFrames_.clear();
}

void BoomerangViewModel::dismissCameraRepairFailedAlert() {
  set(showCameraRepairFailedAlert_, false);
  resetAndGoHome();
}

// --------------------------------------------------------------------- assembly

void BoomerangViewModel::generateFinalMultiAnimation() {
  // Every clip has been read into its frames.
  releaseClipFolder();
  set(currentStep_, BoomerangStep::processing);
  const std::optional<PrintDesign> design = selectedDesign();
  // The template went away during the capture: say so rather than spin forever.
  if (!design) return triggerError(assemblyFailedMessage());
  const QList<QList<QImage>> shots = capturedBoomerangs_;
  // One shot without frames is enough to stop: the animation is only as long as its shortest shot,
  // so it would have no frame at all.
  const bool anyEmpty = std::any_of(shots.begin(), shots.end(), [](const auto& shot) { return shot.isEmpty(); });
  if (shots.isEmpty() || anyEmpty) return triggerError(Lumora::tr("Erreur : Aucune image générée."));
  // The worker gets a pointer to the gallery and copies of the design and shots, so it reads no
  // member of the model from its own thread.
  GalleryManager* gallery = &c_.gallery;
  auto saved = steps_.guard<const QList<QImage>&, const QString&>(
      [this](const QList<QImage>& frames, const QString& path) { animationSaved(frames, path); });
  mediaQueue_.async([saved, gallery, design = *design, shots] {
    const QList<QImage> frames = BoomerangAnimationRenderer::composeAnimation(design, shots);
    const QString path = gallery->saveGif(frames, BoomerangAnimationRenderer::frameDelay);
    SerialQueue::toMain([saved, frames, path] { saved(frames, path); });
  });
}

void BoomerangViewModel::animationSaved(const QList<QImage>& frames, const QString& path) {
  // An empty path is how a failed save shows itself. Nothing has been queued or reported by then,
  // so the error leaves no trace of the animation elsewhere.
  if (path.isEmpty()) return triggerError(assemblyFailedMessage());
  // Kept beside the saved file because sharing to Instagram works from the frames, not from the
  // GIF.
  finalGeneratedFrames_ = frames;
  set(finalGifURL_, path);
  set(savedLocalURL_, path);
  const BoothEvent& event = c_.settings.activeEvent();
  c_.cloudSync.addToQueue(path, event.id, event.safeFolderName(), QString());
  c_.reportBoomerangCapture(event.safeFolderName());
  set(currentStep_, BoomerangStep::result);
  // The idle countdown does not begin yet: it waits for resultScreenDrawn, so a slow first drawing
  // does not cost the guest any time.
  result_.awaitResultScreen();
}

// ---------------------------------------------------------------- result actions

void BoomerangViewModel::resultScreenDrawn() {
  result_.resultScreenDrawn();
}

void BoomerangViewModel::resetIdleTimer() { result_.resetIdleTimer(); }

void BoomerangViewModel::cancelIdleTimer() { result_.cancelIdleTimer(); }

void BoomerangViewModel::triggerDirectAirDrop() {
  // Counts as activity even when nothing can be sent, so the guest gets the full idle time again.
  resetIdleTimer();
  if (c_.airDrop && !finalGifURL_.isEmpty()) c_.airDrop->perform(QImage(finalGifURL_));
}

void BoomerangViewModel::openQRCode() { result_.openQRCode(); }

void BoomerangViewModel::closeQRCode() { result_.closeQRCode(); }

QImage BoomerangViewModel::qrCodeImage() const { return publicLinkQrCode(sharing_, savedLocalURL_); }

QString BoomerangViewModel::qrPanel() const { return MediaSharing::rawValue(sharing_.stateOf(savedLocalURL_)); }

void BoomerangViewModel::openDeleteConfirmation() { result_.openDeleteConfirmation(); }

void BoomerangViewModel::cancelDeleteConfirmation() { result_.cancelDeleteConfirmation(); }

void BoomerangViewModel::deleteCurrentMedia() {
  leaveSession();
  result_.mediaDeleted();
  dropPendingSteps();
  // Needs savedLocalURL_ to find the media, so it must run before the path is cleared below.
  forgetSavedMedia(c_.cloudSync, savedLocalURL_, c_.settings.activeEvent().safeFolderName());
  set(savedLocalURL_, QString());
  set(finalGifURL_, QString());
  c_.settings.setLivePreviewFilter(PhotoFilterType::normal);
  c_.navigateHome();
}

void BoomerangViewModel::finish() {
  // With lead capture on, the guest is first asked whether the session ends; endLeadSession then
  // goes home.
  if (!config().leadCapture.isEnabled) return resetAndGoHome();
  result_.askLeadSessionEnd();
}

void BoomerangViewModel::anotherAnimation() {
  // Returns to the template choice within the same model. The booth stops being busy through the
  // step change, without marking the session as left, so the next capture can follow it again.
  result_.clear();
  // A publication still running belongs to the animation left behind.
  dropPendingSteps();
  setCapturedBoomerangs({});
  finalGeneratedFrames_.clear();
  set(savedLocalURL_, QString());
  set(selectedFilter_, PhotoFilterType::normal);
  leadIn_.reset();
  set(currentStep_, BoomerangStep::templateSelection);
  emit stateChanged();
}

void BoomerangViewModel::endLeadSession() { resetAndGoHome(); }

// ---------------------------------------------------------------------- Instagram

void BoomerangViewModel::instagramAction() { result_.instagramAction(); }

void BoomerangViewModel::dismissIGConfirmation() { result_.dismissIGConfirmation(); }

void BoomerangViewModel::shareToInstagram() {
  // A second tap during a publication does nothing, and neither does a call before an animation
  // exists.
  if (finalGeneratedFrames_.isEmpty() || result_.isSharingToIG()) return;
  const std::optional<InstagramSettings> settings = instagramSettingsOf(config());
  if (!settings) return result_.sharingFailed(Lumora::tr("Identifiants Instagram manquants."));
  // Marked as sharing before the request goes out, so the check above already holds back a further
  // call.
  result_.sharingStarted();
  // The publisher gets two different checks: isAlive tells whether the model still exists, while
  // the guarded callback is also dropped once the guest moves on to another animation.
  c_.instagram.share(
      finalGeneratedFrames_, BoomerangAnimationRenderer::frameDelay, *settings,
      steps_.isAlive(),
      steps_.guard<std::optional<IGError>>([this](std::optional<IGError> error) { instagramFinished(error); }));
}

void BoomerangViewModel::instagramFinished(const std::optional<IGError>& error) {
  if (error) return result_.sharingFailed(Lumora::tr("Erreur Instagram : ") + error->description);
  result_.sharingSucceeded();
}

void BoomerangViewModel::closeIGSuccessPopup() { result_.closeIGSuccessPopup(); }

void BoomerangViewModel::closeInstagramError() { result_.closeInstagramError(); }

}  // namespace lumora

#include "moc_BoomerangViewModel.cpp"
