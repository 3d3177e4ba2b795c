/*
 * Answers questions about the recovery menu's actions from one constant table: their stored names,
 * labels, icons, tints and camera scenarios. The lookups go through rowOf, which uses the enum
 * value as the table index. Actions tied to a scenario take their label, and their need for the
 * power controller, from RecoveryScenario. The menu is built in two passes:
 * availableRecoveryActions keeps what the booth's settings allow, then visibleRecoveryActions
 * drops what the active event hides.
 */
#include "supervision/RecoveryMenuAction.h"

#include "core/Localization.h"
#include "settings/HardwareControllerKeys.h"

#include <array>

namespace lumora {

namespace {

// In the table below a row has either its own displayName or a scenario; displayName() relies on
// this, since without a scenario it passes the pointer on to localized().
struct ActionRow {
  RecoveryMenuAction action;
  const char* rawValue;
  const char* displayName;  // null: the scenario's
  const char* icon;
  const char* tint;
  std::optional<RecoveryScenario> scenario;
};

// Rows must stay in the enum's order, one per enumerator. Raising the size without adding a row
// would leave a zeroed row with null strings.
const std::array<ActionRow, 8> actions{{
    {RecoveryMenuAction::reconnectCamera, "reconnectCamera", QT_TRANSLATE_NOOP("Lumora", "Reconnecter la caméra"),
     "arrow.triangle.2.circlepath", "blue", std::nullopt},
    {RecoveryMenuAction::openMirror, "openMirror", QT_TRANSLATE_NOOP("Lumora", "Ouvrir le miroir"), "eye.fill", "blue",
     std::nullopt},
    {RecoveryMenuAction::restartLiveView, "restartLiveView", QT_TRANSLATE_NOOP("Lumora", "Relancer le Live View"),
     "play.display", "blue", std::nullopt},
    {RecoveryMenuAction::liveViewBug, "liveViewBug", nullptr, "eye.trianglebadge.exclamationmark", "orange",
     RecoveryScenario::bugLivePreview},
    {RecoveryMenuAction::blackLivePreview, "blackLivePreview", nullptr, "power", "red",
     RecoveryScenario::blackLivePreview},
    {RecoveryMenuAction::cameraStuck, "cameraStuck", nullptr, "power", "red", RecoveryScenario::cameraStuck},
    {RecoveryMenuAction::rebootCamera, "rebootCamera", nullptr, "power", "red", RecoveryScenario::rebootAPN},
    {RecoveryMenuAction::alertOrganizer, "alertOrganizer", QT_TRANSLATE_NOOP("Lumora", "Alerter l'organisateur"),
     "bell.badge.fill", "orange", std::nullopt},
}};

// The index is unchecked: blackLivePreview, fifth in the enum, has value 4 and reads row 4.
const ActionRow& rowOf(RecoveryMenuAction action) {
  return actions[static_cast<std::size_t>(action)];
}

}  // namespace

QString rawValue(RecoveryMenuAction action) {
  return QString::fromLatin1(rowOf(action).rawValue);
}

// The match is exact and case-sensitive; an unknown name gives none.
std::optional<RecoveryMenuAction> recoveryMenuActionFromRawValue(const QString& raw) {
  for (const ActionRow& row : actions) {
    if (raw == QLatin1String(row.rawValue)) return row.action;
  }
  return std::nullopt;
}

QString displayName(RecoveryMenuAction action) {
  const ActionRow& row = rowOf(action);
  return row.scenario ? displayName(*row.scenario) : localized(row.displayName);
}

QString icon(RecoveryMenuAction action) {
  return QString::fromLatin1(rowOf(action).icon);
}

QString tint(RecoveryMenuAction action) {
  return QString::fromLatin1(rowOf(action).tint);
}

std::optional<RecoveryScenario> scenario(RecoveryMenuAction action) {
  return rowOf(action).scenario;
}

// True for the three scenarios with a full reboot. liveViewBug has a scenario too, but
// bugLivePreview needs no reboot, so it gives false.
bool requiresArduino(RecoveryMenuAction action) {
  const std::optional<RecoveryScenario> mapped = scenario(action);
  return mapped && isFullRebootRequired(*mapped);
}

bool isAvailable(RecoveryMenuAction action, const QString& photoSource, bool arduinoEnabled, bool monitoringReady) {
  const bool canon = photoSource == QLatin1String("canon");
  // Power actions are settled before the switch, otherwise its default would offer them on every
  // booth.
  if (requiresArduino(action)) return canon && arduinoEnabled;
  switch (action) {
    case RecoveryMenuAction::openMirror:
    case RecoveryMenuAction::liveViewBug:
      return canon;
    case RecoveryMenuAction::alertOrganizer:
      return monitoringReady;
    default:
      return true;
  }
}

QList<RecoveryMenuAction> availableRecoveryActions(const AppSettings& settings, const UserDefaults& defaults) {
  const bool arduinoEnabled = defaults.boolValue(enableArduinoPowerKey);
  const MonitoringConfig& monitoring = settings.monitoringConfig();
  // Enabling monitoring is not enough: with an empty server address alertOrganizer stays out of
  // the menu.
  const bool monitoringReady = monitoring.isEnabled && !monitoring.ntfyServerURL.isEmpty();
  const QString& photoSource = settings.activeEvent().config.photoSource;
  QList<RecoveryMenuAction> available;
  for (const ActionRow& row : actions) {
    if (isAvailable(row.action, photoSource, arduinoEnabled, monitoringReady)) available.append(row.action);
  }
  return available;
}

QList<RecoveryMenuAction> visibleRecoveryActions(const AppSettings& settings, const UserDefaults& defaults) {
  const QSet<QString>& hidden = settings.activeEvent().config.recoveryMenu.hiddenActions;
  QList<RecoveryMenuAction> visible;
  // Hidden actions are compared as raw strings, so a stored name that matches no action has no
  // effect.
  for (RecoveryMenuAction action : availableRecoveryActions(settings, defaults)) {
    if (!hidden.contains(rawValue(action))) visible.append(action);
  }
  return visible;
}

}  // namespace lumora
