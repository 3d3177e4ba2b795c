#pragma once

#include <QObject>

namespace lumora {

class WatchdogManager;

// The automatic-restart watchdog as the diagnostics show it: three states
// from the manager's flags, install and removal, and the last install error.
class WatchdogAdminCardModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
  Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
  Q_PROPERTY(bool isInstalled READ isInstalled NOTIFY stateChanged)
  Q_PROPERTY(QString installError READ installError NOTIFY errorChanged)
  Q_PROPERTY(bool showError READ showError NOTIFY errorChanged)
  Q_PROPERTY(QString logLine READ logLine CONSTANT)

 public:
  enum class State { notInstalled, inactive, active };

  explicit WatchdogAdminCardModel(WatchdogManager& watchdog, QObject* parent = nullptr);

  State state() const;
  QString statusText() const;
  bool isInstalled() const;
  bool isActive() const { return state() == State::active; }
  QString installError() const { return installError_; }
  bool showError() const { return showError_; }
  QString logLine() const;

  // The card came on screen, or the operator asked: never waits for the
  // service manager.
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void install();
  Q_INVOKABLE void uninstall();
  Q_INVOKABLE void dismissError();

 signals:
  void stateChanged();
  void errorChanged();

 private:
  WatchdogManager& watchdog_;
  QString installError_;
  bool showError_ = false;
};

}  // namespace lumora
