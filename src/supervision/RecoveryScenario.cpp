/*
 * Describes the camera recovery scenarios from one constant table, indexed by enum value through
 * rowOf. Each scenario has a case name for lookups, a fixed French raw value, a label to be
 * localized, and a flag telling whether it needs a full reboot.
 */
#include "supervision/RecoveryScenario.h"

#include "core/Localization.h"

#include <array>

namespace lumora {

namespace {

struct ScenarioRow {
  RecoveryScenario scenario;
  const char* caseName;
  const char* rawValue;
  const char* displayName;
  bool fullReboot;
};

// Rows must follow the enum's order, as rowOf uses the value as an unchecked index: rebootAPN is 2
// and reads the third row.
constexpr std::array<ScenarioRow, 4> scenarios{{
    {RecoveryScenario::blackLivePreview, "blackLivePreview", "Écran LivePreview noir",
     QT_TRANSLATE_NOOP("Lumora", "Écran noir : redémarrer l'appareil photo"), true},
    {RecoveryScenario::cameraStuck, "cameraStuck", "L'appareil ne prend plus de photo",
     QT_TRANSLATE_NOOP("Lumora", "Aucune photo : redémarrer l'appareil photo"), true},
    {RecoveryScenario::rebootAPN, "rebootAPN", "Reboot complet de l'appareil",
     QT_TRANSLATE_NOOP("Lumora", "Éteindre et rallumer l'appareil photo"), true},
    {RecoveryScenario::bugLivePreview, "bugLivePreview", "Bug d'affichage LivePreview",
     QT_TRANSLATE_NOOP("Lumora", "Bug d'affichage LivePreview"), false},
}};

const ScenarioRow& rowOf(RecoveryScenario scenario) {
  return scenarios[static_cast<std::size_t>(scenario)];
}

}  // namespace

QList<RecoveryScenario> allRecoveryScenarios() {
  QList<RecoveryScenario> all;
  for (const ScenarioRow& row : scenarios) all.append(row.scenario);
  return all;
}

QString caseName(RecoveryScenario scenario) {
  return QString::fromLatin1(rowOf(scenario).caseName);
}

QString rawValue(RecoveryScenario scenario) {
  // Raw values hold accented letters, unlike the case names; reading their UTF-8 bytes as Latin-1
  // would split each accent into two characters.
  return QString::fromUtf8(rowOf(scenario).rawValue);
}

QString displayName(RecoveryScenario scenario) {
  return localized(rowOf(scenario).displayName);
}

bool isFullRebootRequired(RecoveryScenario scenario) {
  return rowOf(scenario).fullReboot;
}

// Matches case names only, with exact case; a raw value or label gives none.
std::optional<RecoveryScenario> recoveryScenarioFromCaseName(const QString& name) {
  for (const ScenarioRow& row : scenarios) {
    if (name == QLatin1String(row.caseName)) return row.scenario;
  }
  return std::nullopt;
}

}  // namespace lumora
