#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace lumora {

// The one owner of the active event's media folders:
// <Pictures>/LumoraApp/Events/<event folder>/ with its numbered subfolders
// (named in EventFolders),
// which the capture modes write into. Lists the event's designs, GIFs and
// video messages, newest first, for the gallery, screensaver and second display.
class GalleryManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString activeEventFolderName READ activeEventFolderName WRITE setActiveEventFolderName NOTIFY
                 activeEventFolderNameChanged)
  Q_PROPERTY(QStringList medias READ medias NOTIFY mediasChanged)

 public:
  // `picturesFolder` is the user's Pictures folder; empty when there is none,
  // and then no folder is ever made.
  explicit GalleryManager(QString picturesFolder, QObject* parent = nullptr);

  // The first Pictures folder the system names for this user.
  static GalleryManager& shared();

  QString activeEventFolderName() const { return activeEventFolderName_; }
  // A non-empty name creates the missing folders and reloads the list, also
  // when it is the name already set; the empty name is only stored. A name
  // that could leave the events folder (".", "..", a "/" or a NUL) is refused
  // with a log line.
  void setActiveEventFolderName(const QString& name);

  // Absolute paths of the event's designs (.jpg), GIFs (.gif) and video
  // messages (.mp4), newest first; equal dates keep designs, GIFs, videos.
  QStringList medias() const { return medias_; }

  // The active event's folder, recomputed from the current name.
  QString eventDirectory() const;
  Q_INVOKABLE void setupDirectories();
  Q_INVOKABLE void loadMedias();

 signals:
  void activeEventFolderNameChanged();
  void mediasChanged();

 private:
  QString picturesFolder_;
  QString activeEventFolderName_ = QStringLiteral("Default_Event");
  QStringList medias_;
};

}  // namespace lumora
