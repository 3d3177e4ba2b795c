/*
 * Plays a camera without hardware. A repeating timer draws a moving scene while the session runs
 * with a device attached; each picture goes to the frame listener and, during a recording, into an
 * MP4 file. Setters script refusals, held answers and errors for later calls. One mutex guards the
 * state, and it is released before a callback runs, so a callback may call back in without
 * deadlock.
 */
#include "platform/video/SyntheticVideoBackend.h"

#include "core/Localization.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"


namespace lumora::video {

VideoDevice SyntheticVideoBackend::testPatternDevice() {
  return {QStringLiteral("lumora-test-pattern"), Lumora::tr("Aperçu de test")};
}

SyntheticVideoBackend::SyntheticVideoBackend(Scheduler& scheduler, QList<VideoDevice> devices)
    : scheduler_(scheduler), devices_(std::move(devices)) {
  // The timer runs for the object's whole life; tick() decides whether a frame is due. It captures
  // `this`, so the destructor has to cancel it.
  frameTimer_ = scheduler_.every(frameInterval, [this] { tick(); });
}

SyntheticVideoBackend::~SyntheticVideoBackend() {
  scheduler_.cancel(frameTimer_);
}

bool SyntheticVideoBackend::isCameraAccessGranted() {
  std::lock_guard lock(mutex_);
  return accessGranted_;
}

QList<VideoDevice> SyntheticVideoBackend::discoverDevices() {
  std::lock_guard lock(mutex_);
  return devices_;
}

QString SyntheticVideoBackend::attachedDeviceID() {
  std::lock_guard lock(mutex_);
  return attached_;
}

bool SyntheticVideoBackend::attach(const QString& uniqueID) {
  std::lock_guard lock(mutex_);
  // Cleared first, so a failed attach leaves nothing attached, even when another device was
  // before.
  attached_.clear();
  const bool known =
      std::any_of(devices_.begin(), devices_.end(), [&](const auto& d) { return d.uniqueID == uniqueID; });
  if (!known || uniqueID == failingDevice_) return false;
  attached_ = uniqueID;
  ++attachCount_;
  return true;
}

// An open recording stays open: it gets no more frames, but stopRecording() still finishes its
// file.
void SyntheticVideoBackend::detach() {
  std::lock_guard lock(mutex_);
  attached_.clear();
}

bool SyntheticVideoBackend::isRunning() {
  std::lock_guard lock(mutex_);
  return running_;
}

void SyntheticVideoBackend::startRunning() {
  std::unique_lock lock(mutex_);
  // Counted before the guard, so requests that change nothing count too.
  ++startRequests_;
  if (!answersSessionChanges_ || running_) return;
  running_ = true;
  lock.unlock();
  if (events_.sessionStarted) events_.sessionStarted();
}

void SyntheticVideoBackend::stopRunning() {
  std::unique_lock lock(mutex_);
  if (!answersSessionChanges_ || !running_) return;
  running_ = false;
  lock.unlock();
  if (events_.sessionStopped) events_.sessionStopped();
}

bool SyntheticVideoBackend::capturePhoto(PhotoAnswer answer) {
  std::unique_lock lock(mutex_);
  // False means `answer` will not be called. Otherwise it runs before this returns, or waits for
  // answerHeldPhoto() when photos are held.
  if (attached_.isEmpty()) return false;
  if (holdsPhotos_) {
    heldPhotos_.push_back(std::move(answer));
    return true;
  }
  const QImage photo = scene_.shot(frameNumber_);
  lock.unlock();
  answer(photo);
  return true;
}

void SyntheticVideoBackend::answerHeldPhoto() {
  std::unique_lock lock(mutex_);
  if (heldPhotos_.empty()) return;
  PhotoAnswer answer = std::move(heldPhotos_.front());
  heldPhotos_.pop_front();
  // Drawn now, not when it was asked for: a photo requested at frame 10 and answered at frame 25
  // shows frame 25. The oldest request is answered first.
  const QImage photo = scene_.shot(frameNumber_);
  lock.unlock();
  answer(photo);
}

bool SyntheticVideoBackend::startRecording(const QString& file, RecordingAnswer answer) {
  std::unique_lock lock(mutex_);
  if (attached_.isEmpty()) return false;
  QString failure;
  writer_ = media::Mp4ClipWriter::create(file, {frameSize}, &failure);
  // A file that cannot be created still returns true, because the failure is reported through
  // `answer`, with an empty file name.
  if (!writer_) {
    lock.unlock();
    answer(QString(), failure);
    return true;
  }
  recordingFile_ = file;
  recordingAnswer_ = std::move(answer);
  // Taken once, so a scripted error marks a single recording. It stays pending if the writer could
  // not be created above.
  recordingError_ = std::exchange(nextRecordingError_, std::nullopt);
  recordingStart_ = scheduler_.elapsed();
  return true;
}

void SyntheticVideoBackend::stopRecording() {
  std::unique_lock lock(mutex_);
  // While ends are held the recording simply goes on; it takes another call after the hold is
  // lifted to end it.
  if (!writer_ || holdsRecordingEnds_) return;
  // Writer and answer are moved out before unlocking, so isRecording() is already false when the
  // answer runs and it may start a new recording.
  const std::optional<QString> writeError = std::exchange(writer_, nullptr)->finish();
  const RecordingAnswer answer = std::exchange(recordingAnswer_, nullptr);
  const QString file = recordingFile_;
  // A real write error wins over the scripted one.
  const std::optional<QString> error = writeError ? writeError : recordingError_;
  lock.unlock();
  answer(file, error);
}

bool SyntheticVideoBackend::isRecording() {
  std::lock_guard lock(mutex_);
  return writer_ != nullptr;
}

void SyntheticVideoBackend::setCameraAccessGranted(bool granted) {
  std::lock_guard lock(mutex_);
  accessGranted_ = granted;
}

void SyntheticVideoBackend::setDevices(QList<VideoDevice> devices) {
  std::lock_guard lock(mutex_);
  devices_ = std::move(devices);
}

void SyntheticVideoBackend::failAttaching(const QString& uniqueID) {
  std::lock_guard lock(mutex_);
  failingDevice_ = uniqueID;
}

void SyntheticVideoBackend::setAnswersSessionChanges(bool answers) {
  std::lock_guard lock(mutex_);
  answersSessionChanges_ = answers;
}

void SyntheticVideoBackend::setHoldsPhotos(bool holds) {
  std::lock_guard lock(mutex_);
  holdsPhotos_ = holds;
}

void SyntheticVideoBackend::setHoldsRecordingEnds(bool holds) {
  std::lock_guard lock(mutex_);
  holdsRecordingEnds_ = holds;
}

void SyntheticVideoBackend::failNextRecording(const QString& error) {
  std::lock_guard lock(mutex_);
  nextRecordingError_ = error;
}

void SyntheticVideoBackend::raiseRuntimeError(const QString& description, int code, bool stops) {
  {
    std::lock_guard lock(mutex_);
    // No sessionStopped follows, and a later stopRunning() finds nothing to stop, so the runtime
    // error is the only sign.
    if (stops) running_ = false;
  }
  if (events_.runtimeError) events_.runtimeError(description, code);
}

int SyntheticVideoBackend::attachCount() const {
  std::lock_guard lock(mutex_);
  return attachCount_;
}

int SyntheticVideoBackend::startRequests() const {
  std::lock_guard lock(mutex_);
  return startRequests_;
}

void SyntheticVideoBackend::tick() {
  std::unique_lock lock(mutex_);
  if (!running_ || attached_.isEmpty()) return;
  ++frameNumber_;
  const QImage frame = drawFrame();
  if (writer_) {
    // Stamped from elapsed time rather than a frame count, so late ticks keep the clip at real
    // speed: a frame half a second in gets timescale / 2.
    const double seconds = std::chrono::duration<double>(scheduler_.elapsed() - recordingStart_).count();
    writer_->append(frame, std::llround(seconds * media::Mp4ClipWriter::timescale));
  }
  lock.unlock();
  if (events_.frame) events_.frame(frame);
}

// Reads frameNumber_ without locking; tick() calls it with the mutex held.
QImage SyntheticVideoBackend::drawFrame() const {
  // The scene moves, so a frozen preview shows.
  return scene_.frame(frameNumber_);
}

}  // namespace lumora::video
