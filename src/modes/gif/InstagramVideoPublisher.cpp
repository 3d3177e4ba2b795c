/*
 * Encodes an animation's frames as a looping MP4 and carries it through to publication. Work
 * starts on the export queue, which overlays, encodes and reads the file back into memory. It then
 * returns to the main thread, where the bytes go to storage and the resulting public URL goes to
 * the Graph publisher. One completion travels down the whole chain, and hand-backs check a shared
 * alive flag before they touch the object.
 */
#include "modes/gif/InstagramVideoPublisher.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "photo/ImageFiles.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cmath>

namespace lumora {

namespace {

const QString storageBucket = QStringLiteral("events-media");
// The trailing slash matters: the file name is appended directly to this.
const QString storageFolder = QStringLiteral("ig_temp/");

// The path stays empty on failure, so test `error` before using it.
Mp4Export exportFailure(const QString& description) { return {QString(), IGError{0, description}}; }

}  // namespace

InstagramVideoPublisher::InstagramVideoPublisher(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {}

// Hand-backs hold this flag weakly. It turns false before the members go, so one that still
// manages to lock it sees that the object is ending.
InstagramVideoPublisher::~InstagramVideoPublisher() { *alive_ = false; }

Mp4Export InstagramVideoPublisher::exportMP4(const QList<QImage>& frames, double frameDelay, const QString& folder) {
  // Only the first frame has to exist, since it sets the video's size; later null frames are
  // skipped in the loop.
  if (frames.isEmpty() || frames.first().isNull()) return exportFailure(QStringLiteral("Invalid frames"));
  // A delay under one video frame (or not a number) would write no picture at all.
  const double repeatsExact = frameDelay * videoFramesPerSecond;
  if (!std::isfinite(repeatsExact) || repeatsExact < 1) return exportFailure(QStringLiteral("Invalid frame delay"));
  // A delay written in decimals lands a hair off its intended value (0.7 × 30
  // gives 20.999…, 24 × 0.0833333333333 gives 1.999…): counts are taken
  // with that hair forgiven, so both spellings of a delay give one video.
  constexpr double hair = 1e-9;
  // The conversion truncates: 0.5 s gives 15 video frames, 0.05 s gives 1.5 and so 1.
  const int repeats = int(repeatsExact + hair);
  // Four frames of 0.5 s last 2 s, so 4 / 2 gives two passes. Without the hair, a pass of 1.999… s
  // would round up to three. An animation longer than the minimum plays once.
  const int passes =
      std::max(1, int(std::ceil(minimumSeconds / (double(frames.size()) * frameDelay) - hair)));
  // Integer division drops an odd pixel: 1081 × 1351 becomes 1080 × 1350.
  const QSize size(frames.first().width() / 2 * 2, frames.first().height() / 2 * 2);

  const QString path = QDir(folder).filePath(
      QStringLiteral("ig_video_") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".mp4"));
  QFile::remove(path);
  QString error;
  std::unique_ptr<media::Mp4ClipWriter> writer =
      media::Mp4ClipWriter::create(path, {size, 0, QStringLiteral("veryfast"), videoFramesPerSecond}, &error);
  if (!writer) {
    QFile::remove(path);
    return exportFailure(error);
  }
  // Runs on across frames and passes without restarting: with 15 repeats the first picture takes
  // samples 0 to 14, the second starts at 15.
  qint64 sample = 0;
  for (int pass = 0; pass < passes; ++pass) {
    for (const QImage& frame : frames) {
      if (frame.isNull()) continue;
      bool written = writer->append(flattenedOnPaper(frame), sample++);
      // Starts at 1 because the append already counted as the first showing.
      for (int again = 1; written && again < repeats; ++again) written = writer->repeatLast(sample++);
      if (!written) break;
    }
  }
  if (const std::optional<QString> failed = writer->finish()) {
    QFile::remove(path);
    return exportFailure(*failed);
  }
  return {path, std::nullopt};
}

void InstagramVideoPublisher::share(const QList<QImage>& frames, double frameDelay, const InstagramSettings& settings,
                                    std::function<bool()> stillWanted, Completion completion) {
  const QString folder = c_.temporaryFolder;
  // Runs on the main thread. An export error is reported without asking `stillWanted`; past that
  // check `video` holds a value.
  auto exported = [this, alive = std::weak_ptr<bool>(alive_), settings, stillWanted, completion](
                      const std::optional<QByteArray>& video, const QString& fileName, const std::optional<IGError>& error) {
    const auto lock = alive.lock();
    if (!lock || !*lock) return;
    if (error) return completion(error);
    if (!stillWanted()) return;
    upload(*video, fileName, settings, completion);
  };
  // The job works on copies, and reaches the object only through `exported`, after its alive
  // check.
  exportQueue_.async([frames, frameDelay, settings, folder, exported] {
    QList<QImage> laid = frames;
    if (!settings.overlayPath.isEmpty())
      for (QImage& frame : laid) frame = InstagramPublisher::applyInstagramOverlay(frame, settings.overlayPath);
    const Mp4Export result = exportMP4(laid, frameDelay, folder);
    std::optional<QByteArray> video;
    std::optional<IGError> error = result.error;
    if (!error) {
      QFile file(result.path);
      if (file.open(QIODevice::ReadOnly)) video = file.readAll();
      if (!video) error = IGError{0, Lumora::tr("Impossible de relire la vidéo exportée.")};
      // The bytes are in memory: the temporary file has served.
      file.remove();
    }
    const QString fileName = QFileInfo(result.path).fileName();
    SerialQueue::toMain([exported, video, fileName, error] { exported(video, fileName, error); });
  });
}

void InstagramVideoPublisher::upload(const QByteArray& video, const QString& fileName,
                                     const InstagramSettings& settings, Completion completion) {
  const QString objectPath = storageFolder + fileName;
  // Whichever comes first, the storage's answer or the time-out, ends the upload.
  auto pending = std::make_shared<Completion>(std::move(completion));
  const Scheduler::TaskId timeout = c_.scheduler.after(uploadTimeout, [pending] {
    if (!*pending) return;
    logLine(QStringLiteral("❌ Instagram: envoi de la vidéo sans réponse"));
    std::exchange(*pending, nullptr)(IGError{0, Lumora::tr("L'envoi de la vidéo a pris trop de temps.")});
  });
  const BackendClient::StorageUploadOptions options{QStringLiteral("3600"), QStringLiteral("video/mp4"), true};
  c_.backend.uploadToStorage(
      storageBucket, objectPath, video, options,
      [this, alive = std::weak_ptr<bool>(alive_), pending, timeout, objectPath, settings](std::optional<QString> error) {
        const auto lock = alive.lock();
        if (!lock || !*lock || !*pending) return;
        // The time-out covers the storage step only; it no longer runs during the Graph
        // publication.
        c_.scheduler.cancel(timeout);
        Completion done = std::exchange(*pending, nullptr);
        if (error) return done(IGError{0, *error});
        const QString videoURL = c_.backend.publicStorageURL(storageBucket, objectPath).toString();
        c_.graph.publishVideoToInstagram(videoURL, settings.accountID, settings.accessToken,
                                         settings.shareType == QLatin1String("story"), done);
      });
}

}  // namespace lumora

#include "moc_InstagramVideoPublisher.cpp"
