#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace lumora::launchagent {

// A service of the user's own service manager that keeps one bash script
// running: restarted whenever it ends, at most every 5 s, started at login.
struct SystemdUserUnit {
  QString description;
  QString scriptPath;
  // The script's output and errors are appended here.
  QString logPath;
  // Variables the service passes on to what it starts (the display, for a
  // booth); one with an empty value is unset, whatever the service manager has.
  QList<QPair<QString, QString>> environment;

  // The unit file's text.
  QString text() const;

  // ~/.config/systemd/user, or $XDG_CONFIG_HOME/systemd/user.
  static QString unitFolder();
  // ~/.local/state, or $XDG_STATE_HOME: logs that belong to this user alone.
  static QString stateFolder();
};

}  // namespace lumora::launchagent
