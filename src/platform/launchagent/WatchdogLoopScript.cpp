#include "platform/launchagent/WatchdogLoopScript.h"

namespace lumora::launchagent {

namespace {

// `sleep` takes decimal seconds; the loop's pauses may be shorter than one.
QString seconds(std::chrono::milliseconds duration) {
  return QString::number(static_cast<double>(duration.count()) / 1000.0, 'f', 3);
}

QString quotedWords(const QStringList& words) {
  QStringList quoted;
  for (const QString& word : words) quoted.append(shellQuoted(word));
  return quoted.join(u' ');
}

}  // namespace

QString shellQuoted(const QString& text) {
  QString escaped = text;
  escaped.replace(u'\'', QStringLiteral("'\\''"));
  return u'\'' + escaped + u'\'';
}

QString watchdogLoopScript(const WatchdogLoopParameters& p) {
  QString script = QStringLiteral(
      "#!/bin/bash\n"
      "# Lumora watchdog: brings the booth back after a crash or a freeze.\n"
      "limit=%1\n"
      "sentinel=%2\n"
      "heartbeat=%3\n"
      "name=%4\n"
      "me=\"$(id -u)\"\n"
      "\n"
      "# The booth gets a session of its own, so that the service manager stopping\n"
      "# this loop leaves it running; its own log lines are not this loop's.\n"
      "launch() {\n"
      "  setsid %5 </dev/null >/dev/null &\n"
      "}\n"
      "\n"
      "while true; do\n"
      "  if [ -e \"$sentinel\" ]; then\n"
      "    rm -f -- \"$sentinel\"\n"
      "    sleep %6\n"
      "  elif ! pgrep -u \"$me\" -x -- \"$name\" >/dev/null; then\n"
      "    # A clean quit may land between the two looks: its marker, now there,\n"
      "    # is taken on the next turn at once, and the booth is left alone.\n"
      "    [ -e \"$sentinel\" ] && continue\n"
      "    echo \"$(date): crash detecte - relance\"\n"
      "    launch\n"
      "    sleep %7\n"
      "  elif [ -e \"$heartbeat\" ]; then\n"
      "    beat=\"$(stat -c %Y -- \"$heartbeat\" 2>/dev/null || echo 0)\"\n"
      "    age=$(( $(date +%s) - beat ))\n"
      "    # A booth younger than the limit may not have written its first heartbeat yet.\n"
      "    newest=\"$(pgrep -n -u \"$me\" -x -- \"$name\")\"\n"
      "    running=\"$(ps -o etimes= -p \"$newest\" 2>/dev/null | tr -d ' ')\"\n"
      "    if [ \"$age\" -gt \"$limit\" ] && [ \"${running:-0}\" -ge \"$limit\" ]; then\n"
      "      echo \"$(date): freeze detecte (${age}s sans heartbeat) - SIGKILL\"\n"
      "      pkill -KILL -u \"$me\" -x -- \"$name\" 2>/dev/null\n"
      "      sleep %8\n"
      "      launch\n"
      "      sleep %7\n"
      "    fi\n"
      "  fi\n"
      "  sleep %9\n"
      "done\n");
  return script.arg(QString::number(p.freezeThreshold.count()), shellQuoted(p.sentinelPath),
                    shellQuoted(p.heartbeatPath), shellQuoted(p.processName), quotedWords(p.launchCommand),
                    seconds(p.stopMarkerPause), seconds(p.afterLaunchPause), seconds(p.afterKillPause),
                    seconds(p.checkPause));
}

}  // namespace lumora::launchagent
