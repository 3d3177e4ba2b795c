/*
 * Records from a microphone and passes the sound to a sink as interleaved 16-bit samples. Control
 * calls run as blocking tasks on the sample thread, where Qt also delivers the data and state
 * changes, so the source, stream and format need no lock. A source must be attached before start()
 * has any effect. The sink's callbacks run on that thread too, sometimes while a control caller is
 * waiting, so they must not wait for that caller.
 */
#include "platform/video/module/QtMicrophone.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <vector>

namespace lumora::video {

QtMicrophone::QtMicrophone(Sink sink) : sink_(std::move(sink)), context_(std::make_unique<QObject>()) {
  thread_.setObjectName(QStringLiteral("com.lumora.audioCaptureSampleQueue"));
  context_->moveToThread(&thread_);
  thread_.start();
}

QtMicrophone::~QtMicrophone() {
  onSampleThread([this] {
    stopSource();
    source_.reset();
    context_->moveToThread(nullptr);
  });
  thread_.quit();
  thread_.wait();
}

// Must not be called from the sample thread itself, so not from a sink callback either: a blocking
// queued call to one's own thread deadlocks.
void QtMicrophone::onSampleThread(const std::function<void()>& task) {
  QMetaObject::invokeMethod(context_.get(), task, Qt::BlockingQueuedConnection);
}

bool QtMicrophone::attach(const QString& deviceID) {
  bool attached = false;
  onSampleThread([&] {
    stopSource();
    source_.reset();
    // The default input stands in when the ID is empty or matches no listed device.
    QAudioDevice device = QMediaDevices::defaultAudioInput();
    for (const QAudioDevice& candidate : QMediaDevices::audioInputs()) {
      if (!deviceID.isEmpty() && candidate.id() == deviceID.toUtf8()) device = candidate;
    }
    if (device.isNull()) return;
    format_ = device.preferredFormat();
    QAudioFormat wanted = format_;
    wanted.setSampleFormat(QAudioFormat::Int16);
    // Int16 is taken where the device supports it; otherwise the preferred format stays and
    // readAvailable() converts it.
    if (device.isFormatSupported(wanted)) format_ = wanted;
    source_ = std::make_unique<QAudioSource>(device, format_);
    QObject::connect(source_.get(), &QAudioSource::stateChanged, context_.get(), [this] { sourceStateChanged(); });
    sink_.format(format_.sampleRate(), format_.channelCount());
    attached = true;
  });
  return attached;
}

void QtMicrophone::release() {
  onSampleThread([this] {
    stopSource();
    source_.reset();
  });
}

void QtMicrophone::start() {
  onSampleThread([this] {
    if (!source_ || stream_) return;
    stream_ = source_->start();
    if (!stream_) return;
    QObject::connect(stream_, &QIODevice::readyRead, context_.get(), [this] { readAvailable(); });
    running_ = true;
  });
}

void QtMicrophone::stop() {
  onSampleThread([this] { stopSource(); });
}

void QtMicrophone::stopSource() {
  // Cleared before the source stops, so that sourceStateChanged() does not take a requested stop
  // for a failure.
  running_ = false;
  stream_ = nullptr;
  if (source_) source_->stop();
  sink_.stopped();
}

void QtMicrophone::readAvailable() {
  if (!stream_) return;
  const QByteArray bytes = stream_->readAll();
  const int sampleBytes = format_.bytesPerSample();
  const int channels = std::max(1, format_.channelCount());
  if (sampleBytes <= 0) return;
  // Stereo Int16 has 2 x 2 = 4 bytes a frame, so 1764 bytes give 441 frames and 882 samples.
  const qsizetype frames = bytes.size() / (sampleBytes * channels);
  std::vector<qint16> samples(size_t(frames * channels));
  const char* at = bytes.constData();
  for (qint16& sample : samples) {
    // Float input can exceed full scale: 1.5 is clamped to 1 and becomes 32767, where the bare
    // product would not fit in 16 bits.
    sample = qint16(std::clamp(format_.normalizedSampleValue(at), -1.0f, 1.0f) * 32767);
    at += sampleBytes;
  }
  sink_.samples(samples.data(), frames);
}

void QtMicrophone::sourceStateChanged() {
  if (!source_ || !running_) return;
  if (source_->state() != QAudio::StoppedState || source_->error() == QAudio::NoError) return;
  const QString error = QStringLiteral("Erreur du microphone (%1)").arg(int(source_->error()));
  // Reset before the sink hears of it, so isRunning() is already false there. The source is kept,
  // and start() may try it again.
  stream_ = nullptr;
  running_ = false;
  sink_.failed(error);
}

}  // namespace lumora::video
