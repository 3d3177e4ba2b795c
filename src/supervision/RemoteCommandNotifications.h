#pragma once

#include <QString>

namespace lumora {

// The notifications the remote command executor posts for the commands that
// concern the whole application. The root view observes the first ones, which
// carry no payload; a live-view restart goes through
// CameraNotification::liveViewShouldRestart.
namespace RemoteCommandNotification {

inline const QString remoteGoHome = QStringLiteral("remoteGoHome");                    // GO_HOME
inline const QString remoteOpenAdmin = QStringLiteral("remoteOpenAdmin");              // OPEN_ADMIN
inline const QString remoteOpenDiagnostic = QStringLiteral("remoteOpenDiagnostic");    // OPEN_DIAGNOSTIC
inline const QString remoteConnectCamera = QStringLiteral("remoteConnectCamera");      // CONNECT_CAMERA
inline const QString remoteReconnectCamera = QStringLiteral("remoteReconnectCamera");  // RECONNECT_CAMERA
inline const QString remoteTakeTestPhoto = QStringLiteral("remoteTakeTestPhoto");      // TAKE_TEST_PHOTO
// TOGGLE_PAUSE when no pause runs; the admin diagnostics post it too.
inline const QString remoteForcePause = QStringLiteral("remoteForcePause");

// The commands the home screen carries out, with their payloads.
// "designIndex": an int, the template the session starts on; absent for none.
inline const QString remoteStartSession = QStringLiteral("remoteStartSession");
// "isLocked": a bool, true to lock.
inline const QString remoteToggleLockscreen = QStringLiteral("remoteToggleLockscreen");
// "scenario": the recovery scenario's case name.
inline const QString remoteRunRecovery = QStringLiteral("remoteRunRecovery");
inline const QString designIndexKey = QStringLiteral("designIndex");
inline const QString isLockedKey = QStringLiteral("isLocked");
inline const QString scenarioKey = QStringLiteral("scenario");

// TAKE_SNAPSHOT; nothing acts on it yet.
inline const QString takeSupervisionSnapshot = QStringLiteral("takeSupervisionSnapshot");

}  // namespace RemoteCommandNotification

}  // namespace lumora
