/*
 * Drives one Qt capture session that feeds preview frames, stills and MP4 recordings from the
 * attached camera. The Qt objects are built, used and destroyed on the device thread; control
 * calls queue a task there and wait for its result. Qt's signals come back on the same thread and
 * are turned into the session events and the photo and recording answers, while preview frames may
 * arrive on a pipeline thread. At most one photo answer and one recording answer are pending, and
 * each is emptied as it is called.
 */
#include "platform/video/module/QtVideoBackend.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace lumora::video {

namespace {

// What the platform's default session gives elsewhere: the largest picture
// the device streams smoothly, else its largest picture at all.
QCameraFormat bestFormat(const QCameraDevice& device) {
  // Stays null when the device lists no formats.
  QCameraFormat best;
  auto area = [](const QCameraFormat& format) { return format.resolution().width() * format.resolution().height(); };
  auto smooth = [](const QCameraFormat& format) { return format.maxFrameRate() >= 24; };
  for (const QCameraFormat& format : device.videoFormats()) {
    // Smoothness is compared before area: 1920x1080 at 30 frames a second beats 3840x2160 at 15,
    // whichever is listed first. Area decides only between formats on the same side of 24, and
    // equal areas keep the earlier one.
    if (best.isNull() || (smooth(format) && !smooth(best)) ||
        (smooth(format) == smooth(best) && area(format) > area(best)))
      best = format;
  }
  return best;
}

}  // namespace

QtVideoBackend::QtVideoBackend() : context_(std::make_unique<QObject>()) {
  thread_.setObjectName(QStringLiteral("com.lumora.cameraDevice"));
  context_->moveToThread(&thread_);
  thread_.start();
  onDeviceThread([this] { build(); });
}

QtVideoBackend::~QtVideoBackend() {
  onDeviceThread([this] {
    // The session goes first, as it holds plain pointers to the other objects. All of them are
    // destroyed here because they belong to this thread.
    session_.reset();
    recorder_.reset();
    imageCapture_.reset();
    camera_.reset();
    sink_.reset();
    // An object can only be moved away from the thread it lives in, so this happens before the
    // thread ends. No task can be queued through it afterwards.
    context_->moveToThread(nullptr);
  });
  thread_.quit();
  thread_.wait();
}

// Static and without the device thread, so it can be asked before any backend exists.
bool QtVideoBackend::hasCameras() {
  return !QMediaDevices::videoInputs().isEmpty();
}

// Waits until the task has run, which is why tasks may capture the caller's locals by reference.
// Calling it from the device thread deadlocks, so a handler of a session event or an answer must
// not call a control method directly.
void QtVideoBackend::onDeviceThread(const std::function<void()>& task) {
  QMetaObject::invokeMethod(context_.get(), task, Qt::BlockingQueuedConnection);
}

void QtVideoBackend::build() {
  session_ = std::make_unique<QMediaCaptureSession>();
  imageCapture_ = std::make_unique<QImageCapture>();
  imageCapture_->setQuality(QImageCapture::VeryHighQuality);
  recorder_ = std::make_unique<QMediaRecorder>();
  QMediaFormat format(QMediaFormat::MPEG4);
  format.setVideoCodec(QMediaFormat::VideoCodec::H264);
  recorder_->setMediaFormat(format);
  recorder_->setQuality(QMediaRecorder::HighQuality);
  sink_ = std::make_unique<QVideoSink>();
  session_->setImageCapture(imageCapture_.get());
  session_->setRecorder(recorder_.get());
  session_->setVideoSink(sink_.get());

  // The sink may call from the pipeline's own thread: the frame is copied out there.
  QObject::connect(
      sink_.get(), &QVideoSink::videoFrameChanged, context_.get(),
      [this](const QVideoFrame& frame) {
        // Without a listener the frame is not converted to an image at all.
        if (events_.frame && frame.isValid()) events_.frame(frame.toImage());
      },
      Qt::DirectConnection);
  QObject::connect(imageCapture_.get(), &QImageCapture::imageCaptured, context_.get(),
                   [this](int id, const QImage& image) {
                     // A newer request replaces the number and the answer, so a late still from an
                     // earlier request is dropped here. The exchange empties the answer before
                     // calling it, so it cannot be called twice.
                     if (id != photoRequest_ || !photoAnswer_) return;
                     std::exchange(photoAnswer_, nullptr)(image);
                   });
  QObject::connect(imageCapture_.get(), &QImageCapture::errorOccurred, context_.get(),
                   [this](int id, QImageCapture::Error, const QString&) {
                     if (id != photoRequest_ || !photoAnswer_) return;
                     std::exchange(photoAnswer_, nullptr)(QImage());
                   });
  QObject::connect(recorder_.get(), &QMediaRecorder::errorOccurred, context_.get(),
                   [this](QMediaRecorder::Error, const QString& text) {
                     // The first error is kept, since later ones may only follow from it. If the
                     // recorder is still running, the error waits here until the stopped state
                     // delivers it with the file.
                     if (recordingAnswer_ && !recordingError_) recordingError_ = text;
                     // A recording that could not start never changes state: it ends here.
                     if (recorder_->recorderState() == QMediaRecorder::StoppedState) recorderStopped();
                   });
  QObject::connect(recorder_.get(), &QMediaRecorder::recorderStateChanged, context_.get(),
                   [this](QMediaRecorder::RecorderState state) {
                     if (state == QMediaRecorder::StoppedState) recorderStopped();
                   });
}

