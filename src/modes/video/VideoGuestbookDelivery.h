#pragma once

#include "cloud/CloudSyncManager.h"
#include "settings/AppSettings.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace lumora {

// What becomes of a guestbook take once its clip and its sound are joined:
// the event's turn, mirror and zoom, a copy under the guest's name in the
// event's "4_Videos_Guestbook" folder, the upload queue and the capture
// report. It holds no screen, so a message whose take has ended is stored
// even when the guest has already left the screen. Every step falls back to
// the best file it has: the recording instead of the export, the temporary
// file instead of the stored copy.
class VideoGuestbookDelivery {
 public:
  struct Services {
    AppSettings& settings;
    CloudSyncManager& cloudSync;
    // Reports one guestbook message for the event's folder name.
    std::function<void(const QString& eventName)> reportGuestbookCapture;
    // The user's Pictures folder; empty when there is none.
    QString picturesFolder;
  };

  // A long name would otherwise push the file names past the file system's limit.
  static constexpr int maximumStemLength = 64;
  // The prefix of the turned export in the temporary folder.
  static inline const QString exportPrefix = QStringLiteral("guestbook_export_");

  // The name as it goes into file names: trimmed, spaces as "_", nothing
  // outside a-z, A-Z, 0-9 and "_", at most 64 characters.
  static QString nameStem(const QString& guestName);
  // "_" and the stem, or empty for a name with no stem.
  static QString nameSuffix(const QString& guestName);
  // The stored file's name: "guestbook", the suffix, ".mp4".
  static QString finalFileName(const QString& guestName);
  // The take's name in the temporary folder: "guestbook", the suffix, "_",
  // the first six characters of `uuid`, ".mp4".
  static QString recordingFileName(const QString& guestName, const QUuid& uuid);

  // Turns, stores, queues and reports the joined take at `url`, with the
  // active event's settings of this moment; `done` gets the file that was
  // queued, on the main thread.
  static void processAndSaveVideo(const Services& services, const QString& url, const QString& guestName,
                                  std::function<void(const QString& stored)> done);
  // Exports `inputURL` turned, mirrored and zoomed, with its sound, on the
  // video export queue; `completion` gets the exported file, or empty on any
  // failure, on the main thread.
  static void applyVideoTransformations(const QString& inputURL, bool isPortrait, bool isInverted, bool isMirrored,
                                        double zoom, std::function<void(const QString& exported)> completion);
  // Copies `url` into the guestbook folder of the event folder `eventFolderName`
  // under `picturesFolder`, as `forcedFileName` or the input's own name, with
  // "_2", "_3" ... before the extension on a clash. The copy's path, or `url`
  // when it could not be stored.
  static QString saveVideoLocally(const QString& url, const std::optional<QString>& forcedFileName,
                                  const QString& picturesFolder, const QString& eventFolderName);
};

}  // namespace lumora
