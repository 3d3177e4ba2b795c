#include "home/SymbolGlyphs.h"

#include <QHash>

namespace lumora {

QString symbolGlyph(const QString& symbolName) {
  static const QHash<QString, QString> glyphs{
      {QStringLiteral("camera.fill"), QStringLiteral("photo_camera")},
      {QStringLiteral("film.fill"), QStringLiteral("movie")},
      {QStringLiteral("arrow.2.squarepath"), QStringLiteral("sync")},
      {QStringLiteral("video.fill"), QStringLiteral("videocam")},
      {QStringLiteral("envelope.fill"), QStringLiteral("mail")},
      {QStringLiteral("envelope.open.fill"), QStringLiteral("drafts")},
      {QStringLiteral("photo.on.rectangle.fill"), QStringLiteral("photo_library")},
      {QStringLiteral("gearshape.fill"), QStringLiteral("settings")},
      {QStringLiteral("lock.fill"), QStringLiteral("lock")},
      {QStringLiteral("lock.shield.fill"), QStringLiteral("security")},
      {QStringLiteral("key.fill"), QStringLiteral("vpn_key")},
      {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("autorenew")},
      {QStringLiteral("eye.fill"), QStringLiteral("visibility")},
      {QStringLiteral("play.display"), QStringLiteral("live_tv")},
      {QStringLiteral("eye.trianglebadge.exclamationmark"), QStringLiteral("report")},
      {QStringLiteral("power"), QStringLiteral("power_settings_new")},
      {QStringLiteral("bell.badge.fill"), QStringLiteral("notifications_active")},
  };
  return glyphs.value(symbolName, QStringLiteral("apps"));
}

}  // namespace lumora
