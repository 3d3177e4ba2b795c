/*
 * Checks and copies a chosen media file on a serial queue, then brings the result back to the main
 * thread. importFile fixes the destination name and counts the import, copy does the slow work
 * without touching the object, and finished lowers the count and calls the completion. The count
 * is what isImporting reads, so it changes at both ends of an import.
 */
#include "admin/AssetImporter.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "core/SharedInstances.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace lumora {

// Judged by what the file holds, not by its name: a renamed text file is no picture.
bool AssetImporter::holdsImageOrVideo(const QString& path) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent);
  if (type.name().startsWith(QLatin1String("video/"))) return true;
  // Pictures are recognised by Qt's readers, so one in a format without an installed reader is
  // refused.
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return reader.canRead();
}

AssetImporter::AssetImporter(UuidSource& uuids, QObject* parent) : QObject(parent), uuids_(uuids), self_(this) {}

AssetImporter::~AssetImporter() = default;

AssetImporter& AssetImporter::shared() {
  static AssetImporter& importer =
      SharedInstances::keep(std::unique_ptr<AssetImporter>(new AssetImporter(UuidSource::random())));
  return importer;
}

QString AssetImporter::monitorAssetsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
         QStringLiteral("/LumoraApp/MonitorAssets");
}

void AssetImporter::importFile(const QString& sourcePath, const QString& folder, Completion done) {
  // The unique prefix lets two files of the same name live in one folder; QFile::copy does not
  // overwrite an existing file.
  const QString destination = QDir(folder).filePath(uuidText(uuids_.next()) + u'_' + QFileInfo(sourcePath).fileName());
  ++pending_;
  // Overlapping imports signal at the edges alone: counts 0, 1, 2, 1, 0 give one signal at the
  // first step and one at the last.
  if (pending_ == 1) emit isImportingChanged();
  QPointer<AssetImporter> self = self_;
  queue_.async([self, sourcePath, destination, done = std::move(done)] {
    const Result result = copy(sourcePath, destination);
    SerialQueue::toMain([self, result, done] {
      // If the importer is gone by now, the completion is not called.
      if (self) self->finished(result, done);
    });
  });
}

AssetImporter::Result AssetImporter::copy(const QString& sourcePath, const QString& destination) {
  if (!QFileInfo(sourcePath).isFile()) {
    logLine(QStringLiteral("❌ Import : fichier introuvable : %1").arg(sourcePath));
    return {{}, Lumora::tr("Le fichier choisi est introuvable.")};
  }
  if (!holdsImageOrVideo(sourcePath)) {
    logLine(QStringLiteral("⚠️ Import refusé, ni image ni vidéo : %1").arg(sourcePath));
    return {{}, Lumora::tr("Ce fichier n'est ni une image ni une vidéo.")};
  }
  // A folder that cannot be created shows up as a failed copy just below.
  QDir().mkpath(QFileInfo(destination).absolutePath());
  if (!QFile::copy(sourcePath, destination)) {
    logLine(QStringLiteral("❌ Import : copie impossible vers %1").arg(destination));
    return {{}, Lumora::tr("La copie du fichier a échoué.")};
  }
  return {destination, {}};
}

void AssetImporter::finished(const Result& result, const Completion& done) {
  --pending_;
  // The signal comes before the completion, which therefore already sees isImporting false after
  // the last import.
  if (pending_ == 0) emit isImportingChanged();
  done(result);
}

}  // namespace lumora

#include "moc_AssetImporter.cpp"
