#pragma once

#include "core/SerialQueue.h"
#include "gallery/GalleryMedia.h"
#include "gallery/MediaThumbnailer.h"

#include <QImage>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

namespace lumora {

class Clock;
class UserDefaults;

// The one owner of the active event's media folders:
// <Pictures>/LumoraApp/Events/<event folder>/ with its numbered subfolders
// (named in EventFolders), which the capture modes write into. Writes the
// GIFs and video messages, and lists the event's designs, GIFs and video
// messages, newest first with thumbnails, for the gallery, screensaver and
// second display.
class GalleryManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString activeEventFolderName READ activeEventFolderName WRITE setActiveEventFolderName NOTIFY
                 activeEventFolderNameChanged)

 public:
  // `picturesFolder` is the user's Pictures folder; empty when there is none,
  // and then no folder is ever made and nothing is listed. `defaults` says
  // whether GIFs get animated thumbnails ("enableAnimatedGallery").
  GalleryManager(QString picturesFolder, UserDefaults& defaults, const Clock& clock, QObject* parent = nullptr);
  ~GalleryManager() override;

  // The first Pictures folder the system names for this user.
  static GalleryManager& shared();

  QString activeEventFolderName() const;
  // A non-empty name creates the missing folders and reloads the list, also
  // when it is the name already set; the empty name is only stored. A name
  // that could leave the events folder (".", "..", a "/" or a NUL) is refused
  // with a log line.
  void setActiveEventFolderName(const QString& name);

  // The event's designs (.jpg), GIFs (.gif) and video messages (.mp4), newest
  // first; equal dates keep designs, GIFs, videos. Replaced whole by every
  // listing as soon as its files are known; the thumbnails still to be made
  // follow one by one (thumbnailsMade).
  const QList<GalleryMedia>& medias() const { return medias_; }
  // From a listing's start until its last thumbnail is made.
  bool isListing() const { return pendingListings_ > 0; }

  // The active event's folder, recomputed from the current name.
  QString eventDirectory() const;
  // Safe from any thread.
  Q_INVOKABLE void setupDirectories();
  // Lists the folders on the gallery's queue and publishes on the main thread;
  // callable from any thread. A listing that finishes after the event changed
  // is dropped: its files belong to another event.
  Q_INVOKABLE void loadMedias();
  // A cell on screen shows the file at `row` of medias() without its
  // thumbnail: that one is made before the others not yet asked for.
  Q_INVOKABLE void preferThumbnail(int row);

  // Writes `images` as a GIF looping forever, every frame shown `delaySeconds`,
  // into the event's GIF folder; its path, or empty when nothing was written.
  // Runs on the caller's thread.
  QString saveGif(const QList<QImage>& images, double delaySeconds);
  // Moves a finished clip into the event's video folder, also from another
  // file system; its new path, or empty (the clip then stays where it was).
  QString saveVideo(const QString& tempPath);

 signals:
  void activeEventFolderNameChanged();
  // Every published listing, changed or not: readers react to each reload.
  void mediasChanged();
  // The thumbnails of these rows of medias() were made (or found impossible).
  void thumbnailsMade(const QList<int>& rows);
  void listingChanged();

 private:
  QString eventDirectoryFor(const QString& folderName) const;
  QString newFilePath(const QString& folder, const QString& prefix, const QString& extension) const;
  struct Made {
    int row;
    MediaThumbnailer::Thumbnails thumbnails;
  };
  void list(quint64 generation, const QString& folderName, const QString& root, bool animatedGifs, const QDateTime& now);
  void makeMissing(quint64 generation, const QList<GalleryMedia>& medias, const QList<MediaThumbnailer::Kind>& kinds,
                   const QList<int>& missing);
  void publish(quint64 generation, const QString& folderName, QList<GalleryMedia> medias);
  void publishThumbnails(quint64 generation, const QList<Made>& made);
  void listingEnded();

  QString picturesFolder_;
  UserDefaults& defaults_;
  const Clock& clock_;
  mutable std::mutex nameMutex_;
  QString activeEventFolderName_ = QStringLiteral("Default_Event");
  QList<GalleryMedia> medias_;
  quint64 publishedGeneration_ = 0;
  // Each listing's number: a listing that sees a newer one started stops
  // making thumbnails, which the newer one makes in its turn.
  std::atomic<quint64> listingGeneration_{0};
  std::atomic<int> pendingListings_{0};
  std::mutex preferredMutex_;
  QList<int> preferred_;
  // Touched only on the listing queue.
  MediaThumbnailer thumbnailer_;
  // Last member: destroyed first, so queued listings finish while the rest stands.
  SerialQueue queue_{QStringLiteral("com.lumora.galleryQueue")};
};

}  // namespace lumora
