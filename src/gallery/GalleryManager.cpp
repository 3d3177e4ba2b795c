#include "gallery/GalleryManager.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "core/UserDefaults.h"
#include "gallery/ThumbnailOrder.h"
#include "photo/EventFolders.h"
#include "photo/ImageFiles.h"
#include "platform/ffmpeg/GifEncoder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace lumora {

namespace {

struct ListedFolder {
  const QString& name;
  const char* extension;
};

struct Listed {
  QString path;
  QDateTime date;
};

// Seconds since 1970 in the shortest decimal form that reads back exactly,
// always with a fractional part ("1765000000.0").
QString secondsText(double seconds) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed);
  QString written = QString::fromLatin1(text, int(result.ptr - text));
  if (!written.contains(u'.')) written += QStringLiteral(".0");
  return written;
}

// Only regular files are media. Opening a FIFO or a device named "*.jpg"
// would block the listing (and the booth's quitting) for good, and a link
// that leads out of the event's folder would show, reprint and upload a file
// that is not the event's. A link whose target is gone is still listed, as a
// file without a thumbnail.
bool isListable(const QString& path, const QString& canonicalRoot) {
  const QByteArray name = QFile::encodeName(path);
  struct stat entry {};
  if (::lstat(name.constData(), &entry) != 0) return false;
  if (S_ISREG(entry.st_mode)) return true;
  if (!S_ISLNK(entry.st_mode)) return false;
  struct stat target {};
  if (::stat(name.constData(), &target) != 0) return errno == ENOENT;
  if (!S_ISREG(target.st_mode)) return false;
  return QFileInfo(path).canonicalFilePath().startsWith(canonicalRoot + u'/');
}

std::vector<Listed> listFolders(const QString& root) {
  std::vector<Listed> listed;
  if (root.isEmpty()) return listed;
  const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
  for (const ListedFolder& folder :
       {ListedFolder{EventFolders::designsDigitaux, "jpg"}, ListedFolder{EventFolders::gifs, "gif"},
        ListedFolder{EventFolders::videos, "mp4"}}) {
    // System keeps links whose target is gone: listed, dated at the listing.
    const QFileInfoList entries =
        QDir(QDir(root).filePath(folder.name)).entryInfoList(QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
      if (entry.suffix().compare(QLatin1String(folder.extension), Qt::CaseInsensitive) != 0) continue;
      if (!isListable(entry.absoluteFilePath(), canonicalRoot)) continue;
      // Not every Linux file system keeps a birth time; these files are
      // written once, so their modification time is when they were made.
      listed.push_back({entry.absoluteFilePath(), entry.lastModified()});
    }
  }
  std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
    if (!b.date.isValid()) return a.date.isValid();
    return a.date.isValid() && a.date > b.date;
  });
  return listed;
}

}  // namespace

GalleryManager& GalleryManager::shared() {
  static GalleryManager& manager = SharedInstances::keep(std::unique_ptr<GalleryManager>(
      new GalleryManager(QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0),
                         UserDefaults::shared(), Clock::system())));
  return manager;
}

