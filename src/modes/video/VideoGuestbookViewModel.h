#pragma once

#include "cloud/CloudSyncManager.h"
#include "core/BoothBusy.h"
#include "core/Scheduler.h"
#include "core/StepGenerations.h"
#include "core/UserDefaults.h"
#include "core/UuidSource.h"
#include "devices/recording/VideoRecordingSource.h"
#include "modes/video/VideoGuestbookDelivery.h"
#include "modes/video/VideoViewModel.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace lumora {

// One visit of the video guestbook: a first name typed on the on-screen
// keyboard, a microphone test, a countdown, a take of at most 30 s where the
// clip and the microphone record side by side, their join, the event's turn,
// mirror and zoom, and a copy stored under the name in the event's guestbook
// folder, queued for upload and reported; a thank-you then goes home.
//
// Every delayed step and every hand-back of the take carries the visit's
// generation: cancelling, an error or leaving the screen drops what is still
// pending, and a take dropped that way is not stored. Once both halves of a
// take are in, the message is stored even if the guest has gone.
class VideoGuestbookViewModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(VideoGuestbookStep currentStep READ currentStep NOTIFY stateChanged)
  // The step's name as the screen tells its layers apart ("nameInput" ... "error").
  Q_PROPERTY(QString stepName READ stepName NOTIFY stateChanged)
  Q_PROPERTY(QString guestName READ guestName WRITE setGuestName NOTIFY guestNameChanged)
  Q_PROPERTY(int countdownValue READ countdownValue NOTIFY stateChanged)
  Q_PROPERTY(double recordingTimeRemaining READ recordingTimeRemaining NOTIFY stateChanged)
  Q_PROPERTY(double maxRecordingDuration READ maxRecordingDuration CONSTANT)
  // "00:30" ... "00:01": the whole seconds left in the take.
  Q_PROPERTY(QString recordingClockText READ recordingClockText NOTIFY stateChanged)
  // The clock turns red for the last five seconds.
  Q_PROPERTY(bool recordingClockIsRed READ recordingClockIsRed NOTIFY stateChanged)
  Q_PROPERTY(bool borderBlink READ borderBlink NOTIFY stateChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
  Q_PROPERTY(QString finalVideoURL READ finalVideoURL NOTIFY stateChanged)
  Q_PROPERTY(QString recordedVideoURL READ recordedVideoURL NOTIFY stateChanged)
  Q_PROPERTY(QString recordedAudioURL READ recordedAudioURL NOTIFY stateChanged)
  Q_PROPERTY(bool didFinishVideoRecording READ didFinishVideoRecording NOTIFY stateChanged)
  Q_PROPERTY(bool didFinishAudioRecording READ didFinishAudioRecording NOTIFY stateChanged)
  Q_PROPERTY(bool micLightOn READ micLightOn NOTIFY micChanged)
  // 1.0, then 1.07 once the preparation step has shown: the screen breathes between the two.
  Q_PROPERTY(double micBreathScale READ micBreathScale NOTIFY micChanged)
  // The microphone's level in decibels (-50 when idle).
  Q_PROPERTY(float audioLevel READ audioLevel NOTIFY audioLevelChanged)
  // The active event's settings the screen draws with.
  Q_PROPERTY(QString keyboardLayout READ keyboardLayout NOTIFY configChanged)
  Q_PROPERTY(double liveViewZoom READ liveViewZoom NOTIFY configChanged)
  Q_PROPERTY(bool isPortrait READ isPortrait NOTIFY configChanged)
  Q_PROPERTY(bool isCameraInverted READ isCameraInverted NOTIFY configChanged)
  Q_PROPERTY(bool liveViewFillScreen READ liveViewFillScreen NOTIFY configChanged)

 public:
  enum class VideoGuestbookStep { nameInput, prep, countdown, recording, processing, result, error };
  Q_ENUM(VideoGuestbookStep)

  using Duration = Scheduler::Duration;

  // The webcam preview behind the screen (LiveViewManager in the booth).
  struct Preview {
    std::function<void(const QString& cameraID, bool forceRestart)> startPreview;
    std::function<void()> stopPreview;
  };

  struct Collaborators {
    Scheduler& scheduler;
    AppSettings& settings;
    UserDefaults& defaults;
    // Turns the camera's power servo to its video position.
    std::function<void()> turnVideo;
    VideoRecordingSource& canonRecorder;
    VideoRecordingSource& webcamRecorder;
    Preview preview;
    // Takes, the join and the clean-up, shared with the video message.
    VideoViewModel::Microphone microphone;
    std::function<void(const QString& deviceID)> startMetering;
    CloudSyncManager& cloudSync;
    // Reports one guestbook message for the event's folder name.
    std::function<void(const QString& eventName)> reportGuestbookCapture;
    // The user's Pictures folder; empty when there is none.
    QString picturesFolder;
    std::function<void()> navigateHome;
    UuidSource& uuids;
  };

  static constexpr double recordingSeconds = 30;
  static constexpr Duration resultTimeout{8000};
  static constexpr Duration micAnimationInterval{1300};
  static constexpr double micBreathPeak = 1.07;

  explicit VideoGuestbookViewModel(Collaborators collaborators, QObject* parent = nullptr);
  ~VideoGuestbookViewModel() override;

  VideoGuestbookStep currentStep() const { return currentStep_; }
  QString stepName() const;
  QString guestName() const { return guestName_; }
  void setGuestName(const QString& name);
  int countdownValue() const { return countdownValue_; }
  double recordingTimeRemaining() const { return recordingTimeRemaining_; }
  double maxRecordingDuration() const { return recordingSeconds; }
  QString recordingClockText() const;
  bool recordingClockIsRed() const { return recordingTimeRemaining_ <= 5; }
  bool borderBlink() const { return borderBlink_; }
  QString errorMessage() const { return errorMessage_; }
  QString finalVideoURL() const { return finalVideoURL_; }
  QString recordedVideoURL() const { return recordedVideoURL_; }
  QString recordedAudioURL() const { return recordedAudioURL_; }
  bool didFinishVideoRecording() const { return didFinishVideoRecording_; }
  bool didFinishAudioRecording() const { return didFinishAudioRecording_; }
  bool micLightOn() const { return micLightOn_; }
  double micBreathScale() const { return micBreathScale_; }
  float audioLevel() const { return audioLevel_; }
  // The booth's microphone meter feeds this.
  void setAudioLevel(float decibels);
  QString keyboardLayout() const;
  double liveViewZoom() const { return config().liveViewZoom; }
  bool isPortrait() const { return config().isPortrait; }
  bool isCameraInverted() const { return config().isCameraInverted; }
  bool liveViewFillScreen() const { return config().liveViewFillScreen; }

  // --- The screen.
  // The screen came on: turns the camera servo when the booth drives it.
  Q_INVOKABLE void viewAppeared();
  // The screen went away: nothing pending may fire, a running take is dropped
  // and the microphone closed.
  Q_INVOKABLE void viewDisappeared();
  // The keyboard's "VALIDER": to the preparation step unless the name is blank.
  Q_INVOKABLE bool commitName();
  // "Modifier le prénom": back to the name, which is kept.
  Q_INVOKABLE void editName();
  // The preparation step came on screen: preview, metering, breathing, lamp.
  Q_INVOKABLE void prepAppeared();
  Q_INVOKABLE void prepDisappeared();
  Q_INVOKABLE void startMicAnimation();
  Q_INVOKABLE void stopMicAnimation();
  Q_INVOKABLE void startCountdown();
  Q_INVOKABLE void cancelRecording();
  Q_INVOKABLE void stopRecording();
  Q_INVOKABLE void resetAndGoHome();

  // --- The take and its join; VideoGuestbookDelivery stores the result.
  void startPreview(const QString& cameraID, bool forceRestart);
  void startMetering(const QString& deviceID);
  void startRecording();
  void tryMuxing();
  void triggerError(const QString& message);

 signals:
  void stateChanged();
  void guestNameChanged();
  void micChanged();
  void audioLevelChanged();
  void configChanged();

 private:
  template <class T>
  void set(T& field, const T& value);
  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  VideoRecordingSource& activeVideoRecorder();
  void setStep(VideoGuestbookStep step);
  void replaceTimer(Scheduler::TaskId id);
  void cancelTimer();
  void countdownTick();
  void recordingTick();
  void videoFinished(const QString& file, const std::optional<RecordingError>& error);
  void audioFinished(const QString& file, const std::optional<RecordingError>& error);
  void showResult(const QString& stored);
  void dropTake();
  void followSession();

  Collaborators c_;
  StepGenerations steps_;

  VideoGuestbookStep currentStep_ = VideoGuestbookStep::nameInput;
  QString guestName_;
  int countdownValue_ = 3;
  double recordingTimeRemaining_ = recordingSeconds;
  bool borderBlink_ = false;
  QString errorMessage_;
  QString finalVideoURL_;
  QString recordedVideoURL_;
  QString recordedAudioURL_;
  bool didFinishVideoRecording_ = false;
  bool didFinishAudioRecording_ = false;
  bool micLightOn_ = false;
  double micBreathScale_ = 1.0;
  float audioLevel_ = -50;

  // The take's file in the temporary folder, named when the take starts.
  QString recordingURL_;
  Scheduler::TaskId timer_ = 0;
  Scheduler::TaskId micAnimTimer_ = 0;
  Scheduler::TaskId audioWait_ = 0;
  bool takeRunning_ = false;
  // From the countdown to the end of the take the booth is not idle.
  std::optional<BoothBusy::Hold> busy_;
  bool joinStarted_ = false;
  bool disappeared_ = false;
  // From the countdown to the result screen the booth is busy for the guest:
  // no idle delay or cooling pause takes the camera away.
  BoothBusy::Follower session_;
};

}  // namespace lumora
