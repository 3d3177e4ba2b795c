#pragma once

#include <QAbstractListModel>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

namespace lumora {

// Where the picker lets the operator start: the Pictures folder, the home
// folder, and each medium mounted under one of the removable-media folders
// (a USB stick appears as a folder of its own in /media/<user>).
struct FilePickerPlaces {
  QString pictures;
  QString home;
  QStringList removableBases;

  static FilePickerPlaces ofThisUser();
};

// The folder the touch file picker shows: its subfolders first, then the
// files the asking control accepts, each sorted by name. One picker is open
// at a time, so the admin screens share one listing.
class FilePickerModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
  // The folder as the operator reads it: its place's name, then the folders below it.
  Q_PROPERTY(QString folderTitle READ folderTitle NOTIFY folderChanged)
  Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
  // Why the folder shows nothing: unreadable, gone, or holding nothing accepted.
  Q_PROPERTY(QString message READ message NOTIFY folderChanged)
  // { name, path, kind } for each place, Pictures first; kind is "pictures", "home" or "removable".
  Q_PROPERTY(QVariantList places READ places NOTIFY placesChanged)
  // The place the folder is in; empty when it is in none.
  Q_PROPERTY(QString currentPlace READ currentPlace NOTIFY folderChanged)

 public:
  // `thumbnail` is the file's picture from the thumbnail provider, empty for a folder.
  enum Role { nameRole = Qt::UserRole + 1, pathRole, isFolderRole, isVideoRole, thumbnailRole };

  // The image provider that makes the thumbnails, and how its ids name a file.
  static constexpr const char* thumbnailProvider = "pickerthumbs";
  static QString thumbnailId(const QString& path);
  static QString pathOfThumbnail(const QString& id);
  static bool isVideoFile(const QString& path);

  explicit FilePickerModel(FilePickerPlaces places, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  QString folder() const { return folder_; }
  QString folderTitle() const;
  bool canGoUp() const;
  QString message() const { return message_; }
  QVariantList places() const;
  QString currentPlace() const;

  // A new choice: "pictures", "media" (pictures and videos) or
  // "templatePictures" (the pictures the template editor draws itself),
  // starting in the Pictures folder with the media plugged in now.
  Q_INVOKABLE void begin(const QString& accepts);
  Q_INVOKABLE void openFolder(const QString& path);
  Q_INVOKABLE void goUp();
  // A tapped row: a folder opens and gives an empty URL; a file still there
  // gives its URL; a file gone reads the folder again.
  Q_INVOKABLE QUrl activate(int row);

  // The file name endings each kind of choice accepts, lower case.
  static QStringList acceptedSuffixes(const QString& accepts);

 signals:
  void folderChanged();
  void placesChanged();

 private:
  struct Place {
    QString name;
    QString path;
    QString kind;
  };

  void findPlaces();
  void readFolder();
  void setFolder(const QString& path);
  void watch();
  const Place* placeOf(const QString& path) const;

  FilePickerPlaces where_;
  QList<Place> places_;
  QStringList accepted_;
  QString folder_;
  QString message_;
  QList<QFileInfo> entries_;
  QFileSystemWatcher watcher_;
};

}  // namespace lumora