QList<VideoDevice> QtVideoBackend::discoverDevices() {
  QList<VideoDevice> devices;
  onDeviceThread([&] {
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
      devices.append({QString::fromUtf8(device.id()), device.description()});
  });
  return devices;
}

QString QtVideoBackend::attachedDeviceID() {
  QString id;
  onDeviceThread([&] { id = attachedID_; });
  return id;
}

bool QtVideoBackend::attach(const QString& uniqueID) {
  bool attached = false;
  onDeviceThread([&] {
    // The old camera is let go before the search, so an unknown ID or a camera with an error
    // leaves none attached.
    session_->setCamera(nullptr);
    camera_.reset();
    attachedID_.clear();
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
      if (QString::fromUtf8(device.id()) != uniqueID) continue;
      camera_ = std::make_unique<QCamera>(device);
      camera_->setCameraFormat(bestFormat(device));
      if (camera_->error() != QCamera::NoError) {
        camera_.reset();
        return;
      }
      QObject::connect(camera_.get(), &QCamera::activeChanged, context_.get(),
                       [this](bool active) { activeChanged(active); });
      QObject::connect(camera_.get(), &QCamera::errorOccurred, context_.get(),
                       [this](QCamera::Error error, const QString& text) {
                         // Read again from the camera, as an error may or may not have stopped it;
                         // isRunning() is then up to date when the handler is told.
                         running_ = camera_ && camera_->isActive();
                         if (events_.runtimeError) events_.runtimeError(text, int(error));
                       });
      // The session gets the camera only after the error check and the connections, so no later
      // change of state goes unheard.
      session_->setCamera(camera_.get());
      attachedID_ = uniqueID;
      attached = true;
      return;
    }
  });
  return attached;
}

void QtVideoBackend::detach() {
  onDeviceThread([this] {
    session_->setCamera(nullptr);
    camera_.reset();
    attachedID_.clear();
  });
}

void QtVideoBackend::startRunning() {
  onDeviceThread([this] {
    // A camera answers through its activeChanged signal. Without one there is no signal to wait
    // for, so sessionStarted is sent below, before this call returns.
    if (camera_) {
      camera_->start();
      return;
    }
    runningWithoutCamera_ = true;
    activeChanged(true);
  });
}

void QtVideoBackend::stopRunning() {
  onDeviceThread([this] {
    if (camera_ && camera_->isActive()) {
      camera_->stop();
      return;
    }
    if (runningWithoutCamera_) {
      runningWithoutCamera_ = false;
      activeChanged(false);
    }
  });
}

void QtVideoBackend::activeChanged(bool active) {
  // Set before the event, so a handler that asks isRunning() gets the new state.
  running_ = active;
  const auto& event = active ? events_.sessionStarted : events_.sessionStopped;
  if (event) event();
}

bool QtVideoBackend::capturePhoto(PhotoAnswer answer) {
  bool requested = false;
  onDeviceThread([&] {
    // Returning here leaves the answer uncalled: the false result is the whole reply.
    if (!camera_ || !imageCapture_->isAvailable()) return;
    photoAnswer_ = std::move(answer);
    photoRequest_ = imageCapture_->capture();
    requested = true;
    // A negative number means that no capture was begun. The request still counts as accepted, and
    // the null image tells of the failure.
    if (photoRequest_ < 0) std::exchange(photoAnswer_, nullptr)(QImage());
  });
  return requested;
}

bool QtVideoBackend::startRecording(const QString& file, RecordingAnswer answer) {
  bool started = false;
  onDeviceThread([&] {
    if (!camera_) return;
    // The answer, file and cleared error must be in place before record(), which may report a
    // failure while it is still running. Such a failure reaches the caller through the answer, and
    // the result is still true.
    recordingAnswer_ = std::move(answer);
    recordingFile_ = file;
    recordingError_.reset();
    recorder_->setOutputLocation(QUrl::fromLocalFile(file));
    recorder_->record();
    started = true;
  });
  return started;
}

void QtVideoBackend::stopRecording() {
  // Only asks for the end: the answer comes from recorderStopped(), once the recorder reports its
  // stopped state.
  onDeviceThread([this] { recorder_->stop(); });
}

bool QtVideoBackend::isRecording() {
  bool recording = false;
  onDeviceThread([&] { recording = recorder_->recorderState() != QMediaRecorder::StoppedState; });
  return recording;
}

void QtVideoBackend::recorderStopped() {
  // A failed recording can get here twice, from the error and from the change of state; the second
  // time finds no answer and does nothing.
  if (!recordingAnswer_) return;
  const QUrl written = recorder_->actualLocation();
  // The recorder may have written under another name than the one asked for, so its own location
  // comes first. The requested path serves when it gives no local file, as with an empty location.
  const QString file = written.isLocalFile() ? written.toLocalFile() : recordingFile_;
  std::exchange(recordingAnswer_, nullptr)(file, std::exchange(recordingError_, std::nullopt));
}

}  // namespace lumora::video
