#pragma once

#include <QString>

namespace lumora {

// The notifications the remote command executor posts, each without payload,
// for the commands that concern the whole application. The root view observes
// them; a live-view restart goes through CameraNotification::liveViewShouldRestart.
namespace RemoteCommandNotification {

inline const QString remoteGoHome = QStringLiteral("remoteGoHome");                    // GO_HOME
inline const QString remoteOpenAdmin = QStringLiteral("remoteOpenAdmin");              // OPEN_ADMIN
inline const QString remoteOpenDiagnostic = QStringLiteral("remoteOpenDiagnostic");    // OPEN_DIAGNOSTIC
inline const QString remoteConnectCamera = QStringLiteral("remoteConnectCamera");      // CONNECT_CAMERA
inline const QString remoteReconnectCamera = QStringLiteral("remoteReconnectCamera");  // RECONNECT_CAMERA
inline const QString remoteTakeTestPhoto = QStringLiteral("remoteTakeTestPhoto");      // TAKE_TEST_PHOTO
// TOGGLE_PAUSE when no pause runs; the admin diagnostics post it too.
inline const QString remoteForcePause = QStringLiteral("remoteForcePause");

}  // namespace RemoteCommandNotification

}  // namespace lumora
