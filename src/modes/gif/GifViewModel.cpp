/*
 * Drives one visit of the GIF screen from template choice through capture and assembly to the
 * result. leadIn_ counts down and calls triggerFlashAndCapture; the still comes back from the
 * webcam or the Canon body, is rotated and filtered on imageQueue_, and storeShot asks for the
 * next shot or starts the frames. Delayed and background work goes through steps_, so
 * dropPendingSteps can cut off what an abandoned session left running. Changes are announced by
 * stateChanged, which also updates session_. Once the file is written, result_ holds the popups
 * and the idle countdown, whose expiry leads home.
 */
#include "modes/gif/GifViewModel.h"

#include "core/Localization.h"
#include "settings/HardwareControllerKeys.h"
#include "devices/canon/CameraNotifications.h"
#include "modes/gif/AnimationResultMedia.h"
#include "photo/DesignPresentation.h"
#include "photo/PhotoFilters.h"
#include "photo/ShotOrientation.h"

#include <algorithm>

namespace lumora {

using namespace std::chrono_literals;

namespace {

constexpr auto canonSource = QLatin1String("canon");

QString cameraLostMessage() {
  return Lumora::tr("L'appareil photo s'est déconnecté et n'a pas pu être relancé automatiquement.");
}
QString gifFailedMessage() {
  return Lumora::tr("Erreur lors de la création du fichier GIF.");
}

// A template without photo slotTotal still takes its shots into one slot.
int slotCount(const PrintDesign& design) { return std::max(1, design.numberOfShots()); }

}  // namespace

GifViewModel::GifViewModel(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      c_(std::move(collaborators)),
      leadIn_(c_.scheduler, steps_, 4,
              {[this] { emit stateChanged(); }, [this] { return currentStep_ == GifStep::activeCapture; },
               [this] { return config().firstPhotoCountdown; }, [this] { return config().nextPhotoCountdown; },
               [this] { triggerFlashAndCapture(); }}),
      result_(c_.scheduler, resultTimeoutSeconds,
              {[this] { emit stateChanged(); }, [this] { resetAndGoHome(); },
               [this] { return sharing_.stateOf(savedLocalURL_) == MediaSharing::State::uploading; }}) {
  connect(&c_.camera, &CanonCameraManager::lastCapturedPhotoChanged, this, &GifViewModel::onCanonPhoto);
  connect(&c_.camera, &CanonCameraManager::isTakingPhotoChanged, this, &GifViewModel::stateChanged);
  connect(&sharing_, &MediaSharing::changed, this, [this] {
    result_.followSending();
    emit stateChanged();
  });
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &GifViewModel::stateChanged);
  // Emitting stateChanged is enough to keep session_ in step with currentStep_; the code that
  // moves the step doesn't call followSession itself.
  connect(this, &GifViewModel::stateChanged, this, &GifViewModel::followSession);
  repairObserver_ = c_.notifications.addObserver(CameraNotification::cameraRepairFailed, this,
                                                 [this](const QVariantMap&) { cameraRepairFailed(); });
}

GifViewModel::~GifViewModel() {
  steps_.stop();
  c_.notifications.removeObserver(repairObserver_);
  dropPendingSteps();
  cancelIdleTimer();
}

template <class T>
void GifViewModel::set(T& field, const T& value) {
  // An unchanged value emits nothing, so a field can be set freely without waking the bindings;
  // code that needs a signal regardless emits it itself.
  if (field == value) return;
  field = value;
  emit stateChanged();
}

void GifViewModel::followSession() {
  session_.follow(!sessionLeft_ && (currentStep_ == GifStep::activeCapture || currentStep_ == GifStep::processing ||
                                    currentStep_ == GifStep::result));
}

// Reports the session as over while currentStep_ may still say result. sessionLeft_ keeps later
// stateChanged emissions from taking it up again, until startCaptureSequence clears it. No signal
// is emitted for the flag, hence the direct call.
void GifViewModel::leaveSession() {
  sessionLeft_ = true;
  followSession();
}

void GifViewModel::setSelectedDesignID(const QString& id) { set(selectedDesignID_, id); }

void GifViewModel::later(Duration delay, std::function<void()> task) {
  c_.scheduler.after(delay, steps_.guard<>(std::move(task)));
}

void GifViewModel::invalidateCaptureTimers() {
  leadIn_.stop();
  c_.scheduler.cancel(securityTimeout_);
  securityTimeout_ = 0;
}

// Cuts off the countdown, the Canon timeout and the steps guarded so far: after advance, callbacks
// made earlier by steps_.guard no longer run. Clearing awaitingCanonShot_ makes onCanonPhoto
// ignore a still that arrives late, as that signal isn't guarded.
void GifViewModel::dropPendingSteps() {
  invalidateCaptureTimers();
  awaitingCanonShot_ = false;
  steps_.advance();
}

std::optional<PrintDesign> GifViewModel::selectedDesign() const {
  // An empty id means no choice, even if a template were stored without an id. Of templates
  // sharing an id, the first is found.
  if (selectedDesignID_.isEmpty()) return std::nullopt;
  for (const PrintDesign& design : config().designs)
    if (design.id == selectedDesignID_) return design;
  return std::nullopt;
}

bool GifViewModel::isCanonPath() const { return config().photoSource == canonSource; }

// ------------------------------------------------------ template and filter choice

void GifViewModel::applyDefaultSelection() {
  // A choice already made stays. With no enabled template the id remains empty, and
  // startCaptureSequence then finds no design to start with.
  if (!selectedDesignID_.isEmpty()) return;
  for (const PrintDesign& design : config().designs)
    if (design.isEnabled) return setSelectedDesignID(design.id);
}

void GifViewModel::startFromTemplate() {
  if (!config().enablePreCaptureFilterSelection || config().isCaptureBlackAndWhite)
    startCaptureSequence();
  else
    set(currentStep_, GifStep::filterSelection);
}

void GifViewModel::expandGridDesign(const QString& designID) { set(expandedGridDesignID_, designID); }

void GifViewModel::closeExpandedGrid() { set(expandedGridDesignID_, QString()); }

void GifViewModel::chooseFilter(PhotoFilterType filter) {
  set(selectedFilter_, filter);
  c_.settings.setLivePreviewFilter(filter);
}

void GifViewModel::chooseFilterAt(int index) {
  if (const std::optional<PhotoFilterType> filter = filterAt(index)) chooseFilter(*filter);
}

void GifViewModel::filterBack() {
  c_.settings.setLivePreviewFilter(PhotoFilterType::normal);
  set(currentStep_, GifStep::templateSelection);
}

// ------------------------------------------------------------- capture sequence

void GifViewModel::startCaptureSequence() {
  if (isCanonPath() && !c_.camera.cameraConnected()) {
    triggerError(Lumora::tr("Canon non détecté."));
    return;
  }
  const std::optional<PrintDesign> design = selectedDesign();
  if (!design) return;
  // A new session: steps left over from an earlier one must not act on it.
  dropPendingSteps();
  cancelIdleTimer();
  sessionLeft_ = false;
  const int slotTotal = slotCount(*design);
  setCapturedPhotos({});
  set(currentStep_, GifStep::activeCapture);
  emit stateChanged();
  // One shot per slot, but a single slot takes two so that the GIF has two frames: 1 slot gives 2
  // shots, 4 slots give 4. currentStep_ is set first because leadIn_ checks it through its hook.
  leadIn_.start(slotTotal == 1 ? 2 : slotTotal);
}

void GifViewModel::triggerFlashAndCapture() {
  if (config().enableScreenFlash) set(showFlash_, true);
  // The flash flag gets 150 ms before the shutter, so the screen can draw it; fireShutter lowers
  // it again. The delay applies with the flash turned off too.
  later(150ms, [this] { fireShutter(); });
}

void GifViewModel::fireShutter() {
  set(showFlash_, false);
  if (!isCanonPath()) {
    // A still that comes back after the session moved on belongs to no session.
    c_.captureWebcamStill(steps_.guard<const QImage&>([this](const QImage& image) {
      if (image.isNull())
        triggerError(Lumora::tr("Erreur Webcam."));
      else
        handlePhotoReceived(image);
    }));
    return;
  }
  c_.scheduler.cancel(securityTimeout_);
  securityTimeout_ = c_.scheduler.after(securityTimeoutDelay, steps_.guard<>([this] { securityTimeoutFired(); }));
  // Raised before takePhoto, so a still delivered during that call would already be accepted. The
  // timeout is armed first for the same reason: handlePhotoReceived must find it to cancel it.
  awaitingCanonShot_ = true;
  c_.camera.takePhoto();
}

void GifViewModel::onCanonPhoto() {
  const QImage image = c_.camera.lastCapturedPhoto();
  if (image.isNull() || currentStep_ != GifStep::activeCapture || !awaitingCanonShot_) return;
  // Lowered before the still is handled: one takePhoto gives one shot, and a second signal for it
  // stops at the check above.
  awaitingCanonShot_ = false;
  handlePhotoReceived(image);
}

// Whatever the body did meanwhile (busy, refused, its own watchdog), no still
// came within 12 s: the guest is told instead of waiting on a zero.
void GifViewModel::securityTimeoutFired() {
  securityTimeout_ = 0;
  if (awaitingCanonShot_) triggerError(Lumora::tr("La capture a pris trop de temps."));
}

void GifViewModel::handlePhotoReceived(const QImage& image) {
  c_.scheduler.cancel(securityTimeout_);
  securityTimeout_ = 0;
  leadIn_.leaveSlot();

  // Everything the background work needs is read here, on the main thread.
  const EventConfig& event = config();
  ShotOrientation wanted{event.isPortrait, event.isCameraInverted};
  if (const std::optional<PrintDesign> design = selectedDesign()) {
    // Wraps the 1-based shot number onto the template's slots. With 1 slot, shot 2 gives (2 - 1) %
    // 1 + 1 = 1; with 3 slots, shot 3 gives (3 - 1) % 3 + 1 = 3.
    const int slot = (leadIn_.currentShotIndex() - 1) % slotCount(*design) + 1;
    if (const std::optional<CanvasElement> element = findPhotoSlot(*design, slot))
      wanted = slotOrientation(*element, event.isCameraInverted);
  }
  const QString source = event.photoSource;
  const bool blackAndWhite = event.isCaptureBlackAndWhite;
  const PhotoFilterType filter = selectedFilter_;
  const QString eventName = c_.settings.activeEvent().safeFolderName();
  // A plain pointer, so that the job below copies locals and doesn't read members of this object
  // from the other thread.
  PrintManager* printManager = &c_.printManager;

  // Guarded here, on the main thread, and run there again through toMain: a shot whose session was
  // dropped during the filtering is discarded.
  auto store = steps_.guard<const QImage&>([this](const QImage& shot) { storeShot(shot); });
  imageQueue_.async([=] {
    // GIF shots are never mirrored.
    const QImage rotated = rotateImageToMatchOrientation(image, wanted, source, false);
    // Saved before the filters, so the original keeps its colours. Black and white then wins over
    // a chosen filter.
    printManager->saveOriginalPhoto(rotated, eventName);
    QImage shot = rotated;
    if (blackAndWhite)
      shot = applyBlackAndWhiteFilter(rotated);
    else if (filter != PhotoFilterType::normal)
      shot = applyPhotoFilter(filter, rotated);
    SerialQueue::toMain([store, shot] { store(shot); });
  });
}

void GifViewModel::storeShot(const QImage& shot) {
  setCapturedPhotos(capturedPhotos_ + QList<QImage>{shot});
  const bool more = leadIn_.hasMoreShots();
  later(800ms, [this, more] {
    if (currentStep_ != GifStep::activeCapture) return;
    if (!more)
      finalizeGif();
    else if (isCanonPath())
      checkCameraAndProceed(false);
    else
      leadIn_.prepareNextShot();
  });
}

void GifViewModel::setCapturedPhotos(const QList<QImage>& photos) {
  capturedPhotos_ = photos;
  capturedPhotoList_.setPictures(photos);
  emit stateChanged();
}

void GifViewModel::triggerError(const QString& message) {
  // Dropped first, so no countdown, timeout or returning shot can act on the error screen. The
  // step changes last, when the message is already in place.
  dropPendingSteps();
  cancelIdleTimer();
  set(isRecoveringCamera_, false);
  set(showFlash_, false);
  set(errorMessage_, message);
  set(currentStep_, GifStep::error);
}

void GifViewModel::cancelCaptureSequence() {
  dropPendingSteps();
  setCapturedPhotos({});
  c_.settings.setLivePreviewFilter(PhotoFilterType::normal);
  set(isRecoveringCamera_, false);
  set(showFlash_, false);
  leadIn_.reset();
  set(currentStep_, GifStep::templateSelection);
  emit stateChanged();
}

// Also where an expired result countdown ends. The session is left first, as the emits below would
// otherwise report it again while currentStep_ is still result. Navigation comes last, after the
// state is cleared.
void GifViewModel::resetAndGoHome() {
  leaveSession();
  dropPendingSteps();
  result_.leave();
  setCapturedPhotos({});
  set(savedLocalURL_, QString());
  c_.settings.setLivePreviewFilter(PhotoFilterType::normal);
  set(showCameraRepairFailedAlert_, false);
  emit stateChanged();
  c_.navigateHome();
}

// The screen is already going, so unlike resetAndGoHome this doesn't navigate; it stops what is
// pending and releases the pictures.
void GifViewModel::viewDisappeared() {
  leaveSession();
  dropPendingSteps();
  cancelIdleTimer();
  setCapturedPhotos({});
  finalGeneratedFrames_.clear();
}

void GifViewModel::dismissCameraRepairFailedAlert() {
  set(showCameraRepairFailedAlert_, false);
  resetAndGoHome();
}

// ------------------------------------------------------------------ camera check

// Stages, from the call: 1.5 s wait, software reconnect, verdict at 4 s; on
// booths with the power microcontroller, a power cycle and a last detection,
// verdict at 15 s. Each stage is a step of this session: a cancel drops it.
void GifViewModel::checkCameraAndProceed(bool isFirstShot) {
  // A connected, idle body skips the stages. A connected one that is still taking a photo waits
  // the 1.5 s; after that the connection alone decides.
  if (c_.camera.cameraConnected() && !c_.camera.isTakingPhoto()) return finishRecovery(true, isFirstShot);
  set(isRecoveringCamera_, true);
  set(recoveryMessage_, Lumora::tr("Vérification de la connexion..."));
  later(1500ms, [this, isFirstShot] { recoveryAfterSoftwareWait(isFirstShot); });
}

void GifViewModel::recoveryAfterSoftwareWait(bool isFirstShot) {
  if (c_.camera.cameraConnected()) return finishRecovery(true, isFirstShot);
  set(recoveryMessage_, Lumora::tr("Connexion logicielle en cours..."));
  c_.camera.detectCamera();
  later(2500ms, [this, isFirstShot] { recoveryAfterDetection(isFirstShot); });
}

void GifViewModel::recoveryAfterDetection(bool isFirstShot) {
  if (c_.camera.cameraConnected()) return finishRecovery(true, isFirstShot);
  if (!c_.defaults.boolValue(enableArduinoPowerKey)) {
    finishRecovery(false, isFirstShot);
    triggerError(cameraLostMessage());
    return;
  }
  set(recoveryMessage_, Lumora::tr("Redémarrage électrique de l'appareil (Arduino)..."));
  c_.restartCameraPower();
  // Counted from the first call: 1.5 + 2.5 = 4 s to get here, 9 s after the power restart, 2 s for
  // the detection, 15 s in total.
  later(9000ms, [this, isFirstShot] {
    if (!c_.camera.cameraConnected()) c_.camera.detectCamera();
    later(2000ms, [this, isFirstShot] { recoveryVerdict(isFirstShot); });
  });
}

void GifViewModel::recoveryVerdict(bool isFirstShot) {
  const bool connected = c_.camera.cameraConnected();
  finishRecovery(connected, isFirstShot);
  if (!connected) triggerError(cameraLostMessage());
}

void GifViewModel::finishRecovery(bool success, bool isFirstShot) {
  set(isRecoveringCamera_, false);
  if (!success) return;
  if (isFirstShot)
    startCaptureSequence();
  else
    leadIn_.prepareNextShot();
}

void GifViewModel::cameraRepairFailed() {
  set(isRecoveringCamera_, false);
  set(showCameraRepairFailedAlert_, true);
}

// --------------------------------------------------------------------- assembly

void GifViewModel::finalizeGif() {
  set(currentStep_, GifStep::processing);
  const std::optional<PrintDesign> design = selectedDesign();
  if (!design) {
    triggerError(gifFailedMessage());
    return;
  }
  // The list is shared because the render callbacks can outlive this call; the frames gather in it
  // from one render to the next.
  generateFrame(0, *design, std::make_shared<QList<QImage>>());
}

// Frame i holds the shots i, i+1, ... in slotTotal 1, 2, ...: the window turns by
// one shot per frame. Renders run one after another.
void GifViewModel::generateFrame(int index, const PrintDesign& design, std::shared_ptr<QList<QImage>> frames) {
  const int count = int(capturedPhotos_.size());
  if (index >= count) {
    createFinalGif(*frames);
    return;
  }
  const int slotTotal = slotCount(design);
  QList<QImage> photos;
  // Three shots A, B, C in three slots give ABC, BCA and CAB; two shots in one slot give A, then
  // B. The modulo wraps past the last shot.
  for (int j = 0; j < slotTotal; ++j) photos.append(capturedPhotos_[(index + j) % count]);
  // The callback holds its own copy of design and a share of the list, so it doesn't depend on the
  // caller's references. It asks for the next frame itself, so a dropped session ends the chain at
  // the current render.
  c_.printManager.processAndPrint(
      design, photos, steps_.guard<const ProcessedDesign&>([this, index, design, frames](const ProcessedDesign& processed) {
        // A frame that did not render is left out; the others still make the GIF.
        if (processed.design && !processed.design->isNull()) frames->append(*processed.design);
        generateFrame(index + 1, design, frames);
      }));
}

void GifViewModel::createFinalGif(const QList<QImage>& frames) {
  if (frames.isEmpty()) {
    triggerError(gifFailedMessage());
    return;
  }
  const double delay = config().gifInterval;
  GalleryManager* gallery = &c_.gallery;
  auto written = steps_.guard<const QString&>([this, frames](const QString& path) { gifWritten(frames, path); });
  imageQueue_.async([=] {
    const QString path = gallery->saveGif(frames, delay);
    SerialQueue::toMain([written, path] { written(path); });
  });
}

void GifViewModel::gifWritten(const QList<QImage>& frames, const QString& path) {
  if (path.isEmpty()) {
    triggerError(gifFailedMessage());
    return;
  }
  // Kept for shareToInstagram, which publishes the frames and not the file.
  finalGeneratedFrames_ = frames;
  set(finalGifURL_, path);
  set(savedLocalURL_, path);
  const BoothEvent& event = c_.settings.activeEvent();
  // Queued under the path just put in savedLocalURL_, by which qrPanel and qrCodeImage later ask
  // for the upload state and the link.
  c_.cloudSync.addToQueue(path, event.id, event.safeFolderName(), QString());
  c_.reportGifCapture(event.safeFolderName());
  set(currentStep_, GifStep::result);
  result_.awaitResultScreen();
}

// ---------------------------------------------------------------- result actions

void GifViewModel::resultScreenDrawn() {
  result_.resultScreenDrawn();
}

void GifViewModel::resetIdleTimer() { result_.resetIdleTimer(); }

void GifViewModel::cancelIdleTimer() { result_.cancelIdleTimer(); }

void GifViewModel::triggerDirectAirDrop() {
  resetIdleTimer();
  if (!c_.airDrop || finalGifURL_.isEmpty()) return;
  c_.airDrop->perform(QImage(finalGifURL_));
}

void GifViewModel::openQRCode() { result_.openQRCode(); }

void GifViewModel::closeQRCode() { result_.closeQRCode(); }

QImage GifViewModel::qrCodeImage() const { return publicLinkQrCode(sharing_, savedLocalURL_); }

QString GifViewModel::qrPanel() const { return MediaSharing::rawValue(sharing_.stateOf(savedLocalURL_)); }

void GifViewModel::openDeleteConfirmation() { result_.openDeleteConfirmation(); }

void GifViewModel::cancelDeleteConfirmation() { result_.cancelDeleteConfirmation(); }

void GifViewModel::deleteCurrentMedia() {
  leaveSession();
  // Stops the countdown before the file goes, since its expiry would navigate home as well.
  // savedLocalURL_ is cleared after forgetSavedMedia has used it.
  result_.mediaDeleted();
  dropPendingSteps();
  forgetSavedMedia(c_.cloudSync, savedLocalURL_, c_.settings.activeEvent().safeFolderName());
  set(savedLocalURL_, QString());
  set(finalGifURL_, QString());
  c_.settings.setLivePreviewFilter(PhotoFilterType::normal);
  c_.navigateHome();
}

// With lead capture on, the question comes first; endLeadSession or the expired countdown then
// runs resetAndGoHome.
void GifViewModel::finish() {
  if (!config().leadCapture.isEnabled) return resetAndGoHome();
  result_.askLeadSessionEnd();
}

// Stays on the screen: back at the template choice followSession reports no session, and
// startCaptureSequence begins a new one. The chosen template is kept, while the filter goes back
// to normal.
void GifViewModel::anotherAnimation() {
  result_.clear();
  // A publication still running belongs to the animation left behind.
  dropPendingSteps();
  setCapturedPhotos({});
  finalGeneratedFrames_.clear();
  set(savedLocalURL_, QString());
  set(selectedFilter_, PhotoFilterType::normal);
  leadIn_.reset();
  set(currentStep_, GifStep::templateSelection);
  emit stateChanged();
}

void GifViewModel::endLeadSession() { resetAndGoHome(); }

// ---------------------------------------------------------------------- Instagram

QString GifViewModel::instagramHandle() const { return instagramHandleOf(config()); }

QString GifViewModel::instagramShareTypeText() const { return instagramShareTypeTextOf(config()); }

void GifViewModel::instagramAction() { result_.instagramAction(); }

void GifViewModel::dismissIGConfirmation() { result_.dismissIGConfirmation(); }

void GifViewModel::shareToInstagram() {
  if (finalGeneratedFrames_.isEmpty() || result_.isSharingToIG()) return;
  const std::optional<InstagramSettings> settings = instagramSettingsOf(config());
  // Nothing was started, but sharingFailed still closes the consent and shows the message.
  if (!settings) return result_.sharingFailed(Lumora::tr("Identifiants Instagram manquants."));
  // Raised before share, so that an outcome reported during the call isn't overwritten by the
  // started state.
  result_.sharingStarted();
  // Bound to this screen: a guest who left takes the animation with them.
  c_.instagram.share(
      finalGeneratedFrames_, config().gifInterval, *settings,
      steps_.isAlive(),
      steps_.guard<std::optional<IGError>>([this](std::optional<IGError> error) { instagramFinished(error); }));
}

void GifViewModel::instagramFinished(const std::optional<IGError>& error) {
  if (error) return result_.sharingFailed(Lumora::tr("Erreur Instagram : ") + error->description);
  result_.sharingSucceeded();
}

void GifViewModel::closeIGSuccessPopup() { result_.closeIGSuccessPopup(); }

void GifViewModel::closeInstagramError() { result_.closeInstagramError(); }

}  // namespace lumora

#include "moc_GifViewModel.cpp"
