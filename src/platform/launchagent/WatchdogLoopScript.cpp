/*
 * Builds the text of a bash watchdog from a template and a set of parameters. Strings go in
 * through shellQuoted, counts as bare digits and pauses through seconds(). In the script, a turn
 * of the loop first looks for the stop marker, then for the process, and last at the heartbeat's
 * age. The variables launched, early, delay and hold_until carry the back-off from one turn to the
 * next: a set hold_until means that this ending has already been counted.
 */
#include "platform/launchagent/WatchdogLoopScript.h"

namespace lumora::launchagent {

namespace {

// `sleep` takes decimal seconds; the loop's pauses may be shorter than one.
QString seconds(std::chrono::milliseconds duration) {
  // Three decimals keep each millisecond: 12000 becomes 12.000 and 250 becomes 0.250.
  // QString::number writes a decimal point whatever the user's locale.
  return QString::number(static_cast<double>(duration.count()) / 1000.0, 'f', 3);
}

// Each word is quoted before the join, so an argument holding a space reaches setsid as one
// argument: the words run and a b become 'run' 'a b'.
QString quotedWords(const QStringList& words) {
  QStringList quoted;
  for (const QString& word : words) quoted.append(shellQuoted(word));
  return quoted.join(u' ');
}

}  // namespace

QString shellQuoted(const QString& text) {
  QString escaped = text;
  // A single-quoted bash word cannot contain a single quote, so each one closes the word, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'. Empty text still gives '', which the
  // script's -n and -z tests see as empty.
  escaped.replace(u'\'', QStringLiteral("'\\''"));
  return u'\'' + escaped + u'\'';
}

// With the default times, the first booth to end within 60 s of its launch comes back at once, the
// second in a row waits 30 s, the third 60 s, the fourth 120 s, and later ones 240 s. A longer run
// or a stop marker breaks the row. After killing a frozen booth that has to wait, the script sets
// hold_until itself, so the next turn, finding no process, does not count the same ending again.
QString watchdogLoopScript(const WatchdogLoopParameters& p) {
  // The places %1 to %16 are matched by number to the arguments of arg() below, so both must
  // change together; %14 is used twice. Sequences such as %s and %Y have no digit after the
  // percent sign and reach date, stat and printf untouched. A freeze needs an existing heartbeat
  // file: without one, a running booth is left alone.
  QString script = QStringLiteral(
      "#!/bin/bash\n"
      "# Lumora watchdog: brings the booth back after a crash or a freeze.\n"
      "limit=%1\n"
      "sentinel=%2\n"
      "heartbeat=%3\n"
      "name=%4\n"
      "marker=%5\n"
      "journal=%6\n"
      "logfile=%7\n"
      "max_log=%8\n"
      "short_run=%9\n"
      "first_back_off=%10\n"
      "max_back_off=%11\n"
      "me=\"$(id -u)\"\n"
      "\n"
      "now_ms() { echo $(( $(date +%s%N) / 1000000 )); }\n"
      "\n"
      "# Each line goes to the output (the journal, under the service) and, when\n"
      "# that is not the journal, to the journal or else to the booth's log file.\n"
      "say() {\n"
      "  local line\n"
      "  line=\"$(date): $*\"\n"
      "  echo \"$line\"\n"
      "  [ -z \"${JOURNAL_STREAM:-}\" ] || return 0\n"
      "  if [ -S \"$journal\" ] && command -v systemd-cat >/dev/null; then\n"
      "    printf '%s\\n' \"$line\" | systemd-cat -t lumora\n"
      "  elif [ -n \"$logfile\" ]; then\n"
      "    mkdir -p -- \"$(dirname -- \"$logfile\")\"\n"
      "    if [ \"$(stat -c %s -- \"$logfile\" 2>/dev/null || echo 0)\" -gt \"$max_log\" ]; then\n"
      "      mv -f -- \"$logfile\" \"$logfile.1\"\n"
      "    fi\n"
      "    printf '%s\\n' \"$line\" >>\"$logfile\"\n"
      "  fi\n"
      "}\n"
      "\n"
      "# The booth gets a session of its own, so that the service manager stopping\n"
      "# this loop leaves it running; it keeps its own log.\n"
      "launched=0\n"
      "launch() {\n"
      "  launched=$(now_ms)\n"
      "  setsid %12 </dev/null >/dev/null &\n"
      "}\n"
      "\n"
      "# After the booth ended: the wait before it starts again, in ms. A booth\n"
      "# this loop started that ends within its first minute, again and again,\n"
      "# waits twice as long each time; one that ran longer, or that the loop did\n"
      "# not start, comes back at once.\n"
      "early=0\n"
      "back_off() {\n"
      "  if [ \"$launched\" -gt 0 ] && [ $(( $(now_ms) - launched )) -lt \"$short_run\" ]; then\n"
      "    early=$(( early + 1 ))\n"
      "  else\n"
      "    early=0\n"
      "  fi\n"
      "  launched=0\n"
      "  delay=0\n"
      "  [ \"$early\" -ge 2 ] || return 0\n"
      "  delay=$first_back_off\n"
      "  for (( i = 2; i < early && delay < max_back_off; i++ )); do delay=$(( delay * 2 )); done\n"
      "  [ \"$delay\" -le \"$max_back_off\" ] || delay=$max_back_off\n"
      "}\n"
      "\n"
      "held() {\n"
      "  echo \"$1 - relance dans $(( (delay + 999) / 1000 ))s ($early fins de suite dans la premiere minute)\"\n"
      "}\n"
      "\n"
      "hold_until=\"\"\n"
      "while true; do\n"
      "  if [ -e \"$sentinel\" ]; then\n"
      "    rm -f -- \"$sentinel\"\n"
      "    hold_until=\"\"\n"
      "    launched=0\n"
      "    sleep %13\n"
      "  elif ! pgrep -u \"$me\" -x -- \"$name\" >/dev/null; then\n"
      "    # A clean quit may land between the two looks: its marker, now there,\n"
      "    # is taken on the next turn at once, and the booth is left alone.\n"
      "    [ -e \"$sentinel\" ] && continue\n"
      "    if [ -z \"$hold_until\" ]; then\n"
      "      back_off\n"
      "      if [ \"$delay\" -gt 0 ]; then\n"
      "        say \"$(held 'crash detecte')\"\n"
      "      else\n"
      "        say \"crash detecte - relance\"\n"
      "      fi\n"
      "      hold_until=$(( $(now_ms) + delay ))\n"
      "    fi\n"
      "    if [ \"$(now_ms)\" -ge \"$hold_until\" ]; then\n"
      "      hold_until=\"\"\n"
      "      launch\n"
      "      sleep %14\n"
      "    fi\n"
      "  else\n"
      "    hold_until=\"\"\n"
      "    if [ -e \"$heartbeat\" ]; then\n"
      "      beat=\"$(stat -c %Y -- \"$heartbeat\" 2>/dev/null || echo 0)\"\n"
      "      age=$(( $(date +%s) - beat ))\n"
      "      # A booth younger than the limit may not have written its first heartbeat yet.\n"
      "      newest=\"$(pgrep -n -u \"$me\" -x -- \"$name\")\"\n"
      "      running=\"$(ps -o etimes= -p \"$newest\" 2>/dev/null | tr -d ' ')\"\n"
      "      if [ \"$age\" -gt \"$limit\" ] && [ \"${running:-0}\" -ge \"$limit\" ]; then\n"
      "        back_off\n"
      "        if [ \"$delay\" -gt 0 ]; then\n"
      "          say \"$(held \"freeze detecte (${age}s sans heartbeat) - SIGKILL\")\"\n"
      "        else\n"
      "          say \"freeze detecte (${age}s sans heartbeat) - SIGKILL\"\n"
      "        fi\n"
      "        # Its next run tells how this one ended.\n"
      "        [ -z \"$marker\" ] || [ ! -e \"$marker\" ] || printf 'freeze\\n' >\"$marker\"\n"
      "        pkill -KILL -u \"$me\" -x -- \"$name\" 2>/dev/null\n"
      "        if [ \"$delay\" -gt 0 ]; then\n"
      "          hold_until=$(( $(now_ms) + delay ))\n"
      "        else\n"
      "          sleep %15\n"
      "          launch\n"
      "          sleep %14\n"
      "        fi\n"
      "      fi\n"
      "    fi\n"
      "  fi\n"
      "  sleep %16\n"
      "done\n");
  // One pass: a path holding "%1" is not taken for a place to fill.
  return script.arg(QString::number(p.freezeThreshold.count()), shellQuoted(p.sentinelPath),
                    shellQuoted(p.heartbeatPath), shellQuoted(p.processName), shellQuoted(p.runMarkerPath),
                    shellQuoted(p.journalSocket), shellQuoted(p.logFilePath), QString::number(p.maxLogBytes),
                    QString::number(p.shortRun.count()), QString::number(p.firstBackOff.count()),
                    QString::number(p.maxBackOff.count()), quotedWords(p.launchCommand), seconds(p.stopMarkerPause),
                    seconds(p.afterLaunchPause), seconds(p.afterKillPause), seconds(p.checkPause));
}

}  // namespace lumora::launchagent
