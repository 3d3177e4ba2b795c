/*
 * Shows the stored monitoring configuration and writes each edit straight back to the settings.
 * The setters only store; the settings' change signal then leads to configStored, which compares
 * the new values with the last ones seen and starts or stops the heartbeat, so an edit made
 * elsewhere takes the same path. That comparison needs open() to have run first, since the copy it
 * uses exists only until close(). Both calls also raise a visit counter, by which late test
 * answers and timers find out that their visit is over.
 */
#include "admin/AdminMonitoringSettingsModel.h"

#include "settings/AppSettings.h"
#include "supervision/MonitoringManager.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace lumora {

namespace {

// Maps the field names used by the screen to the members they stand for. config() and setSwitch()
// both walk this table, so one new row makes a boolean readable and writable by name.
constexpr std::pair<const char*, bool MonitoringConfig::*> switches[] = {
    {"isEnabled", &MonitoringConfig::isEnabled},
    {"alertOnCrash", &MonitoringConfig::alertOnCrash},
    {"alertOnCameraDisconnect", &MonitoringConfig::alertOnCameraDisconnect},
    {"alertOnRecovery", &MonitoringConfig::alertOnRecovery},
    {"notifyOnPhoto", &MonitoringConfig::notifyOnPhoto},
    {"notifyOnGif", &MonitoringConfig::notifyOnGif},
    {"notifyOnBoomerang", &MonitoringConfig::notifyOnBoomerang},
    {"notifyOnVideo", &MonitoringConfig::notifyOnVideo},
    {"notifyOnGuestbook", &MonitoringConfig::notifyOnGuestbook},
    {"heartbeatEnabled", &MonitoringConfig::heartbeatEnabled},
};

// Keeps unrelated edits from disturbing the heartbeat: flipping notifyOnPhoto leaves these three
// fields equal, while going from 5 to 10 minutes counts as a difference.
bool heartbeatSettingsDiffer(const MonitoringConfig& a, const MonitoringConfig& b) {
  return a.isEnabled != b.isEnabled || a.heartbeatEnabled != b.heartbeatEnabled ||
         a.heartbeatIntervalMinutes != b.heartbeatIntervalMinutes;
}

}  // namespace

AdminMonitoringSettingsModel::AdminMonitoringSettingsModel(AppSettings& settings, MonitoringManager& monitoring,
                                                           Scheduler& scheduler, QObject* parent)
    : QObject(parent), settings_(settings), monitoring_(monitoring), scheduler_(scheduler) {
  connect(&settings_, &AppSettings::monitoringConfigChanged, this, &AdminMonitoringSettingsModel::configStored);
}

QVariantMap AdminMonitoringSettingsModel::config() const {
  const MonitoringConfig& config = settings_.monitoringConfig();
  QVariantMap map;
  for (const auto& [name, field] : switches) map.insert(QString::fromLatin1(name), config.*field);
  map.insert(QStringLiteral("ntfyServerURL"), config.ntfyServerURL);
  map.insert(QStringLiteral("ntfyTopic"), config.ntfyTopic);
  map.insert(QStringLiteral("heartbeatIntervalMinutes"), config.heartbeatIntervalMinutes);
  return map;
}

bool AdminMonitoringSettingsModel::canSendTest() const { return !settings_.monitoringConfig().ntfyServerURL.isEmpty(); }

void AdminMonitoringSettingsModel::open() {
  ++visit_;
  // The copy is the baseline for configStored. Opening the section therefore neither starts nor
  // stops the heartbeat; only a later change does.
  shownConfig_ = settings_.monitoringConfig();
  testSent_ = false;
  testFailure_.clear();
  emit testChanged();
  emit configChanged();
}

void AdminMonitoringSettingsModel::close() {
  // Makes a test answer or mark timer still pending from this visit stale, even if the section is
  // never opened again.
  ++visit_;
  shownConfig_.reset();
}

void AdminMonitoringSettingsModel::setSwitch(const QString& field, bool on) {
  const auto found = std::find_if(std::begin(switches), std::end(switches),
                                  [&](const auto& entry) { return field == QLatin1String(entry.first); });
  if (found == std::end(switches)) return;
  // The edit is made on a copy and the whole configuration is stored, so the other fields keep
  // their current values.
  MonitoringConfig config = settings_.monitoringConfig();
  config.*(found->second) = on;
  settings_.setMonitoringConfig(config);
}

void AdminMonitoringSettingsModel::setHeartbeatInterval(int minutes) {
  MonitoringConfig config = settings_.monitoringConfig();
  // Out-of-range input is pulled to the nearest limit: 0 becomes 1 and 45 becomes 30.
  config.heartbeatIntervalMinutes = std::clamp(minutes, minInterval, maxInterval);
  settings_.setMonitoringConfig(config);
}

void AdminMonitoringSettingsModel::configStored() {
  if (shownConfig_) {
    const MonitoringConfig now = settings_.monitoringConfig();
    // This must come before the baseline moves on, or the two sides would always be equal and the
    // heartbeat would never follow a change.
    const bool restart = heartbeatSettingsDiffer(*shownConfig_, now);
    shownConfig_ = now;
    if (restart) {
      // The manager starts nothing unless monitoring and the heartbeat are both on.
      if (now.isEnabled && now.heartbeatEnabled)
        monitoring_.startHeartbeat();
      else
        monitoring_.stopHeartbeat();
    }
  }
  emit configChanged();
}

void AdminMonitoringSettingsModel::sendTest() {
  if (!canSendTest()) return;
  testFailure_.clear();
  emit testChanged();
  // The answer may arrive after the model is gone; the QPointer is then null and the callback
  // returns without touching it. The visit number is copied now so that the answer can be matched
  // to the visit that asked.
  QPointer<AdminMonitoringSettingsModel> self(this);
  const quint64 visit = visit_;
  monitoring_.sendTestNotification([self, visit](const std::optional<MonitoringManager::ServerAnswer>& answer) {
    if (!self) return;
    if (!answer) {
      self->testAnswered(visit, false, QCoreApplication::translate("Lumora", "Aucun serveur valide configuré"));
      return;
    }
    // Success takes both an empty error and a 2xx status. A 404 without error text is shown as
    // "HTTP 404", while an error text, when there is one, is shown in place of the status.
    const bool success = answer->error.isEmpty() && answer->status >= 200 && answer->status < 300;
    QString failure = answer->error;
    if (failure.isEmpty() && !success) failure = QStringLiteral("HTTP %1").arg(answer->status);
    self->testAnswered(visit, success, failure);
  });
}

void AdminMonitoringSettingsModel::testAnswered(quint64 visit, bool success, const QString& failure) {
  // An answer for an earlier visit of the section has no screen left to show on.
  if (visit != visit_) return;
  if (!success) {
    testSent_ = false;
    testFailure_ = QCoreApplication::translate("Lumora", "❌ Échec de l'envoi : %1").arg(failure);
    emit testChanged();
    return;
  }
  testSent_ = true;
  testFailure_.clear();
  emit testChanged();
  QPointer<AdminMonitoringSettingsModel> self(this);
  // The mark clears itself after three seconds, unless the model is gone, the visit has changed or
  // a failed test has already removed it.
  scheduler_.after(testMarkDuration, [self, visit] {
    if (!self || visit != self->visit_ || !self->testSent_) return;
    self->testSent_ = false;
    emit self->testChanged();
  });
}

}  // namespace lumora

#include "moc_AdminMonitoringSettingsModel.cpp"
