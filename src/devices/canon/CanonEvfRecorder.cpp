/*
 * Turns live-view notifications into one clip file at a time. The main thread owns the open clip,
 * its observer and its two timers; the first usable frame fixes the size and start time, and each
 * later step is posted to the serial write queue, so opening, appending and closing run in that
 * order. Clip ids tie delayed work to its clip: a timer or failure that arrives after its clip has
 * ended finds another id, or no clip, and does nothing. Completions are posted back to the main
 * thread.
 */
#include "devices/canon/CanonEvfRecorder.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "devices/canon/CameraNotifications.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"

#include <QFile>

#include <cmath>

namespace lumora {

namespace {
const QString kDomain = QStringLiteral("CanonEvfRecorder");
}

CanonEvfRecorder& CanonEvfRecorder::shared() {
  // The static reference builds the recorder on the first call only; make that call on the main
  // thread, because the constructor creates self_.
  static CanonEvfRecorder& recorder = SharedInstances::keep(
      std::unique_ptr<CanonEvfRecorder>(new CanonEvfRecorder(Scheduler::shared(), NotificationCenter::shared())));
  return recorder;
}

CanonEvfRecorder::CanonEvfRecorder(Scheduler& scheduler, NotificationCenter& notifications, QObject* parent)
    : QObject(parent),
      scheduler_(scheduler),
      notifications_(notifications),
      self_(this),
      writeQueue_(std::make_unique<SerialQueue>(QStringLiteral("com.lumora.canonEvfRecorderQueue"))) {}

// A clip still open is finished rather than dropped; its closing task runs before the members go,
// since writeQueue_ is destroyed first.
CanonEvfRecorder::~CanonEvfRecorder() {
  if (clip_) finish(clip_->id);
}

void CanonEvfRecorder::startRecording(const QString& file, Completion completion) {
  if (clip_) finish(clip_->id);
  const quint64 id = nextClipId_++;
  // Queued after the previous clip's closing task, so an old file at this path is removed only
  // once that writer is done.
  writeQueue_->async([file] { QFile::remove(file); });
  clip_ = Clip{id, file, std::move(completion)};
  clip_->observer = notifications_.addObserver(CameraNotification::canonEvfFrame, this,
                                               [this](const QVariantMap& payload) { handleFrame(payload); });
  clip_->firstFrameTimer = scheduler_.after(firstFrameTimeout, [self = self_, id] {
    if (self) self->fail(id, Lumora::tr("Connexion vidéo introuvable."));
  });
}

void CanonEvfRecorder::stopRecording() {
  if (clip_) finish(clip_->id);
}

// Null images neither start a clip nor postpone its stall timer.
void CanonEvfRecorder::handleFrame(const QVariantMap& payload) {
  const QImage image = payload.value(CameraNotification::imageKey).value<QImage>();
  if (!clip_ || image.isNull()) return;
  if (!clip_->hasFirstFrame && !startClipWith(image)) return;
  const quint64 id = clip_->id;
  // Restarted before the drop test below, so frames skipped during a slow write still count as a
  // sign of life from the camera.
  scheduler_.cancel(clip_->stallTimer);
  clip_->stallTimer = scheduler_.after(stallTimeout, [self = self_, id] {
    if (self) self->finish(id);
  });
  if (framesInFlight_ > 0) return;
  const double seconds = std::chrono::duration<double>(scheduler_.elapsed() - clip_->firstFrameTime).count();
  // Time since the first frame in timescale units: with 600 units a second, a frame 0.5 s in gets
  // 300. Dropped frames leave a gap and don't shift later ones.
  const auto pts = qint64(std::llround(seconds * media::Mp4ClipWriter::timescale));
  ++framesInFlight_;
  writeQueue_->async([this, id, image, pts] {
    appendFrame(id, image, pts);
    --framesInFlight_;
  });
}

// Returns false after failing the clip, which has emptied clip_, so the caller must not touch it
// again.
bool CanonEvfRecorder::startClipWith(const QImage& image) {
  if (image.width() < 2 || image.height() < 2) {
    fail(clip_->id, Lumora::tr("Impossible de démarrer l'enregistrement EVF."));
    return false;
  }
  // H.264 in 4:2:0 needs even sides: a 1281-pixel-wide frame makes a 1280-pixel clip.
  const QSize size(image.width() & ~1, image.height() & ~1);
  // Left at 0 so that close() doesn't cancel the same timer id a second time.
  scheduler_.cancel(std::exchange(clip_->firstFrameTimer, 0));
  clip_->hasFirstFrame = true;
  clip_->firstFrameTime = scheduler_.elapsed();
  writeQueue_->async([this, id = clip_->id, file = clip_->file, size] { openWriter(id, file, size); });
  return true;
}

// Reached from stop, restart, stall timer and destructor. With no first frame no writer was
// opened, so it reports an error without using the queue.
void CanonEvfRecorder::finish(quint64 clipId) {
  if (!clip_ || clip_->id != clipId) return;
  const bool hasFrames = clip_->hasFirstFrame;
  const QString file = clip_->file;
  Completion completion = close();
  if (!hasFrames) {
    complete(std::move(completion), {}, error(Lumora::tr("Aucune image reçue, aucun clip enregistré.")));
    return;
  }
  // Success is reported only after the frames queued earlier are written and the file is closed.
  writeQueue_->async([this, clipId, file, completion = std::move(completion)]() mutable {
    const std::optional<RecordingError> failure = closeWriter(clipId);
    complete(std::move(completion), failure ? QString() : file, failure);
  });
}

void CanonEvfRecorder::fail(quint64 clipId, const QString& message) {
  if (!clip_ || clip_->id != clipId) return;
  Completion completion = close();
  writeQueue_->async([this, clipId] { closeWriter(clipId); });
  complete(std::move(completion), {}, error(message));
}

CanonEvfRecorder::Completion CanonEvfRecorder::close() {
  // The completion is moved out before reset() destroys the clip, which also gives up its busy
  // hold.
  scheduler_.cancel(clip_->firstFrameTimer);
  scheduler_.cancel(clip_->stallTimer);
  notifications_.removeObserver(clip_->observer);
  Completion completion = std::move(clip_->completion);
  clip_.reset();
  return completion;
}

void CanonEvfRecorder::complete(Completion completion, const QString& file,
                                const std::optional<RecordingError>& error) {
  SerialQueue::toMain([completion = std::move(completion), file, error] {
    if (completion) completion(file, error);
  });
}

RecordingError CanonEvfRecorder::error(const QString& message) {
  return RecordingError{kDomain, errorCode, message};
}

void CanonEvfRecorder::openWriter(quint64 clipId, const QString& file, QSize size) {
  QString failure;
  // Recorded even if creation fails, so closeWriter can match the clip and return the stored
  // reason.
  writerClipId_ = clipId;
  writerFailure_.reset();
  writer_ = media::Mp4ClipWriter::create(file, {size}, &failure);
  if (writer_) return;
  logLine(QStringLiteral("❌ EVF: création du clip impossible (%1)").arg(failure));
  QFile::remove(file);
  writerFailure_ = Lumora::tr("Impossible de démarrer l'enregistrement EVF.");
  // If the clip was stopped meanwhile, finish() has already taken its completion and this late
  // fail() is ignored by id.
  SerialQueue::toMain([self = self_, clipId, message = *writerFailure_] {
    if (self) self->fail(clipId, message);
  });
}

void CanonEvfRecorder::appendFrame(quint64 clipId, const QImage& image, qint64 pts) {
  if (writer_ && writerClipId_ == clipId) writer_->append(image, pts);
}

std::optional<RecordingError> CanonEvfRecorder::closeWriter(quint64 clipId) {
  if (writerClipId_ != clipId) return error(Lumora::tr("Impossible de démarrer l'enregistrement EVF."));
  if (!writer_) return error(writerFailure_.value_or(Lumora::tr("Impossible de démarrer l'enregistrement EVF.")));
  // The exchange empties writer_ before the result is examined, so the writer is destroyed whether
  // or not finishing succeeded.
  const std::optional<QString> failure = std::exchange(writer_, nullptr)->finish();
  if (!failure) return std::nullopt;
  logLine(QStringLiteral("❌ EVF: écriture du clip impossible (%1)").arg(*failure));
  return error(Lumora::tr("L'enregistrement EVF a échoué."));
}

}  // namespace lumora

#include "moc_CanonEvfRecorder.cpp"
