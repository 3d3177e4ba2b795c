/*
 * Small helpers that turn a saved file's path or the event's settings into what a result screen
 * needs: a QR image, a deletion, publication settings and wording. They keep no state, and missing
 * input gives an empty result or a default text instead of an error.
 */
#include "modes/gif/AnimationResultMedia.h"

#include "core/Localization.h"
#include "photo/QRCode.h"

#include <QFile>

namespace lumora {

QImage publicLinkQrCode(const MediaSharing& sharing, const QString& localPath) {
  if (localPath.isEmpty()) return {};
  const QString link = sharing.linkOf(localPath);
  if (link.isEmpty()) return {};
  // A link that cannot be encoded gives the same null image as a missing one, so callers have one
  // case to test.
  return generateQRCode(link).value_or(QImage());
}

void forgetSavedMedia(CloudSyncManager& cloudSync, const QString& localPath, const QString& eventName) {
  if (localPath.isEmpty()) return;
  QFile::remove(localPath);
  cloudSync.deleteMedia(localPath, eventName);
}

std::optional<InstagramSettings> instagramSettingsOf(const EventConfig& event) {
  if (event.instagramAccountID.isEmpty() || event.instagramAccessToken.isEmpty()) return std::nullopt;
  return InstagramSettings{event.instagramAccountID, event.instagramAccessToken, event.instagramShareType,
                           event.instagramOverlayPath};
}

QString instagramHandleOf(const EventConfig& event) {
  return event.instagramAccountHandle.isEmpty() ? Lumora::tr("notre page") : event.instagramAccountHandle;
}

QString instagramShareTypeTextOf(const EventConfig& event) {
  return event.instagramShareType == QLatin1String("story") ? Lumora::tr("en Story") : Lumora::tr("en Reel");
}

}  // namespace lumora
