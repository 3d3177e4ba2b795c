#pragma once

#include "cloud/CloudSyncManager.h"
#include "cloud/MediaSharing.h"
#include "core/BoothBusy.h"
#include "core/Scheduler.h"
#include "core/StepGenerations.h"
#include "core/SerialQueue.h"
#include "core/UserDefaults.h"
#include "core/UuidSource.h"
#include "devices/audio/AudioCaptureManager.h"
#include "devices/recording/VideoRecordingSource.h"
#include "gallery/GalleryManager.h"
#include "settings/AppSettings.h"

#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace lumora {

// One visit of the video message mode: the choice of length, the countdown,
// a take where the clip and the microphone record side by side, the 3:2 crop,
// the join with the sound, the save into the gallery, the upload and the
// report, then the result with its idle countdown.
//
// Every delayed step and every hand-back carries the visit's generation: a
// cancel, leaving the screen or going home drops them all, and what a dropped
// take had already written to the temporary folder is removed.
class VideoViewModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(VideoStep currentStep READ currentStep NOTIFY stateChanged)
  Q_PROPERTY(QString stepName READ stepName NOTIFY stateChanged)
  Q_PROPERTY(double selectedDuration READ selectedDuration WRITE setSelectedDuration NOTIFY stateChanged)
  Q_PROPERTY(int countdownValue READ countdownValue NOTIFY stateChanged)
  Q_PROPERTY(bool borderBlink READ borderBlink NOTIFY stateChanged)
  Q_PROPERTY(double recordingProgress READ recordingProgress NOTIFY stateChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
  Q_PROPERTY(QString finalVideoURL READ finalVideoURL NOTIFY stateChanged)
  Q_PROPERTY(QUrl finalVideoFileUrl READ finalVideoFileUrl NOTIFY stateChanged)
  Q_PROPERTY(QImage firstFrame READ firstFrame NOTIFY stateChanged)
  Q_PROPERTY(bool showQRCode READ showQRCode NOTIFY stateChanged)
  Q_PROPERTY(bool showDeleteConfirmation READ showDeleteConfirmation NOTIFY stateChanged)
  Q_PROPERTY(double timeoutProgress READ timeoutProgress NOTIFY stateChanged)
  Q_PROPERTY(bool timeoutBarRunning READ timeoutBarRunning NOTIFY stateChanged)
  Q_PROPERTY(double resultTimeoutDuration READ resultTimeoutDuration CONSTANT)
  Q_PROPERTY(bool isPortrait READ isPortrait NOTIFY configChanged)
  Q_PROPERTY(bool showsQRCodeButton READ showsQRCodeButton NOTIFY configChanged)
  Q_PROPERTY(bool showsDivider READ showsDivider NOTIFY configChanged)
  Q_PROPERTY(QString qrPanel READ qrPanel NOTIFY qrChanged)
  Q_PROPERTY(QImage qrImage READ qrImage NOTIFY qrChanged)

 public:
  enum class VideoStep { intro, countdown, recording, processing, result, error };
  Q_ENUM(VideoStep)

  using Duration = Scheduler::Duration;
  using Completion = AudioCaptureManager::Completion;

  // The microphone's part in a take (AudioCaptureManager in the booth).
  struct Microphone {
    std::function<void(const QString& deviceID)> prepareForRecording;
    std::function<void(const QString& deviceID, Completion)> startRecording;
    std::function<void()> stopRecording;
    std::function<void()> stop;
    // Joins a clip with a take; with no take the clip comes back.
    std::function<void(const QString& video, const QString& audio, Completion)> mux;
    // Removes a take or a joined file once the saved video holds it.
    std::function<void(const QString& file)> discardTemporaryFile;

    static Microphone of(AudioCaptureManager& manager);
  };

  struct Collaborators {
    Scheduler& scheduler;
    AppSettings& settings;
    UserDefaults& defaults;
    // Turns the camera's power servo to its video position.
    std::function<void()> turnVideo;
    VideoRecordingSource& canonRecorder;
    VideoRecordingSource& webcamRecorder;
    Microphone microphone;
    GalleryManager& gallery;
    CloudSyncManager& cloudSync;
    // Reports one video message for the event's folder name.
    std::function<void(const QString& eventName)> reportVideoCapture;
    std::function<void()> navigateHome;
    UuidSource& uuids;
    // Whether the session belongs to an account (a guest's videos are not shared).
    std::function<bool()> hasAccount = [] { return true; };
  };

  static constexpr double minimumDuration = 5;
  static constexpr double maximumDuration = 30;
  static constexpr double resultTimeoutSeconds = 30;
  // How long the join waits for the microphone once the clip is cropped
  // before it saves the clip without sound.
  static constexpr Duration audioGracePeriod{5000};

  explicit VideoViewModel(Collaborators collaborators, QObject* parent = nullptr);
  ~VideoViewModel() override;

  // Where clips are cropped, one at a time for the whole booth.
  static SerialQueue& exportQueue();

  VideoStep currentStep() const { return currentStep_; }
  // The step's name as the screen tells its layers apart ("intro" ... "error").
  QString stepName() const;
  double selectedDuration() const { return selectedDuration_; }
  // Whole seconds from 5 to 30, as the slider offers them.
  void setSelectedDuration(double seconds);
  int countdownValue() const { return countdownValue_; }
  bool borderBlink() const { return borderBlink_; }
  double recordingProgress() const { return recordingProgress_; }
  QString errorMessage() const { return errorMessage_; }
  QString finalVideoURL() const { return finalVideoURL_; }
  QUrl finalVideoFileUrl() const;
  // The saved message's first picture, which the result shows until it plays.
  QImage firstFrame() const { return firstFrame_; }
  bool showQRCode() const { return showQRCode_; }
  bool showDeleteConfirmation() const { return showDeleteConfirmation_; }
  double timeoutProgress() const { return timeoutProgress_; }
  // The bar shrinks on screen, linearly over the result timeout, while true.
  bool timeoutBarRunning() const { return timeoutBarRunning_; }
  double resultTimeoutDuration() const { return resultTimeoutSeconds; }
  bool isPortrait() const { return config().isPortrait; }
  bool showsQRCodeButton() const { return config().enableQRCode && sharing_.isOffered(); }
  bool showsDivider() const { return showsQRCodeButton(); }
  // "link", "uploading" or "offline": what the QR code popup shows.
  // Where the video's upload stands: "link", "uploading", "offline" or "refused".
  QString qrPanel() const;
  QImage qrImage() const;

  // --- The screen (intro, countdown, leaving).
  // The introduction came on screen.
  Q_INVOKABLE void introAppeared();
  Q_INVOKABLE void startCountdown();
  Q_INVOKABLE void cancelSequence();
  Q_INVOKABLE void resetAndGoHome();
  // The screen went away: nothing pending may fire, a running take is dropped.
  Q_INVOKABLE void viewDisappeared();

  // --- The result.
  // The result screen has drawn its first frame: its 30 s count from now.
  Q_INVOKABLE void resultScreenDrawn();
  Q_INVOKABLE void startResultTimer();
  Q_INVOKABLE void resetResultTimer();
  Q_INVOKABLE void openQRCode();
  Q_INVOKABLE void openDeleteConfirmation();
  Q_INVOKABLE void closePopups();
  Q_INVOKABLE void confirmDelete();
  Q_INVOKABLE void deleteCurrentMedia();

 signals:
  void stateChanged();
  void configChanged();
  void qrChanged();

 private:
  template <class T>
  void set(T& field, const T& value);
  void later(Duration delay, std::function<void()> task);
  void stopTimers();
  void dropPendingSteps();

  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  VideoRecordingSource& activeVideoRecorder();

  void countdownTick();
  void triggerBorderBlink();
  void startRecording();
  void endTake();
  void audioFinished(const QString& file);
  void videoFinished(const QString& file, const std::optional<RecordingError>& error);
  void processAndCropVideo(const QString& sourceURL);
  void cropFinished(const QString& output, const QString& failure);
  void tryFinalizeVideo();
  void muxFinished(const QString& muxed, const QString& cropped, const QString& audio);
  void showResult(const QImage& firstFrame);
  // The result timer waits for the result screen's first frame.
  void awaitResultScreen();
  void showFullTimeoutBar();
  void triggerError(const QString& message);
  // From the countdown to the result screen the booth is busy for the guest:
  // no idle delay or cooling pause takes the camera away.
  void followSession();
  void leaveSession();

  Collaborators c_;
  MediaSharing sharing_{c_.cloudSync, c_.hasAccount};
  StepGenerations steps_;

  VideoStep currentStep_ = VideoStep::intro;
  std::optional<QString> recordedAudioURL_;
  bool audioRecordingDone_ = false;
  QString pendingCroppedURL_;
  double selectedDuration_ = 10;
  bool showDeleteConfirmation_ = false;
  int countdownValue_ = 0;
  bool borderBlink_ = false;
  double recordingProgress_ = 0;
  QString finalVideoURL_;
  QImage firstFrame_;
  bool showQRCode_ = false;
  QString errorMessage_;
  double timeoutProgress_ = 1;
  bool timeoutBarRunning_ = false;

  Scheduler::TaskId timer_ = 0;
  // The result timer, or its start while the result screen has not drawn yet.
  Scheduler::TaskId resultTimeout_ = 0;
  Scheduler::TaskId audioWait_ = 0;
  // A take runs: the clip and the microphone are recording.
  bool takeRunning_ = false;
  // From the countdown to the end of the take the booth is not idle.
  std::optional<BoothBusy::Hold> busy_;
  bool disappeared_ = false;
  BoothBusy::Follower session_;
  bool sessionLeft_ = false;
};

}  // namespace lumora
