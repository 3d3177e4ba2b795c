/*
 * Carries a joined guestbook clip from the temporary folder to the event's folder and the upload
 * queue. processAndSaveVideo reads the event's settings, the export runs on the video export
 * queue, and its completion returns to the main thread, where the copy, the clean-up, the queueing
 * and the report follow in that order. A failed export or copy yields a usable path instead of
 * ending the chain, so the callback is still reached.
 */
#include "modes/video/VideoGuestbookDelivery.h"

#include "core/Log.h"
#include "core/SerialQueue.h"
#include "modes/video/VideoExportGeometry.h"
#include "modes/video/VideoViewModel.h"
#include "photo/EventFolders.h"
#include "platform/ffmpeg/ClipCropExporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace lumora {

namespace {

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// A decimal number as the log shows it: the shortest digits, "1.0" for one.
QString decimal(double value) {
  QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
  // A whole number such as 2 prints without a point and gets ".0". The test for "n" leaves "nan"
  // and "inf" alone, the one for "e" a number with an exponent.
  if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n')) text += QStringLiteral(".0");
  return text;
}

void logStoreFailure(const QString& reason) {
  logLine(QStringLiteral("❌ Erreur lors de la sauvegarde locale : ") + reason);
}

// The intermediate files of a message once `kept` holds it; the folder would
// otherwise fill with two copies of every message.
void removeIntermediates(const QString& kept, const QStringList& files) {
  // When storing fell back to the export or the recording, that file is the kept one and must
  // survive.
  for (const QString& file : files)
    if (!file.isEmpty() && file != kept) QFile::remove(file);
}

}  // namespace

QString VideoGuestbookDelivery::nameStem(const QString& guestName) {
  static const QRegularExpression outside(QStringLiteral("[^a-zA-Z0-9_]"));
  QString stem = guestName.trimmed();
  // Spaces are turned into underscores before the filter, which would delete them: "Table 7-B"
  // becomes "Table_7B".
  stem.replace(u' ', u'_');
  stem.remove(outside);
  return stem.left(maximumStemLength);
}

QString VideoGuestbookDelivery::nameSuffix(const QString& guestName) {
  const QString stem = nameStem(guestName);
  return stem.isEmpty() ? QString() : u'_' + stem;
}

QString VideoGuestbookDelivery::finalFileName(const QString& guestName) {
  return QStringLiteral("guestbook") + nameSuffix(guestName) + QStringLiteral(".mp4");
}

QString VideoGuestbookDelivery::recordingFileName(const QString& guestName, const QUuid& uuid) {
  // The uuid part keeps takes by the same guest apart in the temporary folder. The stored name has
  // none, and saveVideoLocally numbers it on a clash.
  return QStringLiteral("guestbook") + nameSuffix(guestName) + u'_' + uuidText(uuid).left(6) + QStringLiteral(".mp4");
}

void VideoGuestbookDelivery::processAndSaveVideo(const Services& services, const QString& url, const QString& guestName,
                                                 std::function<void(const QString& stored)> done) {
  const EventConfig& config = services.settings.activeEvent().config;
  const bool portrait = config.isPortrait;
  const bool inverted = config.isCameraInverted;
  const bool mirrored = config.isMirrorEffectEnabled;
  const double zoom = config.liveViewZoom;
  const QString finalName = finalFileName(guestName);
  logLine(QStringLiteral("🔄 Traitement de la vidéo (Portrait: ") + flag(portrait) + QStringLiteral(", Inverted: ") +
          flag(inverted) + QStringLiteral(", Mirror: ") + flag(mirrored) + QStringLiteral(", Zoom: ") + decimal(zoom) +
          QStringLiteral("x)..."));
  // The callback copies services, but its settings and cloudSync members are references, so both
  // objects must outlive the export.
  applyVideoTransformations(url, portrait, inverted, mirrored, zoom, [=](const QString& exported) {
    const QString file = exported.isEmpty() ? url : exported;
    const BoothEvent& event = services.settings.activeEvent();
    const QString stored = saveVideoLocally(file, finalName, services.picturesFolder, event.safeFolderName());
    // Runs after the copy and before queueing, with the stored path as the one to spare.
    removeIntermediates(stored, {url, exported});
    services.cloudSync.addToQueue(stored, event.id, event.safeFolderName(), QString());
    services.reportGuestbookCapture(event.safeFolderName());
    done(stored);
  });
}

void VideoGuestbookDelivery::applyVideoTransformations(const QString& inputURL, bool isPortrait, bool isInverted,
                                                       bool isMirrored, double zoom,
                                                       std::function<void(const QString& exported)> completion) {
  const QString output = QDir::tempPath() + u'/' + exportPrefix + QFileInfo(inputURL).fileName();
  // Clears a leftover of the same name, so that a file at this path comes from this export.
  QFile::remove(output);
  VideoViewModel::exportQueue().async([=] {
    using Kind = media::ClipCropExporter::FailureKind;
    // The geometry callback captures by reference and is valid only while exportClip runs.
    const auto failure = media::ClipCropExporter::exportClip(
        inputURL, [&](QSize size) { return guestbookGeometry(size, zoom, isPortrait, isInverted, isMirrored); }, output,
        media::ClipCropExporter::Sound::kept);
    if (failure)
      logLine((failure->kind == Kind::failed ? QStringLiteral("❌ Erreur de transformation vidéo: ")
                                             : QStringLiteral("❌ Exception de transformation vidéo: ")) +
              failure->detail);
    // An empty path signals the failure, and processAndSaveVideo then stores the recording as it
    // was taken.
    SerialQueue::toMain([=] { completion(failure ? QString() : output); });
  });
}

QString VideoGuestbookDelivery::saveVideoLocally(const QString& url, const std::optional<QString>& forcedFileName,
                                                 const QString& picturesFolder, const QString& eventFolderName) {
  if (picturesFolder.isEmpty()) return url;
  // Checked before the name becomes part of a path, so a refused name creates no folder.
  if (eventFolderName.isEmpty() || EventFolders::couldLeaveEventsFolder(eventFolderName)) {
    logStoreFailure(QStringLiteral("Nom de dossier d'événement refusé : ") + eventFolderName);
    return url;
  }
  const QString folder =
      QDir(picturesFolder).filePath(EventFolders::eventsRoot + eventFolderName + u'/' + EventFolders::videosGuestbook);
  // mkpath also succeeds when the folder is already there.
  if (!QDir().mkpath(folder)) {
    logStoreFailure(QStringLiteral("Impossible de créer le dossier ") + folder);
    return url;
  }
  // QFileInfo only splits the name here: "a.b.mp4" gives the base "a.b" and the suffix "mp4".
  const QFileInfo name(forcedFileName.value_or(QFileInfo(url).fileName()));
  const QString base = name.completeBaseName();
  const QString extension = name.suffix().isEmpty() ? QString() : u'.' + name.suffix();
  QString candidate = QDir(folder).filePath(base + extension);
  // Tries guestbook.mp4, then guestbook_2.mp4, guestbook_3.mp4 and so on. A free name is needed
  // because QFile::copy does not overwrite.
  for (int count = 2; QFileInfo::exists(candidate); ++count)
    candidate = QDir(folder).filePath(base + u'_' + QString::number(count) + extension);

  QFile input(url);
  if (!input.copy(candidate)) {
    logStoreFailure(input.errorString());
    return url;
  }
  logLine(QStringLiteral("📁 Vidéo sauvegardée en local avec succès : ") + candidate);
  return candidate;
}

}  // namespace lumora
