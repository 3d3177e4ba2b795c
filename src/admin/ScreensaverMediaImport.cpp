/*
 * Copies a chosen picture or video into a screensaver folder away from the main thread, then
 * reports back on it. importFile counts the request and queues copy, which checks the source,
 * writes a temporary file, renames it and only then removes the previous one. copy is static and
 * touches no member, so the count and the message change only in importFile and in the step sent
 * back to the main thread.
 */
#include "admin/ScreensaverMediaImport.h"

#include "admin/AssetImporter.h"
#include "core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace lumora {

namespace {

// The description goes to the log; `message` is the untranslated source text, marked by the
// callers with QT_TRANSLATE_NOOP and translated here. The empty path marks the failure.
ScreensaverMediaImport::Result failed(const QString& description, const char* message) {
  logLine(QStringLiteral("❌ ScreensaverFilePicker — copie échouée : ") + description);
  return {{}, QCoreApplication::translate("Lumora", message)};
}

// Whether `path` is a file directly inside `folder`, both read through their links.
bool liesIn(const QString& path, const QString& folder) {
  // Since links are resolved, a link in the folder that points to a file elsewhere does not count
  // as lying in it.
  const QFileInfo file(path);
  return file.isFile() && QFileInfo(file.canonicalFilePath()).absolutePath() == QDir(folder).canonicalPath();
}

}  // namespace

ScreensaverMediaImport::ScreensaverMediaImport(QObject* parent) : QObject(parent), self_(this) {}

ScreensaverMediaImport::~ScreensaverMediaImport() = default;

QString ScreensaverMediaImport::folderFor(const QString& picturesFolder, const QString& eventFolderName,
                                          const QString& subfolder) {
  return QDir(picturesFolder).filePath(QStringLiteral("LumoraApp/Events/%1/0_Screensaver/%2").arg(eventFolderName, subfolder));
}

void ScreensaverMediaImport::importFile(const QString& sourcePath, const QString& folder, const QString& previousPath,
                                        Completion done) {
  // Signals only on 0 to 1 here and 1 to 0 below, so overlapping imports turn isImporting on and
  // off once.
  if (++pending_ == 1) emit isImportingChanged();
  setMessage({});
  QPointer<ScreensaverMediaImport> self = self_;
  queue_.async([self, sourcePath, folder, previousPath, done = std::move(done)] {
    const Result result = copy(sourcePath, folder, previousPath);
    SerialQueue::toMain([self, result, done] {
      // The object may be gone by the time this runs; the result is then dropped and `done` is not
      // called.
      if (!self) return;
      if (--self->pending_ == 0) emit self->isImportingChanged();
      // The count and message are up to date before `done` runs.
      self->setMessage(result.message);
      done(result);
    });
  });
}

ScreensaverMediaImport::Result ScreensaverMediaImport::copy(const QString& sourcePath, const QString& folder,
                                                            const QString& previousPath) {
  if (!QFileInfo(sourcePath).isFile())
    return failed(QStringLiteral("fichier introuvable : ") + sourcePath, QT_TRANSLATE_NOOP("Lumora", "Le fichier choisi est introuvable."));
  if (!AssetImporter::holdsImageOrVideo(sourcePath))
    return failed(QStringLiteral("ni image ni vidéo : ") + sourcePath,
                  QT_TRANSLATE_NOOP("Lumora", "Ce fichier n'est ni une image ni une vidéo."));
  if (!QDir().mkpath(folder))
    return failed(QStringLiteral("dossier impossible à créer : ") + folder, QT_TRANSLATE_NOOP("Lumora", "La copie du fichier a échoué."));

  // The name comes from the source, so two files both called "x.jpg" from different places replace
  // one another.
  const QString destination = QDir(folder).filePath(QFileInfo(sourcePath).fileName());
  // Chosen from its own place: it already is the screensaver's file.
  if (QFileInfo(sourcePath).canonicalFilePath() != QFileInfo(destination).canonicalFilePath()) {
    QFile source(sourcePath);
    // Created in the destination folder so that the rename stays on one file system. Every early
    // return below lets the destructor delete it.
    QTemporaryFile part(QDir(folder).filePath(QStringLiteral(".import-XXXXXX.part")));
    bool written = source.open(QIODevice::ReadOnly) && part.open();
    while (written && !source.atEnd()) {
      // Reads at most 1 MiB (1 << 20 bytes) at a time, so a long video is never held whole in
      // memory.
      const QByteArray chunk = source.read(1 << 20);
      // An empty chunk before the end means the read failed; it must end the loop, which would
      // otherwise never reach the end.
      written = !chunk.isEmpty() && part.write(chunk) == chunk.size();
    }
    // Pushes out buffered bytes, so a write error shows before the rename.
    written = written && part.flush();
    if (!written) return failed(part.errorString(), QT_TRANSLATE_NOOP("Lumora", "La copie du fichier a échoué."));
    // rename() replaces a file of that name in one step; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(destination).constData()) != 0)
      return failed(QStringLiteral("remplacement impossible : ") + destination,
                    QT_TRANSLATE_NOOP("Lumora", "La copie du fichier a échoué."));
    // The temporary name no longer exists after the rename, so there is nothing left to delete.
    part.setAutoRemove(false);
  }

  if (!previousPath.isEmpty() && liesIn(previousPath, folder) &&
      QFileInfo(previousPath).canonicalFilePath() != QFileInfo(destination).canonicalFilePath())
    QFile::remove(previousPath);
  return {QFileInfo(destination).absoluteFilePath(), {}};
}

void ScreensaverMediaImport::setMessage(const QString& message) {
  if (message == message_) return;
  message_ = message;
  emit messageChanged();
}

}  // namespace lumora

#include "moc_ScreensaverMediaImport.cpp"
