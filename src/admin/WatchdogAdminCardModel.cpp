/*
 * Reduces the watchdog manager's two flags to one state with its text, and passes refresh, install
 * and uninstall on to it. The state is not cached: each read asks the manager, and its change
 * signals are relayed as stateChanged. Only the last install error is kept here, with a flag
 * saying whether to show it.
 */
#include "admin/WatchdogAdminCardModel.h"

#include "supervision/WatchdogManager.h"

#include <QCoreApplication>

namespace lumora {

WatchdogAdminCardModel::WatchdogAdminCardModel(WatchdogManager& watchdog, QObject* parent)
    : QObject(parent), watchdog_(watchdog) {
  // Either flag can change the combined state, so both signals lead to stateChanged.
  connect(&watchdog_, &WatchdogManager::isInstalledChanged, this, &WatchdogAdminCardModel::stateChanged);
  connect(&watchdog_, &WatchdogManager::isActiveChanged, this, &WatchdogAdminCardModel::stateChanged);
}

WatchdogAdminCardModel::State WatchdogAdminCardModel::state() const {
  // Active wins whatever the installed flag says.
  if (watchdog_.isActive()) return State::active;
  return watchdog_.isInstalled() ? State::inactive : State::notInstalled;
}

QString WatchdogAdminCardModel::statusText() const {
  switch (state()) {
    case State::active:
      return QCoreApplication::translate("Lumora", "Actif — l'app redémarre automatiquement en cas de crash");
    case State::inactive:
      return QCoreApplication::translate("Lumora", "Installé mais inactif (relancez la session)");
    case State::notInstalled:
      break;
  }
  return QCoreApplication::translate("Lumora", "Non installé — l'app ne redémarre pas en cas de crash");
}

bool WatchdogAdminCardModel::isInstalled() const { return watchdog_.isInstalled(); }

QString WatchdogAdminCardModel::logLine() const {
  return QCoreApplication::translate("Lumora", "Logs : %1").arg(watchdog_.logPath());
}

void WatchdogAdminCardModel::refresh() { watchdog_.refreshInBackground(); }

void WatchdogAdminCardModel::install() {
  // On success the manager's own refresh changes the state once the service runs.
  const std::optional<QString> error = watchdog_.install();
  if (!error) return;
  // Text and flag are both set before the signal, since both properties notify through
  // errorChanged.
  installError_ = *error;
  showError_ = true;
  emit errorChanged();
}

void WatchdogAdminCardModel::uninstall() { watchdog_.uninstall(); }

void WatchdogAdminCardModel::dismissError() {
  // Dismissing twice signals once. Only the flag drops; the text stays in installError_ until the
  // next failed install.
  if (!showError_) return;
  showError_ = false;
  emit errorChanged();
}

}  // namespace lumora

#include "moc_WatchdogAdminCardModel.cpp"
