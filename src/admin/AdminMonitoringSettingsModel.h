#pragma once

#include "core/Scheduler.h"
#include "settings/MonitoringConfig.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace lumora {

class AppSettings;
class MonitoringManager;

// The booth-wide remote monitoring: every switch writes the stored
// configuration at once, and while the section is shown each change of the
// monitoring, heartbeat or interval values (whoever made it) starts or stops
// the heartbeat. The test push confirms only what the server accepted.
class AdminMonitoringSettingsModel : public QObject {
  Q_OBJECT
  // The configuration's fields by name, as stored.
  Q_PROPERTY(QVariantMap config READ config NOTIFY configChanged)
  Q_PROPERTY(bool canSendTest READ canSendTest NOTIFY configChanged)
  Q_PROPERTY(bool testSent READ testSent NOTIFY testChanged)
  Q_PROPERTY(QString testFailure READ testFailure NOTIFY testChanged)

 public:
  static constexpr int minInterval = 1;
  static constexpr int maxInterval = 30;
  static constexpr std::chrono::seconds testMarkDuration{3};

  AdminMonitoringSettingsModel(AppSettings& settings, MonitoringManager& monitoring, Scheduler& scheduler,
                               QObject* parent = nullptr);

  QVariantMap config() const;
  bool canSendTest() const;
  bool testSent() const { return testSent_; }
  QString testFailure() const { return testFailure_; }

  // The section came on screen or left it: only while shown do its change
  // handlers run, and a new visit starts without a test result.
  Q_INVOKABLE void open();
  Q_INVOKABLE void close();

  // One of the configuration's switches, by field name; other names change nothing.
  Q_INVOKABLE void setSwitch(const QString& field, bool on);
  // Kept within 1 to 30 minutes.
  Q_INVOKABLE void setHeartbeatInterval(int minutes);
  Q_INVOKABLE void sendTest();

 signals:
  void configChanged();
  void testChanged();

 private:
  void configStored();
  void testAnswered(quint64 visit, bool success, const QString& failure);

  AppSettings& settings_;
  MonitoringManager& monitoring_;
  Scheduler& scheduler_;
  std::optional<MonitoringConfig> shownConfig_;  // set while the section is shown
  quint64 visit_ = 0;
  bool testSent_ = false;
  QString testFailure_;
};

}  // namespace lumora
