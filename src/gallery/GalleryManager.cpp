#include "gallery/GalleryManager.h"

#include "core/Log.h"
#include "photo/EventFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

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

}  // namespace

GalleryManager& GalleryManager::shared() {
  static GalleryManager manager(QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0));
  return manager;
}

GalleryManager::GalleryManager(QString picturesFolder, QObject* parent)
    : QObject(parent), picturesFolder_(std::move(picturesFolder)) {}

void GalleryManager::setActiveEventFolderName(const QString& name) {
  if (EventFolders::couldLeaveEventsFolder(name)) {
    logLine(QStringLiteral("❌ Galerie : nom de dossier d'événement refusé : ") + name);
    return;
  }
  if (name != activeEventFolderName_) {
    activeEventFolderName_ = name;
    emit activeEventFolderNameChanged();
  }
  if (name.isEmpty()) return;
  setupDirectories();
  loadMedias();
}

QString GalleryManager::eventDirectory() const {
  if (picturesFolder_.isEmpty()) return {};
  return QDir(picturesFolder_).filePath(EventFolders::eventsRoot + activeEventFolderName_);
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
  std::vector<Listed> listed;
  const QString root = eventDirectory();
  if (!root.isEmpty()) {
    for (const ListedFolder& folder :
         {ListedFolder{EventFolders::designsDigitaux, "jpg"}, ListedFolder{EventFolders::gifs, "gif"},
          ListedFolder{EventFolders::videos, "mp4"}}) {
      const QFileInfoList entries = QDir(QDir(root).filePath(folder.name)).entryInfoList(QDir::Files, QDir::Name);
      for (const QFileInfo& entry : entries) {
        if (entry.suffix().compare(QLatin1String(folder.extension), Qt::CaseInsensitive) != 0) continue;
        // Not every Linux file system keeps a birth time; these files are
        // written once, so their modification time is when they were made.
        listed.push_back({entry.absoluteFilePath(), entry.lastModified()});
      }
    }
  }
  std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
    if (!b.date.isValid()) return a.date.isValid();
    return a.date.isValid() && a.date > b.date;
  });

  QStringList paths;
  for (const Listed& item : listed) paths.append(item.path);
  if (paths == medias_) return;
  medias_ = paths;
  emit mediasChanged();
}

}  // namespace lumora
