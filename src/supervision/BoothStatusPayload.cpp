#include "supervision/BoothStatusPayload.h"

#include <QJsonArray>

namespace lumora {

namespace {

QJsonArray toJson(const QList<DeviceItem>& items) {
  QJsonArray array;
  for (const DeviceItem& item : items) array.append(toJson(item));
  return array;
}

}  // namespace

MonitoringStatus MonitoringStatus::of(const MonitoringConfig& config) {
  return {config.isEnabled,      config.ntfyServerURL,   config.ntfyTopic,         config.alertOnCrash,
          config.alertOnCameraDisconnect, config.alertOnRecovery, config.notifyOnPhoto, config.notifyOnGif,
          config.notifyOnBoomerang, config.notifyOnVideo, config.notifyOnGuestbook, config.heartbeatEnabled,
          config.heartbeatIntervalMinutes};
}

QJsonObject toJson(const DeviceItem& item) {
  return {{QStringLiteral("id"), item.id}, {QStringLiteral("name"), item.name}};
}

QJsonObject toJson(const MonitoringStatus& s) {
  return {{QStringLiteral("enabled"), s.enabled},
          {QStringLiteral("ntfy_url"), s.ntfy_url},
          {QStringLiteral("ntfy_topic"), s.ntfy_topic},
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
  return {{QStringLiteral("cpu_usage"), p.cpu_usage},
          {QStringLiteral("ram_used"), p.ram_used},
          {QStringLiteral("temperature"), p.temperature},
          {QStringLiteral("is_paused"), p.is_paused},
          {QStringLiteral("is_locked"), p.is_locked},
          {QStringLiteral("cloud_online"), p.cloud_online},
          {QStringLiteral("pending_sync"), p.pending_sync},
          {QStringLiteral("last_ping"), p.last_ping},
          {QStringLiteral("public_ip"), p.public_ip},
          {QStringLiteral("session_started_at"), p.session_started_at},
          {QStringLiteral("active_event_name"), p.active_event_name},
          {QStringLiteral("active_event_id"), p.active_event_id},
          {QStringLiteral("active_event_folder"), p.active_event_folder},
          {QStringLiteral("available_events"), toJson(p.available_events)},
          {QStringLiteral("print_count"), p.print_count},
          {QStringLiteral("print_limit"), p.print_limit},
          {QStringLiteral("printer_1"), p.printer_1},
          {QStringLiteral("printer_2"), p.printer_2},
          {QStringLiteral("available_printers"), QJsonArray::fromStringList(p.available_printers)},
          {QStringLiteral("photo_source"), p.photo_source},
          {QStringLiteral("arduino_enabled"), p.arduino_enabled},
          {QStringLiteral("webcams"), toJson(p.webcams)},
          {QStringLiteral("mics"), toJson(p.mics)},
          {QStringLiteral("selected_webcam"), p.selected_webcam},
          {QStringLiteral("selected_mic"), p.selected_mic},
          {QStringLiteral("scheduled_shutdown_enabled"), p.scheduled_shutdown_enabled},
          {QStringLiteral("scheduled_shutdown_time"), p.scheduled_shutdown_time},
          {QStringLiteral("camera_iso"), p.camera_iso},
          {QStringLiteral("camera_shutter"), p.camera_shutter},
          {QStringLiteral("camera_aperture"), p.camera_aperture},
          {QStringLiteral("camera_wb"), p.camera_wb},
          {QStringLiteral("monitoring"), toJson(p.monitoring)}};
}

}  // namespace lumora
