#pragma once

#include "settings/MonitoringConfig.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

// An event, a webcam or a microphone as the dashboard lists it.
struct DeviceItem {
  QString id;
  QString name;

  bool operator==(const DeviceItem&) const = default;
};

// The monitoring settings as the dashboard shows them.
struct MonitoringStatus {
  bool enabled = false;
  QString ntfy_url;
  QString ntfy_topic;
  bool alert_crash = false;
  bool alert_camera_disconnect = false;
  bool alert_recovery = false;
  bool notify_photo = false;
  bool notify_gif = false;
  bool notify_boomerang = false;
  bool notify_video = false;
  bool notify_guestbook = false;
  bool heartbeat_enabled = false;
  qint64 heartbeat_interval_minutes = 0;

  static MonitoringStatus of(const MonitoringConfig& config);
  bool operator==(const MonitoringStatus&) const = default;
};

// The booth's live state in its status row; every key is always written.
struct BoothStatusPayload {
  double cpu_usage = 0;
  double ram_used = 0;
  double temperature = 0;
  bool is_paused = false;
  bool is_locked = false;
  bool cloud_online = false;
  qint64 pending_sync = 0;  // the active event's files that have a public link
  double last_ping = 0;     // seconds since 1970, with the fraction
  QString public_ip;
  QString session_started_at;
  QString active_event_name;
  QString active_event_id;
  QString active_event_folder;
  QList<DeviceItem> available_events;
  qint64 print_count = 0;
  qint64 print_limit = 0;
  QString printer_1;
  QString printer_2;
  QStringList available_printers;
  QString photo_source;
  bool arduino_enabled = false;
  QList<DeviceItem> webcams;
  QList<DeviceItem> mics;
  QString selected_webcam;
  QString selected_mic;
  bool scheduled_shutdown_enabled = false;
  QString scheduled_shutdown_time;  // "HH:mm", local time
  QString camera_iso;
  QString camera_shutter;
  QString camera_aperture;
  QString camera_wb;
  MonitoringStatus monitoring;

  bool operator==(const BoothStatusPayload&) const = default;
};

// The longest text the status row carries: the row is written every 5 s, and
// one long name (an event's, a printer's) must not make each of them long.
constexpr qsizetype statusTextLimit = 255;
// `text` cut to statusTextLimit characters, the last one then "…".
QString boundedStatusText(const QString& text);

// Every text in the JSON is bounded.
QJsonObject toJson(const DeviceItem& item);
QJsonObject toJson(const MonitoringStatus& status);
QJsonObject toJson(const BoothStatusPayload& payload);

}  // namespace lumora