GalleryManager::GalleryManager(QString picturesFolder, UserDefaults& defaults, const Clock& clock, QObject* parent)
    : QObject(parent),
      picturesFolder_(std::move(picturesFolder)),
      defaults_(defaults),
      clock_(clock),
      thumbnailer_(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails")) {}

GalleryManager::~GalleryManager() {
  // A listing still making thumbnails stops at the next one: the queue waits
  // for it, and nobody will show them.
  ++listingGeneration_;
}

QString GalleryManager::activeEventFolderName() const {
  std::lock_guard lock(nameMutex_);
  return activeEventFolderName_;
}

void GalleryManager::setActiveEventFolderName(const QString& name) {
  if (EventFolders::couldLeaveEventsFolder(name)) {
    logLine(QStringLiteral("❌ Galerie : nom de dossier d'événement refusé : ") + name);
    return;
  }
  bool changed = false;
  {
    std::lock_guard lock(nameMutex_);
    changed = name != activeEventFolderName_;
    activeEventFolderName_ = name;
  }
  if (changed) emit activeEventFolderNameChanged();
  if (name.isEmpty()) return;
  setupDirectories();
  loadMedias();
}

QString GalleryManager::eventDirectory() const {
  return eventDirectoryFor(activeEventFolderName());
}

QString GalleryManager::eventDirectoryFor(const QString& folderName) const {
  if (picturesFolder_.isEmpty()) return {};
  return QDir(picturesFolder_).filePath(EventFolders::eventsRoot + folderName);
}

void GalleryManager::setupDirectories() {
  const QString root = eventDirectory();
  if (root.isEmpty()) return;
  // A folder that cannot be made is logged with the system's reason, once: its
  // subfolders would fail for the same one. A later save into it fails on its own.
  for (const QString& folder :
       {QString(), EventFolders::photosOriginales, EventFolders::designsDigitaux, EventFolders::impressionsPretes,
        EventFolders::gifs, EventFolders::videos, EventFolders::videosGuestbook}) {
    const QString path = folder.isEmpty() ? root : QDir(root).filePath(folder);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (!error) continue;
    logLine(QStringLiteral("❌ Galerie : dossier impossible à créer : %1 (%2)")
                .arg(path, QString::fromLocal8Bit(error.message().c_str())));
    return;
  }
}

void GalleryManager::loadMedias() {
  const QString folderName = activeEventFolderName();
  const QString root = eventDirectoryFor(folderName);
  const bool animatedGifs = defaults_.boolValue(QStringLiteral("enableAnimatedGallery"));
  const QDateTime now = clock_.now().toDateTime();
  const quint64 generation = ++listingGeneration_;
  if (pendingListings_++ == 0) {
    // Said at once on the main thread, so the grid never reads "no photo" for
    // an event whose files are still being listed.
    if (QThread::currentThread() == thread())
      emit listingChanged();
    else
      QMetaObject::invokeMethod(this, &GalleryManager::listingChanged, Qt::QueuedConnection);
  }
  queue_.async([this, generation, folderName, root, animatedGifs, now] {
    list(generation, folderName, root, animatedGifs, now);
    QMetaObject::invokeMethod(this, &GalleryManager::listingEnded, Qt::QueuedConnection);
  });
}

void GalleryManager::list(quint64 generation, const QString& folderName, const QString& root, bool animatedGifs,
                          const QDateTime& now) {
  QList<GalleryMedia> medias;
  QList<MediaThumbnailer::Kind> kinds;
  QList<int> missing;
  thumbnailer_.startListing(root);
  {
    std::lock_guard lock(preferredMutex_);
    preferred_.clear();
  }
  for (const Listed& file : listFolders(root)) {
    GalleryMedia media;
    media.id = QUuid::createUuid();
    media.url = file.path;
    const QString extension = QFileInfo(file.path).suffix().toLower();
    media.isGif = extension == u"gif";
    media.isVideo = extension == u"mp4";
    media.date = file.date.isValid() ? file.date : now;
    const auto kind = media.isVideo                 ? MediaThumbnailer::Kind::video
                      : media.isGif && animatedGifs ? MediaThumbnailer::Kind::animatedGif
                                                    : MediaThumbnailer::Kind::image;
    if (const auto cached = thumbnailer_.cached(file.path, kind)) {
      media.thumbnailFile = cached->stillFile;
      media.animatedThumbnailData = cached->animated;
    } else {
      media.thumbnailPending = true;
      missing.append(int(medias.size()));
    }
    kinds.append(kind);
    medias.append(std::move(media));
  }
  QMetaObject::invokeMethod(
      this, [this, generation, folderName, medias]() mutable { publish(generation, folderName, std::move(medias)); },
      Qt::QueuedConnection);
  makeMissing(generation, medias, kinds, missing);
}

void GalleryManager::makeMissing(quint64 generation, const QList<GalleryMedia>& medias,
                                 const QList<MediaThumbnailer::Kind>& kinds, const QList<int>& missing) {
  // Made thumbnails go out together at most this often, or at once for a
  // cell on screen, so a cold listing of thousands of files does not post an
  // update per file.
  constexpr qint64 batchMs = 50;
  ThumbnailOrder order(missing);
  QList<Made> batch;
  QElapsedTimer sinceSent;
  sinceSent.start();
  const auto send = [&] {
    if (batch.isEmpty()) return;
    QMetaObject::invokeMethod(
        this, [this, generation, made = std::move(batch)] { publishThumbnails(generation, made); },
        Qt::QueuedConnection);
    batch.clear();
    sinceSent.restart();
  };
  for (;;) {
    QList<int> asked;
    {
      std::lock_guard lock(preferredMutex_);
      asked.swap(preferred_);
    }
    order.prefer(asked);
    const std::optional<int> row = order.next();
    if (!row) break;
    if (listingGeneration_ != generation) return;
    batch.append({*row, thumbnailer_.make(medias[*row].url, kinds[*row])});
    if (!asked.isEmpty() || sinceSent.elapsed() >= batchMs) send();
  }
  send();
  thumbnailer_.dropUnused();
}

void GalleryManager::preferThumbnail(int row) {
  std::lock_guard lock(preferredMutex_);
  preferred_.append(row);
}

void GalleryManager::publish(quint64 generation, const QString& folderName, QList<GalleryMedia> medias) {
  if (folderName != activeEventFolderName()) return;
  publishedGeneration_ = generation;
  medias_ = std::move(medias);
  emit mediasChanged();
}

void GalleryManager::publishThumbnails(quint64 generation, const QList<Made>& made) {
  if (generation != publishedGeneration_) return;
  QList<int> rows;
  for (const Made& one : made) {
    if (one.row >= medias_.size()) continue;
    GalleryMedia& media = medias_[one.row];
    media.thumbnailFile = one.thumbnails.stillFile;
    media.animatedThumbnailData = one.thumbnails.animated;
    media.thumbnailPending = false;
    rows.append(one.row);
  }
  emit thumbnailsMade(rows);
}

void GalleryManager::listingEnded() {
  if (--pendingListings_ == 0) emit listingChanged();
}

QString GalleryManager::newFilePath(const QString& folder, const QString& prefix, const QString& extension) const {
  // Two saves within the same clock reading would share a name: the later one
  // takes the next millisecond rather than overwrite a guest's file.
  double seconds = clock_.now().secondsSinceReferenceDate + double(Instant::referenceDateUnixSeconds);
  QString path = QDir(folder).filePath(prefix + secondsText(seconds) + extension);
  while (QFileInfo::exists(path)) {
    seconds += 0.001;
    path = QDir(folder).filePath(prefix + secondsText(seconds) + extension);
  }
  return path;
}

QString GalleryManager::saveGif(const QList<QImage>& images, double delaySeconds) {
  setupDirectories();
  const QString root = eventDirectory();
  if (root.isEmpty()) return {};
  const QString path =
      newFilePath(QDir(root).filePath(EventFolders::gifs), QStringLiteral("GIF_"), QStringLiteral(".gif"));
  QList<media::GifFrame> frames;
  for (const QImage& image : images) frames.append({flattenedOnPaper(image), delaySeconds});
  QString error;
  const std::optional<QByteArray> gif = media::GifEncoder::encode(frames, &error);
  QSaveFile file(path);
  if (gif && !(file.open(QIODevice::WriteOnly) && file.write(*gif) == gif->size() && file.commit()))
    error = file.errorString();
  if (!gif || !error.isEmpty()) {
    logLine(QStringLiteral("❌ Galerie : GIF impossible à écrire : ") + error);
    return {};
  }
  logLine(QStringLiteral("✅ GIF sauvegardé : ") + path);
  loadMedias();
  return path;
}

QString GalleryManager::saveVideo(const QString& tempPath) {
  setupDirectories();
  const QString root = eventDirectory();
  const QString path = root.isEmpty() ? QString()
                                      : newFilePath(QDir(root).filePath(EventFolders::videos), QStringLiteral("VIDEO_"),
                                                    QStringLiteral(".mp4"));
  QFile clip(tempPath);
  // QFile::rename copies and then removes the original when the two paths lie
  // on different file systems.
  if (path.isEmpty() || !clip.rename(path)) {
    logLine(QStringLiteral("❌ Erreur lors de la sauvegarde de la vidéo: ") +
            (path.isEmpty() ? QStringLiteral("pas de dossier Images") : clip.errorString()));
    return {};
  }
  logLine(QStringLiteral("✅ Vidéo sauvegardée : ") + path);
  loadMedias();
  return path;
}

}  // namespace lumora

#include "moc_GalleryManager.cpp"
