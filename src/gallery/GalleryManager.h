#pragma once

#include "core/SerialQueue.h"
#include "gallery/GalleryMedia.h"
#include "gallery/MediaThumbnailer.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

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
  // finished listing.
  const QList<GalleryMedia>& medias() const { return medias_; }

  // The active event's folder, recomputed from the current name.
  QString eventDirectory() const;
  // Safe from any thread.
  Q_INVOKABLE void setupDirectories();
  // Lists the folders on the gallery's queue and publishes on the main thread;
  // callable from any thread. A listing that finishes after the event changed
  // is dropped: its files belong to another event.
  Q_INVOKABLE void loadMedias();

  // Writes `images` as a GIF looping forever, every frame shown `delaySeconds`,
  // into the event's GIF folder; its path, or empty when nothing was written.
  // Runs on the caller's thread.
  QString saveGif(const QList<QImage>& images, double delaySeconds);
  // Moves a finished clip into the event's video folder, also from another
  // file system; its new path, or empty (the clip then stays where it was).
  QString saveVideo(const QString& tempPath);

 signals:
  void activeEventFolderNameChanged();
  // Every finished listing, changed or not: readers react to each reload.
  void mediasChanged();

 private:
  QString eventDirectoryFor(const QString& folderName) const;
  QString newFilePath(const QString& folder, const QString& prefix, const QString& extension) const;
  void publish(const QString& folderName, QList<GalleryMedia> medias);

  QString picturesFolder_;
  UserDefaults& defaults_;
  const Clock& clock_;
  mutable std::mutex nameMutex_;
  QString activeEventFolderName_ = QStringLiteral("Default_Event");
  QList<GalleryMedia> medias_;
  // Touched only on the listing queue.
  MediaThumbnailer thumbnailer_;
  // Last member: destroyed first, so queued listings finish while the rest stands.
  SerialQueue queue_{QStringLiteral("com.lumora.galleryQueue")};
};

}  // namespace lumora
