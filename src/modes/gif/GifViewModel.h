#pragma once

#include "cloud/CloudSyncManager.h"
#include "cloud/MediaSharing.h"
#include "core/BoothBusy.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "core/StepGenerations.h"
#include "core/UserDefaults.h"
#include "devices/canon/CanonCameraManager.h"
#include "gallery/GalleryManager.h"
#include "modes/gif/AnimationResultActions.h"
#include "modes/gif/InstagramVideoPublisher.h"
#include "photo/PictureList.h"
#include "photo/PrintManager.h"
#include "photo/ShotLeadIn.h"
#include "platform/sharing/SharingService.h"
#include "settings/AppSettings.h"
#include "settings/PhotoFilterType.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace lumora {

// The GIF mode's state and its operations: template and filter choice, a
// series of stills with countdowns from the Canon body or the webcam (the
// Canon checked and, if need be, brought back between shots), one frame per
// shot rendered into the template, one looping GIF written, queued and
// reported, then the result actions under an idle countdown.
//
// Every delayed step, hand-back and still carries the session's generation:
// a cancel, an error, leaving the screen or going home drops them all.
class GifViewModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(GifStep currentStep READ currentStep NOTIFY stateChanged)
  Q_PROPERTY(QString selectedDesignID READ selectedDesignID WRITE setSelectedDesignID NOTIFY stateChanged)
  Q_PROPERTY(bool showDeleteConfirmation READ showDeleteConfirmation NOTIFY stateChanged)
  Q_PROPERTY(int currentShotIndex READ currentShotIndex NOTIFY stateChanged)
  Q_PROPERTY(int totalShots READ totalShots NOTIFY stateChanged)
  Q_PROPERTY(int countdownValue READ countdownValue NOTIFY stateChanged)
  Q_PROPERTY(bool showFlash READ showFlash NOTIFY stateChanged)
  Q_PROPERTY(bool borderBlink READ borderBlink NOTIFY stateChanged)
  Q_PROPERTY(int capturedPhotoCount READ capturedPhotoCount NOTIFY stateChanged)
  Q_PROPERTY(bool isZoomedIntoSlot READ isZoomedIntoSlot NOTIFY stateChanged)
  Q_PROPERTY(bool showLiveCameraInSlot READ showLiveCameraInSlot NOTIFY stateChanged)
  Q_PROPERTY(QString finalGifURL READ finalGifURL NOTIFY stateChanged)
  Q_PROPERTY(bool isRecoveringCamera READ isRecoveringCamera NOTIFY stateChanged)
  Q_PROPERTY(QString recoveryMessage READ recoveryMessage NOTIFY stateChanged)
  Q_PROPERTY(bool isSharingToIG READ isSharingToIG NOTIFY stateChanged)
  Q_PROPERTY(bool showIGSuccess READ showIGSuccess NOTIFY stateChanged)
  Q_PROPERTY(bool showIGConfirmation READ showIGConfirmation NOTIFY stateChanged)
  Q_PROPERTY(bool showIGSuccessPopup READ showIGSuccessPopup NOTIFY stateChanged)
  Q_PROPERTY(QString instagramError READ instagramError NOTIFY stateChanged)
  Q_PROPERTY(bool showQRCode READ showQRCode NOTIFY stateChanged)
  Q_PROPERTY(QString savedLocalURL READ savedLocalURL NOTIFY stateChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
  Q_PROPERTY(bool showB2BSessionPopup READ showB2BSessionPopup NOTIFY stateChanged)
  Q_PROPERTY(QString expandedGridDesignID READ expandedGridDesignID NOTIFY stateChanged)
  Q_PROPERTY(int idleTimeRemaining READ idleTimeRemaining NOTIFY stateChanged)
  Q_PROPERTY(double timeoutProgress READ timeoutProgress NOTIFY stateChanged)
  Q_PROPERTY(bool showTimeoutWarning READ showTimeoutWarning NOTIFY stateChanged)
  Q_PROPERTY(bool showCameraRepairFailedAlert READ showCameraRepairFailedAlert NOTIFY stateChanged)
  Q_PROPERTY(bool isAirDropAvailable READ isAirDropAvailable CONSTANT)
  Q_PROPERTY(QString qrPanel READ qrPanel NOTIFY stateChanged)
  Q_PROPERTY(bool showAirDropAction READ showAirDropAction NOTIFY stateChanged)
  Q_PROPERTY(bool showQRCodeAction READ showQRCodeAction NOTIFY stateChanged)
  Q_PROPERTY(bool showInstagramAction READ showInstagramAction NOTIFY stateChanged)
  Q_PROPERTY(bool showActionDivider READ showActionDivider NOTIFY stateChanged)
  Q_PROPERTY(QString instagramHandle READ instagramHandle NOTIFY stateChanged)
  Q_PROPERTY(QString instagramShareTypeText READ instagramShareTypeText NOTIFY stateChanged)
  Q_PROPERTY(lumora::PictureList* capturedPhotos READ capturedPhotoList CONSTANT)
  Q_PROPERTY(QImage qrImage READ qrCodeImage NOTIFY stateChanged)
  Q_PROPERTY(int selectedFilterIndex READ selectedFilterIndex NOTIFY stateChanged)
  Q_PROPERTY(bool isCanonTakingPhoto READ isCanonTakingPhoto NOTIFY stateChanged)

 public:
  enum class GifStep { templateSelection, filterSelection, activeCapture, processing, result, error };
  Q_ENUM(GifStep)

  using Duration = Scheduler::Duration;
  using WebcamStill = std::function<void(std::function<void(const QImage&)>)>;

  struct Collaborators {
    Scheduler& scheduler;
    AppSettings& settings;
    UserDefaults& defaults;
    NotificationCenter& notifications;
    CanonCameraManager& camera;
    // Takes one webcam still (LiveViewManager::captureSinglePhoto).
    WebcamStill captureWebcamStill;
    PrintManager& printManager;
    GalleryManager& gallery;
    CloudSyncManager& cloudSync;
    // Reports one finished GIF for the event's folder name.
    std::function<void(const QString& eventName)> reportGifCapture;
    // Cuts the camera's power and restores it 3 s later (ArduinoController::restart);
    // the controller holds the turn-on, so the camera is never left unpowered.
    std::function<void()> restartCameraPower;
    std::function<void()> navigateHome;
    // The system's AirDrop service, none where the system has none.
    std::unique_ptr<sharing::SharingService> airDrop;
    InstagramVideoPublisher& instagram;
    // Whether the session belongs to an account (a guest's files are not shared).
    std::function<bool()> hasAccount = [] { return true; };
  };

  explicit GifViewModel(Collaborators collaborators, QObject* parent = nullptr);
  ~GifViewModel() override;

  static constexpr Duration securityTimeoutDelay{12000};
  static constexpr int resultTimeoutSeconds = 20;

  GifStep currentStep() const { return currentStep_; }
  QString selectedDesignID() const { return selectedDesignID_; }
  void setSelectedDesignID(const QString& id);
  bool showDeleteConfirmation() const { return result_.showDeleteConfirmation(); }
  int currentShotIndex() const { return leadIn_.currentShotIndex(); }
  int totalShots() const { return leadIn_.totalShots(); }
  int countdownValue() const { return leadIn_.countdownValue(); }
  bool showFlash() const { return showFlash_; }
  bool borderBlink() const { return leadIn_.borderBlink(); }
  const QList<QImage>& capturedPhotos() const { return capturedPhotos_; }
  int capturedPhotoCount() const { return int(capturedPhotos_.size()); }
  // The same stills, for the screens.
  PictureList* capturedPhotoList() { return &capturedPhotoList_; }
  bool isZoomedIntoSlot() const { return leadIn_.isZoomedIntoSlot(); }
  bool showLiveCameraInSlot() const { return leadIn_.showLiveCameraInSlot(); }
  QString finalGifURL() const { return finalGifURL_; }
  PhotoFilterType selectedFilter() const { return selectedFilter_; }
  int selectedFilterIndex() const { return int(selectedFilter_); }
  bool isCanonTakingPhoto() const { return c_.camera.isTakingPhoto(); }
  bool isRecoveringCamera() const { return isRecoveringCamera_; }
  QString recoveryMessage() const { return recoveryMessage_; }
  bool isSharingToIG() const { return result_.isSharingToIG(); }
  bool showIGSuccess() const { return result_.showIGSuccess(); }
  bool showIGConfirmation() const { return result_.showIGConfirmation(); }
  bool showIGSuccessPopup() const { return result_.showIGSuccessPopup(); }
  QString instagramError() const { return result_.instagramError(); }
  const QList<QImage>& finalGeneratedFrames() const { return finalGeneratedFrames_; }
  bool showQRCode() const { return result_.showQRCode(); }
  QString savedLocalURL() const { return savedLocalURL_; }
  QString errorMessage() const { return errorMessage_; }
  bool showB2BSessionPopup() const { return result_.showLeadSessionEnd(); }
  QString expandedGridDesignID() const { return expandedGridDesignID_; }
  int idleTimeRemaining() const { return result_.idle().remaining(); }
  double timeoutProgress() const { return result_.idle().progress(); }
  bool showTimeoutWarning() const { return result_.idle().warning(); }
  bool showCameraRepairFailedAlert() const { return showCameraRepairFailedAlert_; }
  bool isAirDropAvailable() const { return bool(c_.airDrop); }
  // The result's action bar. AirDrop shows only where the system has the
  // service; the divider follows the event's AirDrop and QR switches.
  bool showAirDropAction() const { return config().enableAirdrop && isAirDropAvailable(); }
  bool showQRCodeAction() const { return config().enableQRCode && sharing_.isOffered(); }
  bool showInstagramAction() const { return config().enableInstagramShare; }
  // Never alone at the head of the bar: something shows left of it.
  bool showActionDivider() const {
    return (config().enableAirdrop || showQRCodeAction()) &&
           (showAirDropAction() || showQRCodeAction() || showInstagramAction());
  }
  // The account named in the Instagram popups, "notre page" when none is set.
  QString instagramHandle() const;
  // "en Story" or "en Reel", as the event publishes.
  QString instagramShareTypeText() const;

  // The queue that turns, saves and filters shots and writes the GIF; work
  // that must follow it goes there.
  SerialQueue& imageQueue() { return imageQueue_; }

  // --- Template and filter choice.
  Q_INVOKABLE void applyDefaultSelection();
  // "Commencer l'animation": the filter step when the event offers it, else the capture.
  Q_INVOKABLE void startFromTemplate();
  Q_INVOKABLE void expandGridDesign(const QString& designID);
  Q_INVOKABLE void closeExpandedGrid();
  void chooseFilter(PhotoFilterType filter);
  // The filter at `index` in the filters' order; nothing for any other index.
  Q_INVOKABLE void chooseFilterAt(int index);
  Q_INVOKABLE void filterBack();

  // --- The capture sequence.
  Q_INVOKABLE void startCaptureSequence();
  Q_INVOKABLE void cancelCaptureSequence();
  Q_INVOKABLE void resetAndGoHome();
  void triggerError(const QString& message);
  // The screen went away: nothing pending may fire any more, and the visit's
  // stills and frames go (the model itself lasts until the QML engine collects it).
  Q_INVOKABLE void viewDisappeared();
  Q_INVOKABLE void dismissCameraRepairFailedAlert();

  // --- The result actions.
  // The result screen has drawn its first frame: the idle time counts from now.
  Q_INVOKABLE void resultScreenDrawn();
  Q_INVOKABLE void resetIdleTimer();
  Q_INVOKABLE void cancelIdleTimer();
  Q_INVOKABLE void triggerDirectAirDrop();
  Q_INVOKABLE void openQRCode();
  Q_INVOKABLE void closeQRCode();
  // The QR code of the GIF's public link, none while it has no link.
  QImage qrCodeImage() const;
  // What the QR popup shows: the code once the upload queue holds the link,
  // else the sending state while online, else the offline notice.
  // Where the animation's upload stands: "link", "uploading", "offline" or "refused".
  QString qrPanel() const;
  Q_INVOKABLE void openDeleteConfirmation();
  Q_INVOKABLE void cancelDeleteConfirmation();
  Q_INVOKABLE void deleteCurrentMedia();
  Q_INVOKABLE void finish();
  Q_INVOKABLE void anotherAnimation();
  Q_INVOKABLE void endLeadSession();

  // --- Instagram.
  // The result's Instagram action: opens the confirmation unless a
  // publication runs or this GIF was already published.
  Q_INVOKABLE void instagramAction();
  // "Refuser" and the popup's backdrop; nothing while a publication runs.
  Q_INVOKABLE void dismissIGConfirmation();
  // "Oui, publier": the GIF's frames as a video on the event's account.
  Q_INVOKABLE void shareToInstagram();
  Q_INVOKABLE void closeIGSuccessPopup();
  // "OK" under a failed publication: the result stays, with its QR code.
  Q_INVOKABLE void closeInstagramError();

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

  void triggerFlashAndCapture();
  void fireShutter();
  void onCanonPhoto();
  void securityTimeoutFired();
  void handlePhotoReceived(const QImage& image);
  void storeShot(const QImage& shot);
  void setCapturedPhotos(const QList<QImage>& photos);

  void checkCameraAndProceed(bool isFirstShot);
  void recoveryAfterSoftwareWait(bool isFirstShot);
  void recoveryAfterDetection(bool isFirstShot);
  void recoveryVerdict(bool isFirstShot);
  void finishRecovery(bool success, bool isFirstShot);
  void cameraRepairFailed();

  void finalizeGif();
  void generateFrame(int index, const PrintDesign& design, std::shared_ptr<QList<QImage>> frames);
  void createFinalGif(const QList<QImage>& frames);
  void gifWritten(const QList<QImage>& frames, const QString& path);

  void instagramFinished(const std::optional<IGError>& error);
  // From the first countdown to the result screen the booth is busy for the
  // guest: no idle delay or cooling pause takes the camera away.
  void followSession();
  void leaveSession();

  Collaborators c_;
  MediaSharing sharing_{c_.cloudSync, c_.hasAccount};
  // Checked by every hand-back: the model may be gone when one arrives.
  StepGenerations steps_;
  ShotLeadIn leadIn_;
  AnimationResultActions result_;

  GifStep currentStep_ = GifStep::templateSelection;
  QString selectedDesignID_;
  bool showFlash_ = false;
  QList<QImage> capturedPhotos_;
  PictureList capturedPhotoList_;
  QString finalGifURL_;
  PhotoFilterType selectedFilter_ = PhotoFilterType::normal;
  bool isRecoveringCamera_ = false;
  QString recoveryMessage_;
  QList<QImage> finalGeneratedFrames_;
  QString savedLocalURL_;
  QString errorMessage_;
  QString expandedGridDesignID_;
  bool showCameraRepairFailedAlert_ = false;

  Scheduler::TaskId securityTimeout_ = 0;
  // The shutter went off for this session and its Canon still is awaited.
  bool awaitingCanonShot_ = false;
  NotificationCenter::ObserverId repairObserver_ = 0;
  BoothBusy::Follower session_;
  bool sessionLeft_ = false;

  // Last member: it finishes its work before the rest goes away.
  SerialQueue imageQueue_{QStringLiteral("com.lumora.gifQueue")};
};

}  // namespace lumora
