/*
 * Builds the JSON object of the booth's status row from the payload struct. The overloads of
 * toJson() nest: the payload's version calls those for lists, devices and monitoring settings, and
 * each of them passes its texts through boundedStatusText(), so the length limit is applied while
 * writing and the structs keep their full texts. MonitoringStatus::of() first copies the
 * monitoring settings into the form the row uses.
 */
#include "supervision/BoothStatusPayload.h"

#include <QJsonArray>

namespace lumora {

namespace {

QJsonArray toJson(const QList<DeviceItem>& items) {
  QJsonArray array;
  // The list overloads in this unnamed namespace hide the header's toJson() from ordinary lookup;
  // this call finds the DeviceItem version because the item's type lives in the same namespace as
  // that function.
  for (const DeviceItem& item : items) array.append(toJson(item));
  return array;
}

QJsonArray toJson(const QStringList& texts) {
  QJsonArray array;
  for (const QString& text : texts) array.append(boundedStatusText(text));
  return array;
}

}  // namespace

// Lengths count UTF-16 units. A text of 255 units passes whole; one of 300 keeps its first 254 and
// gains the ellipsis, 255 in all. If the 254th unit is the first half of a surrogate pair it goes
// too, leaving 254.
QString boundedStatusText(const QString& text) {
  if (text.size() <= statusTextLimit) return text;
  qsizetype kept = statusTextLimit - 1;
  // Never half of a character written as two units.
  if (text.at(kept - 1).isHighSurrogate()) --kept;
  return text.left(kept) + QChar(0x2026);
}

MonitoringStatus MonitoringStatus::of(const MonitoringConfig& config) {
  // Filled by position, so this order must follow the field order of MonitoringStatus. Most
  // neighbours are bools: two of them swapped would still compile and show one switch under the
  // other's name.
  return {config.isEnabled,      config.ntfyServerURL,   config.ntfyTopic,         config.alertOnCrash,
          config.alertOnCameraDisconnect, config.alertOnRecovery, config.notifyOnPhoto, config.notifyOnGif,
          config.notifyOnBoomerang, config.notifyOnVideo, config.notifyOnGuestbook, config.heartbeatEnabled,
          config.heartbeatIntervalMinutes};
}

QJsonObject toJson(const DeviceItem& item) {
  return {{QStringLiteral("id"), boundedStatusText(item.id)}, {QStringLiteral("name"), boundedStatusText(item.name)}};
}

QJsonObject toJson(const MonitoringStatus& s) {
  return {{QStringLiteral("enabled"), s.enabled},
          {QStringLiteral("ntfy_url"), boundedStatusText(s.ntfy_url)},
          {QStringLiteral("ntfy_topic"), boundedStatusText(s.ntfy_topic)},
          {QStringLiteral("alert_crash"), s.alert_crash},
          {QStringLiteral("alert_camera_disconnect"), s.alert_camera_disconnect},
          {QStringLiteral("alert_recovery"), s.alert_recovery},
          {QStringLiteral("notify_photo"), s.notify_photo},
          {QStringLiteral("notify_gif"), s.notify_gif},
          {QStringLiteral("notify_boomerang"), s.notify_boomerang},
          {QStringLiteral("notify_video"), s.notify_video},
          {QStringLiteral("notify_guestbook"), s.notify_guestbook},
          {QStringLiteral("heartbeat_enabled"), s.heartbeat_enabled},
          {QStringLiteral("heartbeat_interval_minutes"), s.heartbeat_interval_minutes}};
}

QJsonObject toJson(const BoothStatusPayload& p) {
  // Each key repeats the name of its field. A new text field has to be wrapped in
  // boundedStatusText() here, since nothing further on shortens it.
  return {{QStringLiteral("cpu_usage"), p.cpu_usage},
          {QStringLiteral("ram_used"), p.ram_used},
          {QStringLiteral("temperature"), p.temperature},
          {QStringLiteral("is_paused"), p.is_paused},
          {QStringLiteral("is_locked"), p.is_locked},
          {QStringLiteral("cloud_online"), p.cloud_online},
          {QStringLiteral("pending_sync"), p.pending_sync},
          {QStringLiteral("last_ping"), p.last_ping},
          {QStringLiteral("public_ip"), boundedStatusText(p.public_ip)},
          {QStringLiteral("session_started_at"), boundedStatusText(p.session_started_at)},
          {QStringLiteral("active_event_name"), boundedStatusText(p.active_event_name)},
          {QStringLiteral("active_event_id"), boundedStatusText(p.active_event_id)},
          {QStringLiteral("active_event_folder"), boundedStatusText(p.active_event_folder)},
          {QStringLiteral("available_events"), toJson(p.available_events)},
          {QStringLiteral("print_count"), p.print_count},
          {QStringLiteral("print_limit"), p.print_limit},
          {QStringLiteral("printer_1"), boundedStatusText(p.printer_1)},
          {QStringLiteral("printer_2"), boundedStatusText(p.printer_2)},
          {QStringLiteral("available_printers"), toJson(p.available_printers)},
          {QStringLiteral("photo_source"), boundedStatusText(p.photo_source)},
          {QStringLiteral("arduino_enabled"), p.arduino_enabled},
          {QStringLiteral("webcams"), toJson(p.webcams)},
          {QStringLiteral("mics"), toJson(p.mics)},
          {QStringLiteral("selected_webcam"), boundedStatusText(p.selected_webcam)},
          {QStringLiteral("selected_mic"), boundedStatusText(p.selected_mic)},
          {QStringLiteral("scheduled_shutdown_enabled"), p.scheduled_shutdown_enabled},
          {QStringLiteral("scheduled_shutdown_time"), boundedStatusText(p.scheduled_shutdown_time)},
          {QStringLiteral("camera_iso"), boundedStatusText(p.camera_iso)},
          {QStringLiteral("camera_shutter"), boundedStatusText(p.camera_shutter)},
          {QStringLiteral("camera_aperture"), boundedStatusText(p.camera_aperture)},
          {QStringLiteral("camera_wb"), boundedStatusText(p.camera_wb)},
          {QStringLiteral("monitoring"), toJson(p.monitoring)}};
}

}  // namespace lumora
