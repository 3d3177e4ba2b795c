#include "cloud/EventBundleAssets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <sys/stat.h>

namespace lumora {
namespace {

// Visits the asset values in their fixed order: the numbering of colliding
// names depends on it. The lock screen's logo comes last, so it numbers no
// other name. Works on a const or a mutable configuration.
template <class Config, class Visit>
void visitAssetPaths(Config& config, Visit visit) {
  visit(config.instagramOverlayPath);
  visit(config.customScreensaverPath);
  visit(config.screensaverPlaceholderPath);
  visit(config.screensaverBrandingPath);
  visit(config.extMonitorBrandingPath);
  visit(config.extMonitorCustomSlidePath);
  visit(config.homeBackgroundPath);
  visit(config.homeOverlayPath);
  visit(config.homeLogoPath);
  visit(config.btnPhotoPath);
  visit(config.btnGifPath);
  visit(config.btnBoomerangPath);
  visit(config.btnVideoPath);
  visit(config.btnLivredorPath);
  visit(config.btnGalleryPath);
  visit(config.leadCapture.customWebLogoPath);
  for (auto& design : config.designs) {
    for (auto& element : design.elements) {
      auto& content = element.type.content;
      if (auto* image = std::get_if<ElementType::Image>(&content)) {
        visit(image->path);
      } else if (auto* background = std::get_if<ElementType::Background>(&content)) {
        if (background->imagePath) visit(*background->imagePath);
      }
    }
  }
  visit(config.lockscreen.logoPath);
}

bool isStorageSafe(char32_t scalar) {
  return (scalar >= 'a' && scalar <= 'z') || (scalar >= 'A' && scalar <= 'Z') || (scalar >= '0' && scalar <= '9') ||
         scalar == '.' || scalar == '_' || scalar == '-';
}

// The path with every link resolved; empty when nothing exists there.
QString realPath(const QString& path) {
  return QFileInfo(path).canonicalFilePath();
}

bool isInside(const QString& real, const QString& folder) {
  const QString root = realPath(folder);
  return !root.isEmpty() && real.startsWith(root + u'/');
}

// A file with one name only: a hard link planted in the booth's folders
// could name a file that lies outside them, which no path check sees.
bool hasOneName(const QString& real) {
  struct stat status {};
  return ::stat(QFile::encodeName(real).constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

}  // namespace

QStringList collectAssetPaths(const EventConfig& config) {
  QStringList paths;
  QSet<QString> seen;
  visitAssetPaths(config, [&](const QString& path) {
    if (path.isEmpty() || seen.contains(path) || !QFileInfo::exists(path)) return;
    seen.insert(path);
    paths.append(path);
  });
  return paths;
}

bool isPublishable(const QString& path, const BoothEvent& event, const QString& picturesFolder) {
  const QString real = realPath(path);
  if (real.isEmpty() || !hasOneName(real)) return false;
  // The import folders lie inside the data folder: they are asked first.
  if (isInside(real, importFoldersRoot())) return true;
  for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation})
    if (isInside(real, QStandardPaths::writableLocation(location))) return false;
  const QDir media(QDir(picturesFolder).filePath(QStringLiteral("LumoraApp")));
  const QDir events(media.filePath(QStringLiteral("Events")));
  if (isInside(real, events.path())) return isInside(real, events.filePath(event.safeFolderName()));
  return isInside(real, media.path());
}

QString storageSafeName(const QString& fileName) {
  // Folding keeps the base letter and drops the marks stacked on it; marks that
  // form no diacritic (variation selectors, joiners) have combining class 0 and
  // stay, each becoming its own "_".
  QString folded;
  for (char32_t scalar : fileName.normalized(QString::NormalizationForm_D).toUcs4()) {
    if (QChar::combiningClass(scalar) == 0) folded.append(QString::fromUcs4(&scalar, 1));
  }
  QString safe;
  for (char32_t scalar : folded.normalized(QString::NormalizationForm_C).toUcs4()) {
    safe.append(isStorageSafe(scalar) ? QChar(scalar) : QChar(u'_'));
  }
  return safe;
}

AssetMapping buildAssetMapping(const QStringList& localPaths) {
  AssetMapping mapping;
  QSet<QString> used;
  for (const QString& path : localPaths) {
    const QString safe = storageSafeName(QFileInfo(path).fileName());
    QString candidate = safe;
    if (used.contains(candidate)) {
      const qsizetype dot = safe.lastIndexOf(u'.');
      const QString extension = dot < 0 ? QString() : safe.sliced(dot + 1);
      const QString base = dot < 0 ? safe : safe.first(dot);
      for (int n = 2; used.contains(candidate); ++n) {
        candidate = base + u'_' + QString::number(n);
        if (!extension.isEmpty()) candidate += u'.' + extension;
      }
    }
    used.insert(candidate);
    mapping.insert(path, candidate);
  }
  return mapping;
}

EventConfig rewriteToRelative(const EventConfig& config, const AssetMapping& mapping) {
  EventConfig copy = config;
  visitAssetPaths(copy, [&](QString& path) {
    const auto found = mapping.constFind(path);
    if (found != mapping.cend()) path = bundleAssetsPrefix + *found;
  });
  return copy;
}

EventConfig rewriteToAbsolute(const EventConfig& config, const QString& localAssetsDir) {
  EventConfig copy = config;
  const QDir folder(localAssetsDir);
  visitAssetPaths(copy, [&](QString& path) {
    const QString name = path.startsWith(bundleAssetsPrefix) ? path.sliced(bundleAssetsPrefix.size()) : QString();
    const QString local = folder.filePath(name);
    path = isPlainAssetName(name) && QFileInfo(local).isFile() ? local : QString();
  });
  return copy;
}

QString bundlePath(const QString& userID, const QString& eventID) { return userID + u'/' + eventID; }

bool isPlainAssetName(const QString& name) {
  return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

QString importFoldersRoot() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("LumoraApp/SyncedAssets"));
}

std::optional<QString> localImportDirectory(const QString& eventID) {
  if (QUuid::fromString(eventID).isNull()) return std::nullopt;
  const QString folder = QDir(importFoldersRoot()).filePath(eventID);
  if (!QDir().mkpath(folder)) return std::nullopt;
  return folder;
}

}  // namespace lumora
