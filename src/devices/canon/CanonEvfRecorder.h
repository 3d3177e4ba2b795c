#pragma once

#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "core/BoothBusy.h"
#include "devices/recording/VideoRecordingSource.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <atomic>
#include <chrono>
#include <memory>

namespace lumora {

namespace media {
class Mp4ClipWriter;
}

// Records the Canon live view into MP4 clips (H.264): every "canonEvfFrame"
// that arrives while a clip is open is written at its arrival time since the
// first frame, in 1/600 s, at the first frame's size rounded down to even
// numbers. A clip fails when no frame comes within 2.5 s and ends by itself
// 4 s after the last frame.
//
// Called on the main thread, where the frames, timers and completions live;
// the file is written on "com.lumora.canonEvfRecorderQueue". A frame that
// arrives while the previous one is still being written is dropped, so the
// recorder never falls behind the camera.
class CanonEvfRecorder : public QObject, public VideoRecordingSource {
  Q_OBJECT

 public:
  using Duration = std::chrono::milliseconds;

  CanonEvfRecorder(Scheduler& scheduler, NotificationCenter& notifications, QObject* parent = nullptr);
  ~CanonEvfRecorder() override;

  static CanonEvfRecorder& shared();

  void startRecording(const QString& file, Completion completion) override;
  void stopRecording() override;

  SerialQueue& writeQueue() { return *writeQueue_; }

  static constexpr Duration firstFrameTimeout{2500};
  static constexpr Duration stallTimeout{4000};
  static constexpr int errorCode = 1;

 private:
  struct Clip {
    quint64 id = 0;
    QString file;
    Completion completion;
    bool hasFirstFrame = false;
    Duration firstFrameTime{0};
    NotificationCenter::ObserverId observer = 0;
    Scheduler::TaskId firstFrameTimer = 0;
    Scheduler::TaskId stallTimer = 0;
    // A clip being recorded keeps the booth from going idle.
    BoothBusy::Hold busy{};
  };

  void handleFrame(const QVariantMap& payload);
  bool startClipWith(const QImage& image);
  void finish(quint64 clipId);
  void fail(quint64 clipId, const QString& message);
  // Ends the open clip's timers and observation and hands back its completion.
  Completion close();
  static void complete(Completion completion, const QString& file, const std::optional<RecordingError>& error);
  static RecordingError error(const QString& message);

  // write queue
  void openWriter(quint64 clipId, const QString& file, QSize size);
  void appendFrame(quint64 clipId, const QImage& image, qint64 pts);
  std::optional<RecordingError> closeWriter(quint64 clipId);

  Scheduler& scheduler_;
  NotificationCenter& notifications_;
  // Made on the main thread; the write queue only copies it.
  QPointer<CanonEvfRecorder> self_;

  // Main thread.
  std::optional<Clip> clip_;
  quint64 nextClipId_ = 1;

  // Frames handed to the write queue and not yet written.
  std::atomic<int> framesInFlight_ = 0;

  // Write queue only.
  std::unique_ptr<media::Mp4ClipWriter> writer_;
  quint64 writerClipId_ = 0;
  std::optional<QString> writerFailure_;  // why the clip's writer could not be made

  // Last: destroyed first, so queued work finishes while the state above exists.
  std::unique_ptr<SerialQueue> writeQueue_;
};

}  // namespace lumora
