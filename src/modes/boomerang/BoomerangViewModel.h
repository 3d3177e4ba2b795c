#pragma once

#include "cloud/CloudSyncManager.h"
#include "cloud/MediaSharing.h"
#include "core/BoothBusy.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "core/StepGenerations.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/recording/VideoRecordingSource.h"
#include "gallery/GalleryManager.h"
#include "modes/gif/AnimationResultActions.h"
#include "modes/gif/InstagramVideoPublisher.h"
#include "photo/PictureList.h"
#include "photo/ShotLeadIn.h"
#include "platform/sharing/SharingService.h"
#include "settings/AppSettings.h"
#include "settings/PhotoFilterType.h"

#include <QImage>
#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace lumora {

// The boomerang mode's state for one visit: template and filter choice, one
// short clip per photo slot after a countdown, each clip turned into frames
// played back and forth, the frames composed into the template as a looping
// GIF, saved, queued and reported, then the result actions under an idle
// countdown.
//
// Every delayed step and hand-back carries the sequence's generation: a
// cancel, an error, leaving the screen or going home drops them all. Each
// sequence records into a temporary folder of its own, so a clip that comes
// back late never touches the next sequence's files.
class BoomerangViewModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(BoomerangStep currentStep READ currentStep NOTIFY stateChanged)
  Q_PROPERTY(QString selectedDesignID READ selectedDesignID WRITE setSelectedDesignID NOTIFY stateChanged)
  Q_PROPERTY(QString expandedGridDesignID READ expandedGridDesignID NOTIFY stateChanged)
  Q_PROPERTY(int currentShotIndex READ currentShotIndex NOTIFY stateChanged)
  Q_PROPERTY(int totalShots READ totalShots NOTIFY stateChanged)
  Q_PROPERTY(int countdownValue READ countdownValue NOTIFY stateChanged)
  Q_PROPERTY(bool borderBlink READ borderBlink NOTIFY stateChanged)
  Q_PROPERTY(double recordingProgress READ recordingProgress NOTIFY stateChanged)
  Q_PROPERTY(double recordingSeconds READ recordingSeconds NOTIFY stateChanged)
  Q_PROPERTY(int capturedShotCount READ capturedShotCount NOTIFY stateChanged)
  Q_PROPERTY(bool isZoomedIntoSlot READ isZoomedIntoSlot NOTIFY stateChanged)
  Q_PROPERTY(bool showLiveCameraInSlot READ showLiveCameraInSlot NOTIFY stateChanged)
  Q_PROPERTY(bool isRecordingBoomerang READ isRecordingBoomerang NOTIFY stateChanged)
  Q_PROPERTY(bool isProcessingVideo READ isProcessingVideo NOTIFY stateChanged)
  Q_PROPERTY(QString finalGifURL READ finalGifURL NOTIFY stateChanged)
  Q_PROPERTY(QString savedLocalURL READ savedLocalURL NOTIFY stateChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
  Q_PROPERTY(bool showDeleteConfirmation READ showDeleteConfirmation NOTIFY stateChanged)
  Q_PROPERTY(bool showB2BSessionPopup READ showB2BSessionPopup NOTIFY stateChanged)
  Q_PROPERTY(bool showQRCode READ showQRCode NOTIFY stateChanged)
  Q_PROPERTY(QString qrPanel READ qrPanel NOTIFY stateChanged)
  Q_PROPERTY(bool isSharingToIG READ isSharingToIG NOTIFY stateChanged)
  Q_PROPERTY(bool showIGSuccess READ showIGSuccess NOTIFY stateChanged)
  Q_PROPERTY(bool showIGConfirmation READ showIGConfirmation NOTIFY stateChanged)
  Q_PROPERTY(bool showIGSuccessPopup READ showIGSuccessPopup NOTIFY stateChanged)
  Q_PROPERTY(QString instagramError READ instagramError NOTIFY stateChanged)
  Q_PROPERTY(int idleTimeRemaining READ idleTimeRemaining NOTIFY stateChanged)
  Q_PROPERTY(double timeoutProgress READ timeoutProgress NOTIFY stateChanged)
  Q_PROPERTY(bool showTimeoutWarning READ showTimeoutWarning NOTIFY stateChanged)
  Q_PROPERTY(bool showCameraRepairFailedAlert READ showCameraRepairFailedAlert NOTIFY stateChanged)
  Q_PROPERTY(bool showAirDropAction READ showAirDropAction NOTIFY stateChanged)
  Q_PROPERTY(bool showQRCodeAction READ showQRCodeAction NOTIFY stateChanged)
  Q_PROPERTY(bool showInstagramAction READ showInstagramAction NOTIFY stateChanged)
  Q_PROPERTY(bool showActionDivider READ showActionDivider NOTIFY stateChanged)
  Q_PROPERTY(lumora::PictureList* capturedPhotos READ capturedPhotoList CONSTANT)
  Q_PROPERTY(QImage qrImage READ qrCodeImage NOTIFY stateChanged)
  Q_PROPERTY(int selectedFilterIndex READ selectedFilterIndex NOTIFY stateChanged)

 public:
  enum class BoomerangStep { templateSelection, filterSelection, activeCapture, processing, result, error };
  Q_ENUM(BoomerangStep)

  using Duration = Scheduler::Duration;

  struct Collaborators {
    Scheduler& scheduler;
    AppSettings& settings;
    NotificationCenter& notifications;
    CanonCameraManager& camera;
    // Clip recorders: the Canon live-view stream and the webcam.
    VideoRecordingSource& canonRecorder;
    VideoRecordingSource& webcamRecorder;
    // Starts the "camera stuck" recovery, which reboots the camera on its own.
    std::function<void()> runCameraStuckRecovery;
    GalleryManager& gallery;
    CloudSyncManager& cloudSync;
    // Reports one finished boomerang for the event's folder name.
    std::function<void(const QString& eventName)> reportBoomerangCapture;
    std::function<void()> navigateHome;
    // The system's AirDrop service, none where the system has none.
    std::unique_ptr<sharing::SharingService> airDrop;
    InstagramVideoPublisher& instagram;
    // Where each sequence makes the folder its clips are recorded into.
    QString temporaryFolder;
    // Whether the session belongs to an account (a guest's files are not shared).
    std::function<bool()> hasAccount = [] { return true; };
  };

  static constexpr int resultTimeoutSeconds = 20;
  static constexpr Duration cameraErrorHomeDelay{5000};

  explicit BoomerangViewModel(Collaborators collaborators, QObject* parent = nullptr);
  ~BoomerangViewModel() override;

  BoomerangStep currentStep() const { return currentStep_; }
  QString selectedDesignID() const { return selectedDesignID_; }
  void setSelectedDesignID(const QString& id);
  QString expandedGridDesignID() const { return expandedGridDesignID_; }
  PhotoFilterType selectedFilter() const { return selectedFilter_; }
  int selectedFilterIndex() const { return int(selectedFilter_); }
  int currentShotIndex() const { return leadIn_.currentShotIndex(); }
  int totalShots() const { return leadIn_.totalShots(); }
  int countdownValue() const { return leadIn_.countdownValue(); }
  bool borderBlink() const { return leadIn_.borderBlink(); }
  // 0 when a clip starts, 1 once it runs: the screen fills the bar over recordingSeconds.
  double recordingProgress() const { return recordingProgress_; }
  double recordingSeconds() const { return recordingSeconds_; }
  const QList<QList<QImage>>& capturedBoomerangs() const { return capturedBoomerangs_; }
  int capturedShotCount() const { return int(capturedBoomerangs_.size()); }
  // The first frame of every shot that has one, in shot order, for the screens.
  PictureList* capturedPhotoList() { return &capturedPhotoList_; }
  bool isZoomedIntoSlot() const { return leadIn_.isZoomedIntoSlot(); }
  bool showLiveCameraInSlot() const { return leadIn_.showLiveCameraInSlot(); }
  bool isRecordingBoomerang() const { return isRecordingBoomerang_; }
  bool isProcessingVideo() const { return isProcessingVideo_; }
  QString finalGifURL() const { return finalGifURL_; }
  QString savedLocalURL() const { return savedLocalURL_; }
  const QList<QImage>& finalGeneratedFrames() const { return finalGeneratedFrames_; }
  QString errorMessage() const { return errorMessage_; }
  bool showDeleteConfirmation() const { return result_.showDeleteConfirmation(); }
  bool showB2BSessionPopup() const { return result_.showLeadSessionEnd(); }
  bool showQRCode() const { return result_.showQRCode(); }
  bool isSharingToIG() const { return result_.isSharingToIG(); }
  bool showIGSuccess() const { return result_.showIGSuccess(); }
  bool showIGConfirmation() const { return result_.showIGConfirmation(); }
  bool showIGSuccessPopup() const { return result_.showIGSuccessPopup(); }
  QString instagramError() const { return result_.instagramError(); }
  int idleTimeRemaining() const { return result_.idle().remaining(); }
  double timeoutProgress() const { return result_.idle().progress(); }
  bool showTimeoutWarning() const { return result_.idle().warning(); }
  bool showCameraRepairFailedAlert() const { return showCameraRepairFailedAlert_; }
  // AirDrop shows only where the system has the service.
  bool showAirDropAction() const { return config().enableAirdrop && c_.airDrop; }
  bool showQRCodeAction() const { return config().enableQRCode && sharing_.isOffered(); }
  bool showInstagramAction() const { return config().enableInstagramShare; }
  // Never alone at the head of the bar: something shows left of it.
  bool showActionDivider() const {
    return (config().enableAirdrop || showQRCodeAction()) &&
           (showAirDropAction() || showQRCodeAction() || showInstagramAction());
  }

  // The queue that turns clips into frames and writes the GIF.
  SerialQueue& mediaQueue() { return mediaQueue_; }

  // --- Template and filter choice.
  Q_INVOKABLE void applyDefaultSelection();
  // "Commencer le Boomerang": the filter step when the event offers it, else the capture.
  Q_INVOKABLE void startFromTemplate();
  Q_INVOKABLE void expandGridDesign(const QString& designID);
  Q_INVOKABLE void closeExpandedGrid();
  void chooseFilter(PhotoFilterType filter);
  // The filter at `index` in the filters' order; nothing for any other index.
  Q_INVOKABLE void chooseFilterAt(int index);
  Q_INVOKABLE void filterBack();
  Q_INVOKABLE void initiateCaptureProcess();

  // --- The capture sequence.
  Q_INVOKABLE void cancelSequence();
  Q_INVOKABLE void resetAndGoHome();
  void triggerError(const QString& message, std::optional<Duration> autoDismissDelay = std::nullopt);
  // The screen went away: nothing pending may fire any more, a clip under way
  // stops, and the visit's frames go (the model itself lasts until the QML
  // engine collects it).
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
  // Where the animation's upload stands: "link", "uploading", "offline" or "refused".
  QString qrPanel() const;
  Q_INVOKABLE void openDeleteConfirmation();
  Q_INVOKABLE void cancelDeleteConfirmation();
  Q_INVOKABLE void deleteCurrentMedia();
  // "Terminer".
  Q_INVOKABLE void finish();
  // "Autre animation".
  Q_INVOKABLE void anotherAnimation();
  // "J'ai fini".
  Q_INVOKABLE void endLeadSession();

  // --- Instagram.
  Q_INVOKABLE void instagramAction();
  Q_INVOKABLE void dismissIGConfirmation();
  Q_INVOKABLE void shareToInstagram();
  Q_INVOKABLE void closeIGSuccessPopup();
  // "OK" under a failed publication: the result stays, with its QR code.
  Q_INVOKABLE void closeInstagramError();

 signals:
  void stateChanged();

 private:
  template <class T>
  void set(T& field, const T& value);
  void later(Duration delay, std::function<void()> task);
  void dropPendingSteps();
  void releaseClipFolder();
  void stopRunningClip();

  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  std::optional<PrintDesign> selectedDesign() const;
  VideoRecordingSource& activeVideoRecorder() const;

  void checkCameraAndProceed(bool isFirstShot);
  void startCaptureSequence();
  void startRecording();
  void recordingFinished(const QString& file, const std::optional<RecordingError>& error);
  void processCurrentVideo(const QString& videoURL);
  void storeShot(const QList<QImage>& sequence, const QString& clip);
  void setCapturedBoomerangs(const QList<QList<QImage>>& shots);
  void generateFinalMultiAnimation();
  void animationSaved(const QList<QImage>& frames, const QString& path);

  void instagramFinished(const std::optional<IGError>& error);
  // From the first countdown to the result screen the booth is busy for the
  // guest: no idle delay or cooling pause takes the camera away.
  void followSession();
  void leaveSession();

  Collaborators c_;
  MediaSharing sharing_{c_.cloudSync, c_.hasAccount};
  StepGenerations steps_;
  ShotLeadIn leadIn_;
  AnimationResultActions result_;

  BoomerangStep currentStep_ = BoomerangStep::templateSelection;
  QString selectedDesignID_;
  QString expandedGridDesignID_;
  PhotoFilterType selectedFilter_ = PhotoFilterType::normal;
  double recordingProgress_ = 0;
  double recordingSeconds_ = 0;
  QList<QList<QImage>> capturedBoomerangs_;
  PictureList capturedPhotoList_;
  bool isRecordingBoomerang_ = false;
  bool isProcessingVideo_ = false;
  QString finalGifURL_;
  QString savedLocalURL_;
  QList<QImage> finalGeneratedFrames_;
  QString errorMessage_;
  bool showCameraRepairFailedAlert_ = false;

  // Identifies the clip under way: a stop timed for an earlier clip leaves it alone.
  quint64 clipId_ = 0;
  bool clipRunning_ = false;
  // The running sequence's clip folder.
  std::shared_ptr<QTemporaryDir> clipFolder_;
  NotificationCenter::ObserverId repairObserver_ = 0;
  BoothBusy::Follower session_;
  bool sessionLeft_ = false;

  // Last member: it finishes its work before the rest goes away.
  SerialQueue mediaQueue_{QStringLiteral("com.lumora.boomerangQueue")};
};

}  // namespace lumora
