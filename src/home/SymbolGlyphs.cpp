/*
 * Turns dotted system symbol names into ligature names through one fixed hash table, so
 * "gearshape.fill" comes out as "settings". The answer depends on the name alone: the table is
 * filled on the first call and not changed after that. A ligature name is plain text until it is
 * drawn in a font that has that ligature; in another font the word itself would appear.
 */
#include "home/SymbolGlyphs.h"

#include <QHash>

namespace lumora {

// The whole name must match, case included; no suffix is stripped and no shorter name is tried.
// "camera" and "camera.fill" are therefore separate entries, giving "camera_alt" and
// "photo_camera", and a new variant of a listed symbol needs a line of its own.
QString symbolGlyph(const QString& symbolName) {
  // A local static is initialised once, even when the first calls come from several threads, and
  // being const it can then be read without a lock. Entries are inserted in order, so if a key
  // were listed twice the later line would win without a compile error.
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
      {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("warning")},
      {QStringLiteral("house.fill"), QStringLiteral("home")},
      {QStringLiteral("chevron.left"), QStringLiteral("chevron_left")},
      {QStringLiteral("chevron.right"), QStringLiteral("chevron_right")},
      {QStringLiteral("chevron.up"), QStringLiteral("expand_less")},
      {QStringLiteral("chevron.down"), QStringLiteral("expand_more")},
      {QStringLiteral("checkmark"), QStringLiteral("check")},
      {QStringLiteral("printer.fill"), QStringLiteral("print")},
      {QStringLiteral("camera.filters"), QStringLiteral("filter_vintage")},
      {QStringLiteral("antenna.radiowaves.left.and.right"), QStringLiteral("sensors")},
      {QStringLiteral("qrcode"), QStringLiteral("qr_code_2")},
      {QStringLiteral("checkmark.seal.fill"), QStringLiteral("verified")},
      {QStringLiteral("trash.fill"), QStringLiteral("delete")},
      {QStringLiteral("camera.badge.ellipsis"), QStringLiteral("add_a_photo")},
      {QStringLiteral("checkmark.circle.fill"), QStringLiteral("check_circle")},
      {QStringLiteral("arrow.triangle.2.circlepath.camera"), QStringLiteral("cameraswitch")},
      {QStringLiteral("xmark.circle.fill"), QStringLiteral("cancel")},
      {QStringLiteral("arrow.up.right"), QStringLiteral("north_east")},
      {QStringLiteral("arrow.up.left"), QStringLiteral("north_west")},
      {QStringLiteral("minus.circle.fill"), QStringLiteral("remove_circle")},
      {QStringLiteral("plus.circle.fill"), QStringLiteral("add_circle")},
      {QStringLiteral("moon.stars.fill"), QStringLiteral("nights_stay")},
      {QStringLiteral("leaf.fill"), QStringLiteral("eco")},
      {QStringLiteral("flame.fill"), QStringLiteral("local_fire_department")},
      {QStringLiteral("clock.fill"), QStringLiteral("schedule")},
      {QStringLiteral("hand.tap.fill"), QStringLiteral("touch_app")},
      {QStringLiteral("person.fill.checkmark"), QStringLiteral("how_to_reg")},
      {QStringLiteral("camera.macro"), QStringLiteral("local_florist")},
      {QStringLiteral("paperplane.fill"), QStringLiteral("send")},
      {QStringLiteral("wifi.slash"), QStringLiteral("wifi_off")},
      {QStringLiteral("camera"), QStringLiteral("camera_alt")},
      {QStringLiteral("play.circle.fill"), QStringLiteral("play_circle_filled")},
      {QStringLiteral("xmark"), QStringLiteral("close")},
      {QStringLiteral("stop.fill"), QStringLiteral("stop")},
      {QStringLiteral("heart.circle.fill"), QStringLiteral("favorite")},
      {QStringLiteral("arrow.right.circle.fill"), QStringLiteral("arrow_circle_right")},
      {QStringLiteral("square.grid.2x2.fill"), QStringLiteral("grid_view")},
  };
  // value() leaves the table as it is on a miss, whereas operator[] on a mutable hash would insert
  // an empty entry. No entry maps to "apps", so that result means the name was not listed; a
  // mistyped name shows up as this glyph, with no log line.
  return glyphs.value(symbolName, QStringLiteral("apps"));
}

}  // namespace lumora
