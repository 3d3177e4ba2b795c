/*
 * Keeps a running tally of unexpected ends in the settings, under three keys: a total, a JSON
 * object of counts by label, and the latest end. `record` reads, raises and rewrites them,
 * `untold` rebuilds them into one value without changing anything, and `clear` starts the tally
 * afresh. The static helpers turn an end or the counts into text.
 */
#include "core/UnexpectedEndLedger.h"

#include "core/Log.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace lumora {

namespace {

// A missing or malformed value gives an empty object, so the first count of a kind starts from
// nothing.
QJsonObject storedObject(const UserDefaults& defaults, const QString& key) {
  return QJsonDocument::fromJson(defaults.data(key)).object();
}

}  // namespace

void UnexpectedEndLedger::record(const UnexpectedEnd& end) {
  logLine(QStringLiteral("🔴 Fin inattendue de Lumora : %1").arg(described(end)));
  QJsonObject kinds = storedObject(defaults_, kindsKey);
  const QString label = kindLabel(end);
  kinds[label] = kinds.value(label).toInteger() + 1;
  defaults_.setValue(countKey, defaults_.integer(countKey) + 1);
  defaults_.setValue(kindsKey, QJsonDocument(kinds).toJson(QJsonDocument::Compact));
  defaults_.setValue(latestKey, QJsonDocument(QJsonObject{{QStringLiteral("kind"), int(end.kind)},
                                                          {QStringLiteral("reason"), end.reason}})
                                    .toJson(QJsonDocument::Compact));
  // Written now, not at the end of the turn: this run may itself end before its event loop gets
  // there.
  defaults_.sync();
}

std::optional<UnexpectedEndLedger::Untold> UnexpectedEndLedger::untold() const {
  const qint64 count = defaults_.integer(countKey);
  // The total alone decides whether there is anything to tell.
  if (count <= 0) return std::nullopt;
  Untold untold;
  untold.count = count;
  const QJsonObject kinds = storedObject(defaults_, kindsKey);
  for (auto kind = kinds.begin(); kind != kinds.end(); ++kind)
    if (kind.value().toInteger() > 0) untold.byKind.append({kind.key(), kind.value().toInteger()});
  // The object yields its keys in order and the sort is stable, so equal counts stay alphabetical:
  // SIGKILL 2, SIGSEGV 5 gives SIGSEGV, then SIGKILL.
  std::stable_sort(untold.byKind.begin(), untold.byKind.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  const QJsonObject latest = storedObject(defaults_, latestKey);
  const int kind = latest.value(QStringLiteral("kind")).toInt(int(UnexpectedEnd::Kind::killed));
  // A stored number outside the enum is never cast; `latest` then keeps its default, `killed`
  // without a reason.
  if (kind >= int(UnexpectedEnd::Kind::fatalSignal) && kind <= int(UnexpectedEnd::Kind::frozen))
    untold.latest = {UnexpectedEnd::Kind(kind), latest.value(QStringLiteral("reason")).toString()};
  return untold;
}

void UnexpectedEndLedger::clear() {
  defaults_.setValue(countKey, 0);
  defaults_.remove(kindsKey);
  defaults_.remove(latestKey);
  defaults_.sync();
}

QString UnexpectedEndLedger::kindLabel(const UnexpectedEnd& end) {
  switch (end.kind) {
    case UnexpectedEnd::Kind::fatalSignal: {
      // "Signal fatal: SIGSEGV": the signal's name.
      const QString name = end.reason.section(QStringLiteral(": "), -1).trimmed();
      // A reason without ": " comes back whole from `section`, so only an empty name falls back to
      // "signal".
      return name.isEmpty() ? QStringLiteral("signal") : name;
    }
    case UnexpectedEnd::Kind::exception:
      return QStringLiteral("exception");
    case UnexpectedEnd::Kind::frozen:
      return QStringLiteral("freeze");
    case UnexpectedEnd::Kind::killed:
      break;
  }
  return QStringLiteral("SIGKILL");
}

QString UnexpectedEndLedger::described(const UnexpectedEnd& end) {
  switch (end.kind) {
    case UnexpectedEnd::Kind::fatalSignal:
    case UnexpectedEnd::Kind::exception:
      return end.reason;
    case UnexpectedEnd::Kind::frozen:
      return QStringLiteral("blocage, relancée par le watchdog");
    case UnexpectedEnd::Kind::killed:
      break;
  }
  return QStringLiteral("arrêt sans fermeture propre (SIGKILL, coupure de courant…)");
}

QString UnexpectedEndLedger::countsText(const QList<std::pair<QString, qint64>>& byKind) {
  QStringList parts;
  for (const auto& [label, count] : byKind) parts.append(QStringLiteral("%1 %2").arg(count).arg(label));
  return parts.join(QStringLiteral(", "));
}

}  // namespace lumora
