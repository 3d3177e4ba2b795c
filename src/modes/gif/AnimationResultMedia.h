#pragma once

#include "cloud/CloudSyncManager.h"
#include "cloud/MediaSharing.h"
#include "photo/InstagramPublisher.h"
#include "settings/EventConfig.h"

#include <QImage>
#include <QString>

#include <optional>

namespace lumora {

// What the animation modes' result screens do with their saved file.

// The QR code of the file's public link, none while the upload queue has no link for it.
QImage publicLinkQrCode(const MediaSharing& sharing, const QString& localPath);

// Removes the file and has the upload queue forget it, here and in the cloud.
void forgetSavedMedia(CloudSyncManager& cloudSync, const QString& localPath, const QString& eventName);

// The event's publication settings, none when the account or its token is missing.
std::optional<InstagramSettings> instagramSettingsOf(const EventConfig& event);

// The account named in the Instagram popups, "notre page" when none is set.
QString instagramHandleOf(const EventConfig& event);

// "en Story" or "en Reel", as the event publishes.
QString instagramShareTypeTextOf(const EventConfig& event);

}  // namespace lumora
