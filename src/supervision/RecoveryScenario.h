#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

// The camera recovery scenarios, in declaration order. Remote commands and the
// home screen name them by case name; the raw values are fixed French texts.
enum class RecoveryScenario { blackLivePreview, cameraStuck, rebootAPN, bugLivePreview };

// Every case, in declaration order.
QList<RecoveryScenario> allRecoveryScenarios();
QString caseName(RecoveryScenario scenario);
QString rawValue(RecoveryScenario scenario);
// The localized name shown on buttons and sent in reports.
QString displayName(RecoveryScenario scenario);
// Power-cycles the camera rather than only restarting its live view.
bool isFullRebootRequired(RecoveryScenario scenario);
std::optional<RecoveryScenario> recoveryScenarioFromCaseName(const QString& name);

}  // namespace lumora
