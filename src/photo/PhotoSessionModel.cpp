/*
 * Runs one guest's photo visit as a chain of steps held in currentStep_: template choice, capture,
 * then result or error. During capture the lead-in counts down and calls the flash, the shutter
 * brings an image from the Canon body or the webcam, imageQueue_ turns and saves it, and
 * storeShot() goes on to the next slot or has the design composed. Delayed steps and hand-backs
 * are wrapped by steps_.guard, so dropPendingSteps() voids those of an abandoned visit by
 * advancing the generation. The result actions share the saved path, the final image and a single
 * idle timer that sends the guest home. Screens follow through stateChanged, which also keeps the
 * booth's busy state up to date.
 */
#include "photo/PhotoSessionModel.h"

#include "core/FirstFrameWait.h"
#include "core/Localization.h"
#include "photo/DesignPresentation.h"
#include "photo/ImageFiles.h"
#include "photo/PhotoFilters.h"
#include "photo/QRCode.h"
#include "settings/LocalizedRawValue.h"

#include <QFile>


namespace lumora {

using namespace std::chrono_literals;

namespace {

constexpr auto canonSource = QLatin1String("canon");

QString cameraRestartMessage() {
  return Lumora::tr("Oops... Quelque chose ne s'est pas bien déroulé.\nRedémarrage de l'appareil photo en cours...");
}

}  // namespace

// c_ is declared ahead of sharing_, sending_ and leadIn_ in the class because they are built from
// it. The countdown lengths are handed over as callbacks, so they are read from the active event
// when the lead-in asks, not fixed here.
PhotoSessionModel::PhotoSessionModel(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      c_(std::move(collaborators)),
      leadIn_(c_.scheduler, steps_, 1,
              {[this] { emit stateChanged(); }, [this] { return currentStep_ == PhotoStep::activeCapture; },
               [this] { return config().firstPhotoCountdown; }, [this] { return config().nextPhotoCountdown; },
               [this] { triggerFlashAndCapture(); }}) {
  connect(&c_.camera, &CanonCameraManager::lastCapturedPhotoChanged, this, &PhotoSessionModel::onCanonPhoto);
  // The screens read the event, the print counts and the upload queue through this model.
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &PhotoSessionModel::stateChanged);
  connect(&c_.printTracker, &PrintTracker::countsChanged, this, &PhotoSessionModel::stateChanged);
  connect(&c_.camera, &CanonCameraManager::isTakingPhotoChanged, this, &PhotoSessionModel::stateChanged);
  // followSending() runs before the signal, so screens that read idleHeldForSending on it do not
  // see the hold of the previous upload state.
  connect(&sharing_, &MediaSharing::changed, this, [this] {
    followSending();
    emit stateChanged();
  });
  // Bound to the model's own signal, so a step change made through set() updates the busy state
  // without a call at each place that changes it.
  connect(this, &PhotoSessionModel::stateChanged, this, &PhotoSessionModel::followSession);
}

void PhotoSessionModel::followSession() {
  // sessionLeft_ overrides the step: resetAndGoHome() leaves currentStep_ as it was, and a result
  // left for home would otherwise keep the booth busy.
  session_.follow(!sessionLeft_ && (currentStep_ == PhotoStep::activeCapture || currentStep_ == PhotoStep::result));
}

void PhotoSessionModel::leaveSession() {
  // Changing this flag emits nothing, hence the direct call after it. Only startCaptureSequence()
  // clears it again.
  sessionLeft_ = true;
  followSession();
}

PhotoSessionModel::~PhotoSessionModel() {
  // Stopped before the members go. imageQueue_ still finishes its work during their destruction,
  // and what it hands to the main thread must then find its guard closed.
  steps_.stop();
  dropPendingSteps();
  cancelIdleTimer();
}

template <class T>
void PhotoSessionModel::set(T& field, const T& value) {
  // An equal value emits nothing. A changed one emits at once, so a caller that sets several
  // fields in a row lets listeners run between them, and the order of those calls matters.
  if (field == value) return;
  field = value;
  emit stateChanged();
}

void PhotoSessionModel::setCapturedPhotos(const QList<QImage>& photos) {
  // The shots are kept twice, as the list that is composed into the design and as the PictureList
  // the screens draw, so both change only here. Nothing is emitted, although capturedPhotoCount is
  // announced by stateChanged: the caller has to see to that.
  capturedPhotos_ = photos;
  capturedPhotoList_.setPictures(photos);
}

void PhotoSessionModel::setSelectedDesignID(const QString& id) { set(selectedDesignID_, id); }

void PhotoSessionModel::setShowIGConfirmation(bool shown) { set(showIGConfirmation_, shown); }

void PhotoSessionModel::later(Duration delay, std::function<void()> task) {
  // The task is bound to the generation current at this call, so it must be scheduled after any
  // dropPendingSteps(), not before.
  c_.scheduler.after(delay, steps_.guard<>(std::move(task)));
}

void PhotoSessionModel::invalidateCaptureTimers() {
  leadIn_.stop();
  c_.scheduler.cancel(securityTimeout_);
  securityTimeout_ = 0;
}

void PhotoSessionModel::dropPendingSteps() {
  invalidateCaptureTimers();
  // These two flags need clearing by hand. The Canon image arrives by a signal that no guard
  // covers, and the print answer that would clear printing_ is dropped with the old generation.
  // The idle timer is not cancelled here, so callers on the result screen also call
  // cancelIdleTimer().
  awaitingCanonShot_ = false;
  printing_ = false;
  steps_.advance();
}

std::optional<PrintDesign> PhotoSessionModel::selectedDesign() const {
  // Looked up by ID at each call, among disabled designs too. An ID that the active event no
  // longer holds gives nullopt, so callers check the result even in the middle of a session.
  if (selectedDesignID_.isEmpty()) return std::nullopt;
  for (const PrintDesign& design : config().designs)
    if (design.id == selectedDesignID_) return design;
  return std::nullopt;
}

// Any source other than "canon" takes the webcam path.
bool PhotoSessionModel::isCanonPath() const { return config().photoSource == canonSource; }

// ------------------------------------------------------------- capture sequence

void PhotoSessionModel::initiateCaptureProcess() {
  if (isCanonPath())
    checkCameraAndProceed(true);
  else
    startCaptureSequence();
}

void PhotoSessionModel::checkCameraAndProceed(bool isFirstShot) {
  // A body that is disconnected or still busy with a picture is not waited for: recovery starts
  // and the visit moves to the error step. The first shot opens a whole new session, while later
  // ones only run the next lead-in.
  if (c_.camera.cameraConnected() && !c_.camera.isTakingPhoto()) {
    if (isFirstShot)
      startCaptureSequence();
    else
      leadIn_.prepareNextShot();
    return;
  }
  c_.runCameraRecovery();
  triggerError(cameraRestartMessage(), errorDismissDelay);
}

void PhotoSessionModel::startCaptureSequence() {
  const std::optional<PrintDesign> design = selectedDesign();
  if (!design) return;
  // A new session: steps left over from an earlier one must not act on it.
  dropPendingSteps();
  cancelIdleTimer();
  // The flag and the old shots are cleared before the step changes, because set() emits and
  // followSession() reads sessionLeft_ within that signal.
  sessionLeft_ = false;
  setCapturedPhotos({});
  set(currentStep_, PhotoStep::activeCapture);
  leadIn_.start(design->numberOfShots());
}

void PhotoSessionModel::triggerFlashAndCapture() {
  if (config().enableScreenFlash) set(showFlash_, true);
  // The 150 ms pass with the screen flash disabled too. When it is on, it stays lit for that time
  // and fireShutter() puts it out.
  later(150ms, [this] { fireShutter(); });
}

void PhotoSessionModel::fireShutter() {
  if (currentStep_ != PhotoStep::activeCapture) return;
  set(showFlash_, false);
  // The webcam answers through its callback, with a null image for a failure, and no safety
  // timeout is started for it. The Canon image comes back through onCanonPhoto() instead.
  if (!isCanonPath()) {
    // A still that comes back after the session moved on belongs to no session.
    c_.captureWebcamStill(steps_.guard<const QImage&>([this](const QImage& image) {
      if (image.isNull())
        triggerError(Lumora::tr("Erreur de la Webcam."), errorDismissDelay);
      else
        handlePhotoReceived(image);
    }));
    return;
  }
  // The timer and the flag are set before takePhoto(), so an image signalled from within that call
  // is accepted and finds its timer to cancel.
  c_.scheduler.cancel(securityTimeout_);
  securityTimeout_ = c_.scheduler.after(safetyTimeout, steps_.guard<>([this] { safetyTimerFired(); }));
  awaitingCanonShot_ = true;
  c_.camera.takePhoto();
}

void PhotoSessionModel::onCanonPhoto() {
  const QImage image = c_.camera.lastCapturedPhoto();
  // One image is accepted for each shutter release. A repeated signal, or a picture that the
  // sequence did not ask for, finds the flag down and is ignored.
  if (image.isNull() || currentStep_ != PhotoStep::activeCapture || !awaitingCanonShot_) return;
  awaitingCanonShot_ = false;
  handlePhotoReceived(image);
}

void PhotoSessionModel::safetyTimerFired() {
  securityTimeout_ = 0;
  // Gives up only when both signs of a pending shot are absent. During activeCapture the error
  // always follows, even if the camera no longer reports a picture in progress.
  if (!c_.camera.isTakingPhoto() && currentStep_ != PhotoStep::activeCapture) return;
  // checkCameraAndProceed() turns down a camera whose flag is still set, so the flag of the failed
  // shot must not outlast it.
  c_.camera.setIsTakingPhoto(false);
  c_.runCameraRecovery();
  triggerError(cameraRestartMessage(), errorDismissDelay);
}

void PhotoSessionModel::handlePhotoReceived(const QImage& image) {
  // The timeout covers the time from shutter to image only. It ends here, so slow turning or
  // saving on the queue cannot trip it.
  c_.scheduler.cancel(securityTimeout_);
  securityTimeout_ = 0;
  leadIn_.leaveSlot();

  // Everything the background work needs is read here, on the main thread.
  const EventConfig& event = config();
  // The event's orientation is the fallback. When the design has a slot for this shot, the slot
  // decides, so a portrait event can still fill a landscape slot.
  ShotOrientation wanted{event.isPortrait, event.isCameraInverted};
  if (const std::optional<PrintDesign> design = selectedDesign())
    if (const std::optional<CanvasElement> slot = findPhotoSlot(*design, leadIn_.currentShotIndex()))
      wanted = slotOrientation(*slot, event.isCameraInverted);
  const QString source = event.photoSource;
  const bool mirror = event.isMirrorEffectEnabled;
  const bool blackAndWhite = event.isCaptureBlackAndWhite;
  const QString eventName = c_.settings.activeEvent().safeFolderName();
  // A local pointer keeps the [=] closure below from capturing the model through c_.
  PrintManager* printManager = &c_.printManager;

  auto store = steps_.guard<const QImage&>([this](const QImage& shot) { storeShot(shot); });
  imageQueue_.async([=] {
    QImage shot = rotateImageToMatchOrientation(image, wanted, source, mirror);
    // Saved after turning but before the black and white filter, so the original on disk stands
    // upright and keeps its colours.
    printManager->saveOriginalPhoto(shot, eventName);
    if (blackAndWhite) shot = applyBlackAndWhiteFilter(shot);
    // The model's state belongs to the main thread, so the shot is stored there, and the guard in
    // store drops it if the session has moved on.
    SerialQueue::toMain([store, shot] { store(shot); });
  });
}

void PhotoSessionModel::storeShot(const QImage& shot) {
  setCapturedPhotos(capturedPhotos_ + QList<QImage>{shot});
  emit stateChanged();
  const bool more = leadIn_.hasMoreShots();
  // The stored shot stands for 800 ms before the sequence goes on. The Canon body is checked again
  // before each further shot, while the webcam goes straight to the next lead-in.
  later(800ms, [this, more] {
    if (currentStep_ != PhotoStep::activeCapture) return;
    if (!more)
      finalizeAndPrint();
    else if (isCanonPath())
      checkCameraAndProceed(false);
    else
      leadIn_.prepareNextShot();
  });
}

void PhotoSessionModel::finalizeAndPrint() {
  set(isProcessingPhoto_, true);
  const std::optional<PrintDesign> design = selectedDesign();
  if (!design) {
    // The design can vanish from the active event during the capture. With no delay given, this
    // error does not dismiss itself.
    triggerError(Lumora::tr("Erreur de modèle."), std::nullopt);
    return;
  }
  c_.printManager.processAndPrint(*design, capturedPhotos_, steps_.guard<const ProcessedDesign&>([this](const ProcessedDesign& processed) {
    designProcessed(processed);
  }));
}

void PhotoSessionModel::designProcessed(const ProcessedDesign& processed) {
  if (!processed.design || processed.design->isNull()) {
    triggerError(Lumora::tr("Erreur génération d'image."), errorDismissDelay);
    return;
  }
  finalGeneratedImage_ = *processed.design;
  // Filters are computed from this untouched copy, so choosing a second one replaces the first
  // instead of adding to it.
  originalImageBackup_ = *processed.design;
  set(currentFilter_, PhotoFilterType::normal);
  const BoothEvent& event = c_.settings.activeEvent();
  // Without a saved file nothing is queued for upload and savedLocalURL_ is not set. With that
  // path empty, confirmPrint() prints the image in memory and no QR code is drawn.
  if (processed.digitalPath) {
    set(savedLocalURL_, *processed.digitalPath);
    c_.cloudSync.addToQueue(*processed.digitalPath, event.id, event.safeFolderName(), c_.currentSessionID());
  }
  c_.reportPhotoCapture(event.safeFolderName());
  set(isProcessingPhoto_, false);
  set(currentStep_, PhotoStep::result);
  awaitResultScreen();
}

void PhotoSessionModel::triggerError(const QString& message, std::optional<Duration> autoDismissDelay) {
  // Must come first: the dismissal below is scheduled under the new generation, and would be
  // dropped with the old steps if the order were reversed.
  dropPendingSteps();
  cancelIdleTimer();
  set(errorMessage_, message);
  set(isProcessingPhoto_, false);
  set(currentStep_, PhotoStep::error);
  if (autoDismissDelay)
    later(*autoDismissDelay, [this] {
      // The guard alone is not enough, because resetForNewSession() changes the step without
      // advancing the generation.
      if (currentStep_ == PhotoStep::error) resetAndGoHome();
    });
}

void PhotoSessionModel::cancelCaptureSequence() {
  dropPendingSteps();
  setCapturedPhotos({});
  // The next session must not open on this countdown's number.
  leadIn_.reset();
  set(showFlash_, false);
  set(currentStep_, PhotoStep::templateSelection);
}

void PhotoSessionModel::resetAndGoHome() {
  // currentStep_, the shots and the final image are not cleared on this path. The flag set here is
  // what ends the busy state.
  leaveSession();
  dropPendingSteps();
  sending_.reset();
  cancelIdleTimer();
  set(showPrintPopup_, false);
  set(showPrintConfirmation_, false);
  set(showFilterPopup_, false);
  set(showIGConfirmation_, false);
  set(showIGSuccessPopup_, false);
  set(instagramError_, QString());
  set(showQRCode_, false);
  set(showDeleteConfirmation_, false);
  set(savedLocalURL_, QString());
  set(isAirDropLoading_, false);
  set(showTimeoutWarning_, false);
  c_.navigateHome();
}

void PhotoSessionModel::viewDisappeared() {
  leaveSession();
  dropPendingSteps();
  cancelIdleTimer();
}

// --------------------------------------------------------------- result actions

void PhotoSessionModel::awaitResultScreen() {
  sending_.reset();
  cancelIdleTimer();
  set(showTimeoutWarning_, false);
  set(idleTimeRemaining_, resultTimeoutSeconds);
  // An untouched result must not stay on a public booth, drawn or not.
  idleTimer_ = c_.scheduler.after(firstFrameWait, steps_.guard<>([this] { resetIdleTimer(); }));
}

void PhotoSessionModel::resultScreenDrawn() {
  // A zero ID means that the countdown is held or already ended, and a late first frame must not
  // start it again.
  if (idleTimer_ != 0) resetIdleTimer();
}

void PhotoSessionModel::resetIdleTimer() {
  // Starts the countdown over from 20 seconds, which is why nearly every result action calls this
  // method. The run number goes up each time because set() stays silent when the remaining time is
  // already 20, and the screen could not tell that a new run began.
  cancelIdleTimer();
  set(showTimeoutWarning_, false);
  // No countdown runs during a publication, whatever else is tapped. instagramFinished() lowers
  // the flag before it calls back here, otherwise the timer would stay off.
  if (isSharingToIG_) return;
  set(idleTimeRemaining_, resultTimeoutSeconds);
  set(idleCountdownRun_, idleCountdownRun_ + 1);
  // While the upload is held for, the full time is shown but no timer is started. SendingHold
  // calls this method again when the hold ends.
  if (sending_.holds()) return;
  idleTimer_ = c_.scheduler.every(1s, steps_.guard<>([this] { idleTick(); }));
}

void PhotoSessionModel::cancelIdleTimer() {
  c_.scheduler.cancel(idleTimer_);
  idleTimer_ = 0;
}

void PhotoSessionModel::idleTick() {
  set(idleTimeRemaining_, idleTimeRemaining_ - 1);
  // From 20, the fifteenth tick leaves 5 and raises the warning, and the twentieth leaves 0 and
  // goes home.
  if (idleTimeRemaining_ == 5) set(showTimeoutWarning_, true);
  if (idleTimeRemaining_ < 1) resetAndGoHome();
}

namespace {

// Sheets this design may still print: what both the event and the design file have left.
qint64 sheetsAllowed(const EventConfig& config, qint64 printedOfDesign) {
  // The tighter limit wins. With an event limit of 100 and 98 printed, 2 sheets are left; with 5
  // per design and 1 printed, 4 are left; the answer is 2. It turns negative when a limit is set
  // below what was already printed, so callers compare with 1 and not with zero.
  const qint64 eventAllowance = config.effectivePrintLimit() - config.currentPrintCount;
  const qint64 mediaAllowance = config.effectiveMaxPrintsPerSession() - printedOfDesign;
  return std::min(eventAllowance, mediaAllowance);
}

}  // namespace

void PhotoSessionModel::openPrintPopup() {
  const std::optional<PrintDesign> design = selectedDesign();
  if (!design) return;
  if (sheetsAllowed(config(), c_.printTracker.getCount(savedLocalURL_)) < 1) return;
  set(printCopiesWanted_, copiesPerSheet(design->format));
  set(showPrintPopup_, true);
}

void PhotoSessionModel::adjustPrintCopies(bool increase) {
  resetIdleTimer();
  const std::optional<PrintDesign> design = selectedDesign();
  if (!design) return;
  const int step = copiesPerSheet(design->format);
  // Limits count sheets while the guest counts copies. For strips, at 2 copies a sheet, 3 sheets
  // left give a maximum of 6: going from 4 to 6 is accepted, and from 6 to 8 refused. Going down
  // stops at one full sheet, here 2 copies.
  const qint64 maximum = sheetsAllowed(config(), c_.printTracker.getCount(savedLocalURL_)) * step;
  if (increase && printCopiesWanted_ + step <= maximum) set(printCopiesWanted_, printCopiesWanted_ + step);
  if (!increase && printCopiesWanted_ - step >= step) set(printCopiesWanted_, printCopiesWanted_ - step);
}

void PhotoSessionModel::confirmPrint() {
  const std::optional<PrintDesign> design = selectedDesign();
  // A second tap while the queue has not answered would print the copies again.
  if (!design || printing_) return;
  const int step = copiesPerSheet(design->format);
  const int copies = printCopiesWanted_;
  // The print queue takes sheets: 6 strips at 2 a sheet are 3 sheets.
  const int sheets = copies / step;
  // Copied at the tap, because resetForNewSession() empties savedLocalURL_ without dropping this
  // answer. The sheets must still be counted for the design that was printed.
  const QString path = savedLocalURL_;
  // The design counts the sheets the print queue took, which the event's
  // limit may have cut below those asked.
  auto done = steps_.guard<PrintResult>([this, path, copies, step](const PrintResult& result) {
    printing_ = false;
    lastPrintOutcome_ = result.outcome;
    lastPrintView_ = PrintOutcomeView::of(result, copies, step);
    // Counted in sheets, the unit sheetsAllowed() subtracts.
    if (result.sent()) c_.printTracker.addCount(path, result.sheets);
    set(lastPrintCopiesConfirmed_, lastPrintView_.copies);
    set(showPrintConfirmation_, true);
    emit stateChanged();
    resetIdleTimer();
    // Closes this confirmation only: a popup opened again since stays.
    const quint64 confirmation = ++printConfirmation_;
    later(4s, [this, confirmation] {
      if (confirmation != printConfirmation_ || !showPrintConfirmation_) return;
      set(showPrintPopup_, false);
      set(showPrintConfirmation_, false);
    });
  });
  // Leaves before printing_ is raised, as no answer would come to lower it.
  if (path.isEmpty() && finalGeneratedImage_.isNull()) return;
  // Raised before the print call, so an answer given within that call lowers it for good.
  printing_ = true;
  emit stateChanged();
  if (!path.isEmpty())
    c_.printManager.executeSilentPrint(path, design->format, sheets, design->customFormatID, done);
  else
    c_.printManager.executeSilentPrint(finalGeneratedImage_, design->format, sheets, design->customFormatID, done);
}

void PhotoSessionModel::triggerDirectAirDrop() {
  if (isAirDropLoading_ || !c_.airDrop) return;
  set(isAirDropLoading_, true);
  resetIdleTimer();
  const QImage image = finalGeneratedImage_;
  later(150ms, [this, image] {
    c_.airDrop->perform(image);
    // The loading state ends 3.65 seconds after the tap, by the clock alone and not by the outcome
    // of perform().
    later(3500ms, [this] { set(isAirDropLoading_, false); });
  });
}

QImage PhotoSessionModel::qrCodeImage() const {
  const QString link = sharing_.linkOf(savedLocalURL_);
  if (savedLocalURL_.isEmpty() || link.isEmpty()) return {};
  // The screens read this image again on stateChanged, so a code is drawn once per link and then
  // reused. A failed drawing is not kept and is tried again at the next read.
  const auto known = qrCodes_.constFind(link);
  if (known != qrCodes_.constEnd()) return *known;
  const QImage code = generateQRCode(link).value_or(QImage());
  if (!code.isNull()) qrCodes_.insert(link, code);
  return code;
}

void PhotoSessionModel::deleteCurrentMedia() {
  leaveSession();
  dropPendingSteps();
  sending_.reset();
  cancelIdleTimer();
  set(showPrintPopup_, false);
  set(showPrintConfirmation_, false);
  set(showIGConfirmation_, false);
  set(showTimeoutWarning_, false);
  set(showDeleteConfirmation_, false);
  set(showB2BSessionPopup_, false);
  set(showQRCode_, false);
  // Both removals need the path, so it is emptied only after them.
  if (!savedLocalURL_.isEmpty()) {
    QFile::remove(savedLocalURL_);
    c_.cloudSync.deleteMedia(savedLocalURL_, c_.settings.activeEvent().safeFolderName());
  }
  set(savedLocalURL_, QString());
  finalGeneratedImage_ = QImage();
  originalImageBackup_ = QImage();
  emit stateChanged();
  c_.navigateHome();
}

void PhotoSessionModel::previewFilter(PhotoFilterType filter) {
  set(currentFilter_, filter);
  if (originalImageBackup_.isNull()) return;
  // Starts from the unfiltered copy. The queue is serial, so previews come back in the order they
  // were chosen and the last choice stays on screen.
  const QImage original = originalImageBackup_;
  auto show = steps_.guard<const QImage&>([this](const QImage& filtered) {
    finalGeneratedImage_ = filtered;
    emit stateChanged();
  });
  imageQueue_.async([show, original, filter] {
    const QImage filtered = applyPhotoFilter(filter, original);
    SerialQueue::toMain([show, filtered] { show(filtered); });
  });
}

void PhotoSessionModel::openFilterPopup() {
  resetIdleTimer();
  filterAtPopupOpen_ = currentFilter_;
  set(showFilterPopup_, true);
}

void PhotoSessionModel::closeAndSaveFilterPopup() {
  set(showFilterPopup_, false);
  resetIdleTimer();
  // The file is written and uploaded again only when the filter differs from the one in force when
  // the popup opened. Trying several and returning to the first changes nothing on disk.
  if (currentFilter_ == filterAtPopupOpen_ || savedLocalURL_.isEmpty() || originalImageBackup_.isNull()) return;
  const QString path = savedLocalURL_;
  const QImage original = originalImageBackup_;
  const PhotoFilterType filter = currentFilter_;
  auto queueAgain = steps_.guard<>([this, path] {
    // A new session can start without a new generation, so the path is compared too: a file of an
    // earlier session is not queued again from here.
    if (savedLocalURL_ != path) return;
    const BoothEvent& event = c_.settings.activeEvent();
    c_.cloudSync.removeUploadedMedia(path);
    c_.cloudSync.addToQueue(path, event.id, event.safeFolderName(), QString());
  });
  // Filtered from the unfiltered design, on the same queue as the previews,
  // so the file gets the filter chosen last.
  imageQueue_.async([queueAgain, original, filter, path] {
    // After a failed write the earlier upload is left in place, since no new file replaces it.
    if (!writeJpegFile(applyPhotoFilter(filter, original), path)) return;
    SerialQueue::toMain(queueAgain);
  });
}

void PhotoSessionModel::shareToInstagram() {
  if (finalGeneratedImage_.isNull() || isSharingToIG_) return;
  const EventConfig& event = config();
  const InstagramSettings settings{event.instagramAccountID, event.instagramAccessToken, event.instagramShareType,
                                   event.instagramOverlayPath};
  // Checked before isSharingToIG_ is raised, because the failure path restarts the idle countdown
  // and that flag would prevent it.
  if (settings.accountID.isEmpty() || settings.accessToken.isEmpty()) {
    instagramFailed(Lumora::tr("Identifiants Instagram manquants dans la configuration."));
    return;
  }
  set(isSharingToIG_, true);
  cancelIdleTimer();
  // A guest who left takes the design with them: nothing is uploaded then.
  c_.instagram.share(
      finalGeneratedImage_, settings,
      [this, current = steps_.isCurrent()] { return current() && !finalGeneratedImage_.isNull(); },
      steps_.guard<std::optional<IGError>>([this](std::optional<IGError> error) { instagramFinished(error); }));
}

void PhotoSessionModel::instagramFinished(const std::optional<IGError>& error) {
  if (finalGeneratedImage_.isNull()) return;
  set(isSharingToIG_, false);
  if (error) return instagramFailed(Lumora::tr("Erreur Instagram : ") + error->description);
  set(showIGConfirmation_, false);
  set(showIGSuccess_, true);
  set(showIGSuccessPopup_, true);
  resetIdleTimer();
}

// Over the result, not in its place: the guest keeps the design's print and QR code.
void PhotoSessionModel::instagramFailed(const QString& message) {
  set(showIGConfirmation_, false);
  set(instagramError_, message);
  resetIdleTimer();
}

// ------------------------------------------------------------ screen actions

void PhotoSessionModel::resetForNewSession() {
  sending_.reset();
  setCapturedPhotos({});
  // The generation does not advance here, so the empty image is what tells a publication in
  // progress that its guest has moved on.
  finalGeneratedImage_ = QImage();
  set(savedLocalURL_, QString());
  set(currentFilter_, PhotoFilterType::normal);
  set(showQRCode_, false);
  set(showIGConfirmation_, false);
  set(showIGSuccess_, false);
  set(showIGSuccessPopup_, false);
  set(instagramError_, QString());
  leadIn_.reset();
  set(showDeleteConfirmation_, false);
  set(showPrintPopup_, false);
  set(showPrintConfirmation_, false);
  set(showTimeoutWarning_, false);
  set(currentStep_, PhotoStep::templateSelection);
  // The shots and the final image were changed without set(), so they are announced here even if
  // no other field changed.
  emit stateChanged();
}

void PhotoSessionModel::openQRCode() {
  resetIdleTimer();
  set(showQRCode_, true);
  followSending();
}

void PhotoSessionModel::closeQRCode() {
  set(showQRCode_, false);
  followSending();
  resetIdleTimer();
}

void PhotoSessionModel::followSending() {
  // Both halves can change on their own, so this runs when the popup opens, when it closes and
  // whenever the sharing state changes.
  sending_.follow(showQRCode_ && sharing_.stateOf(savedLocalURL_) == MediaSharing::State::uploading);
}

void PhotoSessionModel::openDeleteConfirmation() {
  resetIdleTimer();
  set(showDeleteConfirmation_, true);
}

void PhotoSessionModel::closeDeleteConfirmation() {
  set(showDeleteConfirmation_, false);
  resetIdleTimer();
}

void PhotoSessionModel::closePrintPopup() {
  set(showPrintPopup_, false);
  set(showPrintConfirmation_, false);
  resetIdleTimer();
}

void PhotoSessionModel::printTapped() {
  resetIdleTimer();
  openPrintPopup();
}

void PhotoSessionModel::openInstagramConfirmation() {
  // showIGSuccess_ outlives the success popup and keeps the same design from being published
  // twice. resetForNewSession() clears it.
  if (isSharingToIG_ || showIGSuccess_) return;
  resetIdleTimer();
  set(showIGConfirmation_, true);
}

void PhotoSessionModel::closeInstagramConfirmation() {
  if (isSharingToIG_) return;
  set(showIGConfirmation_, false);
  resetIdleTimer();
}

void PhotoSessionModel::closeInstagramSuccess() {
  set(showIGSuccessPopup_, false);
  resetIdleTimer();
}

void PhotoSessionModel::closeInstagramError() {
  set(instagramError_, QString());
  resetIdleTimer();
}

void PhotoSessionModel::startNewPhoto() {
  // resetForNewSession() does not touch this timer, and its ticks would otherwise send the guest
  // home from the template choice.
  cancelIdleTimer();
  resetForNewSession();
}

void PhotoSessionModel::finishSession() {
  // Cancelled in both cases, so the lead popup is not cut short by the countdown that was running.
  cancelIdleTimer();
  if (!config().leadCapture.isEnabled) {
    resetAndGoHome();
    return;
  }
  set(showB2BSessionPopup_, true);
  set(showTimeoutWarning_, false);
}

void PhotoSessionModel::leadSessionDone() {
  set(showB2BSessionPopup_, false);
  resetAndGoHome();
}

void PhotoSessionModel::leadSessionAnotherPhoto() {
  set(showB2BSessionPopup_, false);
  cancelIdleTimer();
  resetForNewSession();
}

void PhotoSessionModel::templateChoiceAppeared() {
  const QList<PrintDesign> offered = enabledDesigns();
  const std::optional<int> forced = c_.takeForcedDesignIndex();
  if (!forced) {
    if (selectedDesignID_.isEmpty() && !offered.isEmpty()) setSelectedDesignID(offered.first().id);
    return;
  }
  // The index counts enabled designs only: with A enabled, B disabled and C enabled, 1 selects C.
  // An index out of range selects nothing, not even the first design, although the request has
  // already been taken.
  if (*forced < 0 || *forced >= offered.size()) return;
  setSelectedDesignID(offered.at(*forced).id);
  // Dropped with the visit: a screen left within the half second starts nothing.
  later(500ms, [this] {
    if (currentStep_ == PhotoStep::templateSelection) initiateCaptureProcess();
  });
}

void PhotoSessionModel::previewFilterAt(int index) {
  const std::optional<PhotoFilterType> filter = filterAt(index);
  if (!filter) return;
  resetIdleTimer();
  previewFilter(*filter);
}

// ------------------------------------------------------------- screen state

QList<PrintDesign> PhotoSessionModel::enabledDesigns() const {
  QList<PrintDesign> offered;
  for (const PrintDesign& design : config().designs)
    if (design.isEnabled) offered.append(design);
  return offered;
}

qint64 PhotoSessionModel::printedOfDesign() const { return c_.printTracker.getCount(savedLocalURL_); }

QVariantList PhotoSessionModel::offeredDesigns() const { return presentEnabledDesigns(config()); }

QVariantMap PhotoSessionModel::selectedDesignMap() const {
  const std::optional<PrintDesign> design = selectedDesign();
  return design ? presentDesign(*design, config().isCameraInverted) : QVariantMap();
}

QVariantList PhotoSessionModel::filterNames() const { return filterDisplayNames(); }

QVariantMap PhotoSessionModel::screenConfig() const { return templateScreenConfig(config()); }

QVariantMap PhotoSessionModel::dock() const {
  const EventConfig& event = config();
  const bool airDrop = event.enableAirdrop && isAirDropAvailable();
  const bool qrOffered = event.enableQRCode && sharing_.isOffered();
  // With automatic printing, the badge takes the place of the manual print button. The separator
  // depends on the print, AirDrop and QR entries; the filter and Instagram buttons alone do not
  // bring it up.
  return {{QStringLiteral("portrait"), event.dockPortraitMode},
          {QStringLiteral("buttonSize"), event.dockButtonSize},
          {QStringLiteral("autoPrintBadge"), event.isAutoPrintEnabled},
          {QStringLiteral("printButton"), !event.isAutoPrintEnabled && event.enableManualPrint},
          {QStringLiteral("printAvailable"), sheetsAllowed(event, printedOfDesign()) >= 1},
          {QStringLiteral("filterButton"), event.enablePreCaptureFilterSelection && !event.isCaptureBlackAndWhite},
          {QStringLiteral("airDropButton"), airDrop},
          {QStringLiteral("qrButton"), qrOffered},
          {QStringLiteral("instagramButton"), event.enableInstagramShare},
          {QStringLiteral("separator"),
           event.isAutoPrintEnabled || event.enableManualPrint || airDrop || qrOffered}};
}

QVariantMap PhotoSessionModel::printPopup() const {
  const EventConfig& event = config();
  const std::optional<PrintDesign> design = selectedDesign();
  const int step = design ? copiesPerSheet(design->format) : 1;
  const qint64 printed = printedOfDesign();
  // These bounds mirror those in adjustPrintCopies(). The two have to change together, or the
  // popup would offer a button that does nothing.
  const qint64 maximum = step * sheetsAllowed(event, printed);
  const bool canIncrease = maximum >= printCopiesWanted_ + step;
  const bool atLimit = printed >= event.effectiveMaxPrintsPerSession();
  QString note;
  QString tone = QStringLiteral("orange");
  // The first matching case wins, from most to least urgent. Only the limit per design gives the
  // red note; an exhausted event limit shows up through canIncrease as the orange one.
  if (atLimit) {
    note = Lumora::tr("⚠️ Limite d'impression atteinte pour cette photo.");
    tone = QStringLiteral("red");
  } else if (!canIncrease) {
    note = Lumora::tr("ℹ️ Vous avez atteint la limite maximale pour cette session.");
  } else if (step == 2) {
    note = Lumora::tr("Les bandelettes sont imprimées par paires (2, 4, 6...).");
  } else {
    // The note names the format the popup prints, whatever its size.
    const bool tenByFifteen = design && (design->format == PrintFormat::portrait10x15 ||
                                         design->format == PrintFormat::landscape10x15);
    note = tenByFifteen || !design ? Lumora::tr("Format 10x15 standard.")
                                   : Lumora::tr("Format %1.").arg(displayName(design->format));
    tone = QStringLiteral("gray");
  }
  return {{QStringLiteral("canDecrease"), printCopiesWanted_ - step >= step},
          {QStringLiteral("canIncrease"), canIncrease},
          {QStringLiteral("photoAtLimit"), atLimit},
          {QStringLiteral("printing"), printing_},
          {QStringLiteral("note"), note},
          {QStringLiteral("noteTone"), tone}};
}

QString PhotoSessionModel::qrState() const { return MediaSharing::rawValue(sharing_.stateOf(savedLocalURL_)); }

QString PhotoSessionModel::instagramAccountText() const {
  const QString handle = config().instagramAccountHandle;
  return handle.isEmpty() ? Lumora::tr("notre page") : handle;
}

QString PhotoSessionModel::instagramConsentText() const {
  // Any share type other than "story" is announced to the guest as a post.
  const QString kind =
      config().instagramShareType == QLatin1String("story") ? Lumora::tr("en Story") : Lumora::tr("en Post");
  return Lumora::tr(
             "En cliquant sur Publier, vous donnez votre accord pour que cette photo soit diffusée "
             "publiquement %1 sur le compte :")
      .arg(kind);
}

}  // namespace lumora

#include "moc_PhotoSessionModel.cpp"
