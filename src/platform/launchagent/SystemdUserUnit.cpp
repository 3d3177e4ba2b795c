#include "platform/launchagent/SystemdUserUnit.h"

#include <QDir>
#include <QStandardPaths>

namespace lumora::launchagent {

namespace {

// Specifiers start with `%`; `$` would be expanded from the environment.
QString unitEscaped(QString text) {
  text.replace(u'%', QStringLiteral("%%"));
  return text;
}

// One argument of an Exec line or one assignment of Environment=: double
// quotes, with C-style escapes for backslash and quote.
QString unitQuoted(const QString& text) {
  QString escaped = unitEscaped(text);
  escaped.replace(u'\\', QStringLiteral("\\\\"));
  escaped.replace(u'"', QStringLiteral("\\\""));
  escaped.replace(u'$', QStringLiteral("$$"));
  return u'"' + escaped + u'"';
}

}  // namespace

QString SystemdUserUnit::text() const {
  QString unit = QStringLiteral("[Unit]\nDescription=%1\n\n[Service]\nType=simple\n").arg(unitEscaped(description));
  unit += QStringLiteral("ExecStart=/bin/bash %1\n").arg(unitQuoted(scriptPath));
  for (const auto& [name, value] : environment) {
    if (value.isEmpty())
      unit += QStringLiteral("UnsetEnvironment=%1\n").arg(unitQuoted(name));
    else
      unit += QStringLiteral("Environment=%1\n").arg(unitQuoted(name + u'=' + value));
  }
  // Only the loop goes with the service: a booth it started keeps running
  // when the loop is restarted.
  unit += QStringLiteral(
              "Restart=always\nRestartSec=5\nKillMode=process\n"
              "StandardOutput=append:%1\nStandardError=append:%1\n\n"
              "[Install]\nWantedBy=default.target\n")
              .arg(unitEscaped(logPath));
  return unit;
}

QString SystemdUserUnit::unitFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/systemd/user");
}

QString SystemdUserUnit::stateFolder() {
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (QDir::isAbsolutePath(state)) return state;
  return QDir::homePath() + QStringLiteral("/.local/state");
}

}  // namespace lumora::launchagent
