#pragma once

#include "core/UserDefaults.h"
#include "settings/AppSettings.h"
#include "supervision/RecoveryScenario.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

// The entries of the guests' recovery menu, in declaration order; the raw
// value of each is its case name, as stored in the event's hidden actions.
enum class RecoveryMenuAction {
  reconnectCamera,
  openMirror,
  restartLiveView,
  liveViewBug,
  blackLivePreview,
  cameraStuck,
  rebootCamera,
  alertOrganizer
};

QString rawValue(RecoveryMenuAction action);
std::optional<RecoveryMenuAction> recoveryMenuActionFromRawValue(const QString& raw);
QString displayName(RecoveryMenuAction action);
// A system symbol name.
QString icon(RecoveryMenuAction action);
// "blue", "orange" or "red".
QString tint(RecoveryMenuAction action);
// The camera recovery the action starts, none for the four short actions.
std::optional<RecoveryScenario> scenario(RecoveryMenuAction action);
// Power-cycles the camera through the hardware controller.
bool requiresArduino(RecoveryMenuAction action);

bool isAvailable(RecoveryMenuAction action, const QString& photoSource, bool arduinoEnabled, bool monitoringReady);

// The actions this booth can use now, in declaration order, from the active
// event's camera source, the power-switching controller setting and monitoring.
QList<RecoveryMenuAction> availableRecoveryActions(const AppSettings& settings, const UserDefaults& defaults);
// The available actions less those the event hides.
QList<RecoveryMenuAction> visibleRecoveryActions(const AppSettings& settings, const UserDefaults& defaults);

}  // namespace lumora
