#pragma once

#include "cloud/CloudSyncManager.h"
#include "cloud/MediaSharing.h"
#include "cloud/SendingHold.h"
#include "core/BoothBusy.h"
#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "core/StepGenerations.h"
#include "devices/canon/CanonCameraManager.h"
#include "photo/InstagramPublisher.h"
#include "photo/PictureList.h"
#include "photo/PrintManager.h"
#include "photo/PrintOutcomeView.h"
#include "photo/PrintTracker.h"
#include "photo/ShotLeadIn.h"
#include "photo/ShotOrientation.h"
#include "platform/sharing/SharingService.h"
#include "settings/AppSettings.h"
#include "settings/PhotoFilterType.h"

#include <QHash>
#include <QImage>
#include <QVariant>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace lumora {

// The photo mode's state and its capture sequence: for every photo slot of
// the chosen template a countdown, a flash and a shot from the Canon body or
// the webcam, turned to its slot and kept as an original; then the design is
// composed, saved, printed when the event asks for it, queued for upload and
// reported; then the result actions under an idle countdown.
//
// Every delayed step carries the session's generation: a cancel, an error,
// leaving the screen or going home drops all pending steps at once.
class PhotoSessionModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(PhotoStep currentStep READ currentStep NOTIFY stateChanged)
  Q_PROPERTY(QString selectedDesignID READ selectedDesignID WRITE setSelectedDesignID NOTIFY stateChanged)
  Q_PROPERTY(int currentShotIndex READ currentShotIndex NOTIFY stateChanged)
  Q_PROPERTY(int totalShots READ totalShots NOTIFY stateChanged)
  Q_PROPERTY(int countdownValue READ countdownValue NOTIFY stateChanged)
  Q_PROPERTY(bool showFlash READ showFlash NOTIFY stateChanged)
  Q_PROPERTY(bool borderBlink READ borderBlink NOTIFY stateChanged)
  Q_PROPERTY(int capturedPhotoCount READ capturedPhotoCount NOTIFY stateChanged)
  Q_PROPERTY(bool isZoomedIntoSlot READ isZoomedIntoSlot NOTIFY stateChanged)
  Q_PROPERTY(bool showLiveCameraInSlot READ showLiveCameraInSlot NOTIFY stateChanged)
  Q_PROPERTY(bool isProcessingPhoto READ isProcessingPhoto NOTIFY stateChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
  Q_PROPERTY(QString savedLocalURL READ savedLocalURL NOTIFY stateChanged)
  Q_PROPERTY(bool showPrintPopup READ showPrintPopup NOTIFY stateChanged)
  Q_PROPERTY(bool showPrintConfirmation READ showPrintConfirmation NOTIFY stateChanged)
  Q_PROPERTY(int printCopiesWanted READ printCopiesWanted NOTIFY stateChanged)
  Q_PROPERTY(int lastPrintCopiesConfirmed READ lastPrintCopiesConfirmed NOTIFY stateChanged)
  Q_PROPERTY(int idleTimeRemaining READ idleTimeRemaining NOTIFY stateChanged)
  Q_PROPERTY(bool showTimeoutWarning READ showTimeoutWarning NOTIFY stateChanged)
  Q_PROPERTY(bool isAirDropLoading READ isAirDropLoading NOTIFY stateChanged)
  Q_PROPERTY(bool isAirDropAvailable READ isAirDropAvailable CONSTANT)
  Q_PROPERTY(bool showFilterPopup READ showFilterPopup NOTIFY stateChanged)
  Q_PROPERTY(bool isSharingToIG READ isSharingToIG NOTIFY stateChanged)
  // The QR popup tells a waiting guest that the design is being sent: the
  // idle countdown shows the full time and counts nothing.
  Q_PROPERTY(bool idleHeldForSending READ idleHeldForSending NOTIFY stateChanged)
  Q_PROPERTY(bool showIGConfirmation READ showIGConfirmation WRITE setShowIGConfirmation NOTIFY stateChanged)
  Q_PROPERTY(bool showIGSuccessPopup READ showIGSuccessPopup NOTIFY stateChanged)
  Q_PROPERTY(bool showIGSuccess READ showIGSuccess NOTIFY stateChanged)
  Q_PROPERTY(QString instagramError READ instagramError NOTIFY stateChanged)
  Q_PROPERTY(bool showQRCode READ showQRCode NOTIFY stateChanged)
  Q_PROPERTY(bool showDeleteConfirmation READ showDeleteConfirmation NOTIFY stateChanged)
  Q_PROPERTY(bool showB2BSessionPopup READ showB2BSessionPopup NOTIFY stateChanged)
  // What the screens draw, read from the state above and the active event.
  Q_PROPERTY(QVariantList offeredDesigns READ offeredDesigns NOTIFY stateChanged)
  Q_PROPERTY(QVariantMap selectedDesign READ selectedDesignMap NOTIFY stateChanged)
  Q_PROPERTY(lumora::PictureList* capturedPhotos READ capturedPhotoList CONSTANT)
  Q_PROPERTY(QImage finalGeneratedImage READ finalGeneratedImage NOTIFY stateChanged)
  Q_PROPERTY(bool hasFinalImage READ hasFinalImage NOTIFY stateChanged)
  Q_PROPERTY(bool isCanonTakingPhoto READ isCanonTakingPhoto NOTIFY stateChanged)
  Q_PROPERTY(int currentFilterIndex READ currentFilterIndex NOTIFY stateChanged)
  Q_PROPERTY(QVariantList filterNames READ filterNames CONSTANT)
  Q_PROPERTY(int idleCountdownRun READ idleCountdownRun NOTIFY stateChanged)
  Q_PROPERTY(QVariantMap screenConfig READ screenConfig NOTIFY stateChanged)
  Q_PROPERTY(QVariantMap dock READ dock NOTIFY stateChanged)
  Q_PROPERTY(QVariantMap printPopup READ printPopup NOTIFY stateChanged)
  Q_PROPERTY(QVariantMap printOutcome READ printOutcome NOTIFY stateChanged)
  Q_PROPERTY(QString qrState READ qrState NOTIFY stateChanged)
  Q_PROPERTY(QImage qrImage READ qrCodeImage NOTIFY stateChanged)
  Q_PROPERTY(QString instagramAccountText READ instagramAccountText NOTIFY stateChanged)
  Q_PROPERTY(QString instagramConsentText READ instagramConsentText NOTIFY stateChanged)

 public:
  enum class PhotoStep { templateSelection, filterSelection, activeCapture, result, error };
  Q_ENUM(PhotoStep)

  using Duration = Scheduler::Duration;
  using WebcamStill = std::function<void(std::function<void(const QImage&)>)>;

  struct Collaborators {
    Scheduler& scheduler;
    AppSettings& settings;
    CanonCameraManager& camera;
    // Takes one webcam still (LiveViewManager::captureSinglePhoto).
    WebcamStill captureWebcamStill;
    PrintManager& printManager;
    PrintTracker& printTracker;
    CloudSyncManager& cloudSync;
    // Starts the camera recovery that powers the body off and on again.
    std::function<void()> runCameraRecovery;
    // The lead-capture session a design belongs to, empty for none.
    std::function<QString()> currentSessionID;
    // Reports one photo capture for the event's folder name.
    std::function<void(const QString& eventName)> reportPhotoCapture;
    std::function<void()> navigateHome;
    // The system's AirDrop service, none where the system has none.
    std::unique_ptr<sharing::SharingService> airDrop;
    InstagramPublisher& instagram;
    // Reads the template a remote start imposes on this visit and clears it.
    std::function<std::optional<int>()> takeForcedDesignIndex = [] { return std::optional<int>(); };
    // Whether the session belongs to an account (a guest's designs are not shared).
    std::function<bool()> hasAccount = [] { return true; };
  };

  explicit PhotoSessionModel(Collaborators collaborators, QObject* parent = nullptr);
  ~PhotoSessionModel() override;

  static constexpr Duration safetyTimeout{5000};
  static constexpr Duration errorDismissDelay{5000};
  static constexpr int resultTimeoutSeconds = 20;

  PhotoStep currentStep() const { return currentStep_; }
  QString selectedDesignID() const { return selectedDesignID_; }
  void setSelectedDesignID(const QString& id);
  int currentShotIndex() const { return leadIn_.currentShotIndex(); }
  int totalShots() const { return leadIn_.totalShots(); }
  int countdownValue() const { return leadIn_.countdownValue(); }
  bool showFlash() const { return showFlash_; }
  bool borderBlink() const { return leadIn_.borderBlink(); }
  const QList<QImage>& capturedPhotos() const { return capturedPhotos_; }
  int capturedPhotoCount() const { return int(capturedPhotos_.size()); }
  bool isZoomedIntoSlot() const { return leadIn_.isZoomedIntoSlot(); }
  bool showLiveCameraInSlot() const { return leadIn_.showLiveCameraInSlot(); }
  bool isProcessingPhoto() const { return isProcessingPhoto_; }
  QString errorMessage() const { return errorMessage_; }
  QString savedLocalURL() const { return savedLocalURL_; }
  const QImage& finalGeneratedImage() const { return finalGeneratedImage_; }
  bool hasFinalImage() const { return !finalGeneratedImage_.isNull(); }
  bool isCanonTakingPhoto() const { return c_.camera.isTakingPhoto(); }
  PhotoFilterType currentFilter() const { return currentFilter_; }
  bool showFilterPopup() const { return showFilterPopup_; }
  bool showPrintPopup() const { return showPrintPopup_; }
  bool showPrintConfirmation() const { return showPrintConfirmation_; }
  int printCopiesWanted() const { return printCopiesWanted_; }
  int lastPrintCopiesConfirmed() const { return lastPrintCopiesConfirmed_; }
  int idleTimeRemaining() const { return idleTimeRemaining_; }
  bool showTimeoutWarning() const { return showTimeoutWarning_; }
  bool isAirDropLoading() const { return isAirDropLoading_; }
  bool isAirDropAvailable() const { return bool(c_.airDrop); }
  std::optional<PrintOutcome> lastPrintOutcome() const { return lastPrintOutcome_; }
  bool isSharingToIG() const { return isSharingToIG_; }
  bool idleHeldForSending() const { return sending_.holds(); }
  bool showIGConfirmation() const { return showIGConfirmation_; }
  void setShowIGConfirmation(bool shown);
  bool showIGSuccessPopup() const { return showIGSuccessPopup_; }
  bool showIGSuccess() const { return showIGSuccess_; }
  // Why the last publication failed, shown over the result; empty for none.
  QString instagramError() const { return instagramError_; }
  bool showQRCode() const { return showQRCode_; }
  bool showDeleteConfirmation() const { return showDeleteConfirmation_; }
  bool showB2BSessionPopup() const { return showB2BSessionPopup_; }

  QVariantList offeredDesigns() const;
  QVariantMap selectedDesignMap() const;
  PictureList* capturedPhotoList() { return &capturedPhotoList_; }
  int currentFilterIndex() const { return int(currentFilter_); }
  QVariantList filterNames() const;
  int idleCountdownRun() const { return idleCountdownRun_; }
  QVariantMap screenConfig() const;
  // Which result actions show and whether printing is still possible.
  QVariantMap dock() const;
  // The print popup's stepper bounds and its note: {canDecrease, canIncrease, photoAtLimit, note, noteTone}.
  QVariantMap printPopup() const;
  // The engine's answer to the last print, as the confirmation card shows it (PrintOutcomeView).
  QVariantMap printOutcome() const { return lastPrintView_.toMap(); }
  // Where the design's upload stands: "link", "uploading", "offline" or "refused".
  QString qrState() const;
  QString instagramAccountText() const;
  QString instagramConsentText() const;

  // The queue that turns, saves and filters shots; work that must follow it goes there.
  SerialQueue& imageQueue() { return imageQueue_; }

  // --- The capture sequence.
  Q_INVOKABLE void initiateCaptureProcess();
  Q_INVOKABLE void cancelCaptureSequence();
  Q_INVOKABLE void resetAndGoHome();
  void triggerError(const QString& message, std::optional<Duration> autoDismissDelay);
  // From the first countdown to the result screen the booth is busy for the
  // guest: no idle delay or cooling pause takes the camera away.
  void followSession();
  // Holds the result while its open QR popup shows the design being sent.
  void followSending();
  void leaveSession();
  // The screen went away: nothing pending may fire any more.
  Q_INVOKABLE void viewDisappeared();

  // --- The result actions.
  // The result screen has drawn its first frame: the guest gets the whole
  // idle time from now (unless a publication or the lead-session question
  // holds the countdown).
  Q_INVOKABLE void resultScreenDrawn();
  Q_INVOKABLE void resetIdleTimer();
  Q_INVOKABLE void cancelIdleTimer();
  Q_INVOKABLE void openPrintPopup();
  Q_INVOKABLE void adjustPrintCopies(bool increase);
  Q_INVOKABLE void confirmPrint();
  Q_INVOKABLE void triggerDirectAirDrop();
  // The QR code of the design's public link, none while it has no link.
  QImage qrCodeImage() const;
  Q_INVOKABLE void openQRCode();
  Q_INVOKABLE void closeQRCode();
  Q_INVOKABLE void openDeleteConfirmation();
  Q_INVOKABLE void closeDeleteConfirmation();
  Q_INVOKABLE void closePrintPopup();
  // The dock's print button: the popup opens only while a sheet is left.
  Q_INVOKABLE void printTapped();
  Q_INVOKABLE void openInstagramConfirmation();
  // Refused, or the dimming layer tapped, which does nothing while publishing.
  Q_INVOKABLE void closeInstagramConfirmation();
  Q_INVOKABLE void closeInstagramSuccess();
  // "OK" under a failed publication: the result stays, with its print and QR code.
  Q_INVOKABLE void closeInstagramError();
  // "Nouvelle photo": back to the template choice with the same template.
  Q_INVOKABLE void startNewPhoto();
  // "Terminer": the lead-session end popup when the event collects leads, else home.
  Q_INVOKABLE void finishSession();
  Q_INVOKABLE void leadSessionDone();
  Q_INVOKABLE void leadSessionAnotherPhoto();
  // The template choice came on screen: an imposed template is selected and
  // its capture starts half a second later; otherwise the first offered
  // template is selected when none is.
  Q_INVOKABLE void templateChoiceAppeared();
  Q_INVOKABLE void previewFilterAt(int index);
  Q_INVOKABLE void deleteCurrentMedia();
  void previewFilter(PhotoFilterType filter);
  // The screen opened the filter popup: the filter in force is remembered.
  Q_INVOKABLE void openFilterPopup();
  Q_INVOKABLE void closeAndSaveFilterPopup();
  // Publishes the design shown on the event's Instagram account; the idle
  // countdown waits while it runs.
  Q_INVOKABLE void shareToInstagram();

 signals:
  void stateChanged();

 private:
  template <class T>
  void set(T& field, const T& value);
  // Runs `task` after `delay` unless the session moved on (a new generation).
  void later(Duration delay, std::function<void()> task);
  void invalidateCaptureTimers();
  void dropPendingSteps();

  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  std::optional<PrintDesign> selectedDesign() const;
  bool isCanonPath() const;

  void checkCameraAndProceed(bool isFirstShot);
  void startCaptureSequence();
  void triggerFlashAndCapture();
  void fireShutter();
  void onCanonPhoto();
  void safetyTimerFired();
  void handlePhotoReceived(const QImage& image);
  void storeShot(const QImage& shot);
  void finalizeAndPrint();
  void designProcessed(const ProcessedDesign& processed);
  // The idle countdown waits for the result screen's first frame.
  void awaitResultScreen();
  void idleTick();
  void instagramFinished(const std::optional<IGError>& error);
  void instagramFailed(const QString& message);
  void resetForNewSession();
  void setCapturedPhotos(const QList<QImage>& photos);
  QList<PrintDesign> enabledDesigns() const;
  qint64 printedOfDesign() const;

  Collaborators c_;
  MediaSharing sharing_{c_.cloudSync, c_.hasAccount};
  // Held or let go, the countdown starts again with the full time.
  SendingHold sending_{c_.scheduler, [this] { resetIdleTimer(); }};
  // Checked by every hand-back: the model may be gone when one arrives.
  StepGenerations steps_;
  ShotLeadIn leadIn_;

  PhotoStep currentStep_ = PhotoStep::templateSelection;
  QString selectedDesignID_;
  bool showFlash_ = false;
  QList<QImage> capturedPhotos_;
  PictureList capturedPhotoList_;
  bool isProcessingPhoto_ = false;
  bool isAirDropLoading_ = false;
  bool showPrintPopup_ = false;
  bool showPrintConfirmation_ = false;
  int lastPrintCopiesConfirmed_ = 0;
  int printCopiesWanted_ = 1;
  bool showFilterPopup_ = false;
  QImage originalImageBackup_;
  PhotoFilterType currentFilter_ = PhotoFilterType::normal;
  PhotoFilterType filterAtPopupOpen_ = PhotoFilterType::normal;
  QImage finalGeneratedImage_;
  QString savedLocalURL_;
  QString errorMessage_;
  int idleTimeRemaining_ = resultTimeoutSeconds;
  bool showTimeoutWarning_ = false;
  std::optional<PrintOutcome> lastPrintOutcome_;
  PrintOutcomeView lastPrintView_;
  bool isSharingToIG_ = false;
  bool showIGConfirmation_ = false;
  bool showIGSuccessPopup_ = false;
  bool showIGSuccess_ = false;
  QString instagramError_;
  bool showQRCode_ = false;
  bool showDeleteConfirmation_ = false;
  bool showB2BSessionPopup_ = false;
  int idleCountdownRun_ = 0;
  // Which print confirmation is on screen; its automatic close checks it.
  quint64 printConfirmation_ = 0;
  bool printing_ = false;
  // QR codes already drawn, by link.
  mutable QHash<QString, QImage> qrCodes_;

  Scheduler::TaskId securityTimeout_ = 0;
  // The idle countdown, or its start while the result screen has not drawn yet.
  Scheduler::TaskId idleTimer_ = 0;
  // The shutter went off and the Canon image is awaited.
  bool awaitingCanonShot_ = false;
  BoothBusy::Follower session_;
  bool sessionLeft_ = false;

  // Last member: it finishes its work before the rest goes away.
  SerialQueue imageQueue_{QStringLiteral("com.lumora.photoSessionQueue")};
};

}  // namespace lumora
