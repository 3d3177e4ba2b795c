#pragma once

#include <QString>

namespace lumora {

// The camera control notifications: names equal their string values, every
// one is posted with no object. Posters may also build a name from its text.
namespace CameraNotification {

// No payload. Close the Canon mirror (live-view mode off) to let the sensor cool.
inline const QString cameraShouldSleep = QStringLiteral("cameraShouldSleep");
// No payload. Reopen the mirror and resume the live-view frames.
inline const QString cameraShouldWake = QStringLiteral("cameraShouldWake");
// No payload. Start a self-repair of the Canon session.
inline const QString cameraShouldReconnect = QStringLiteral("cameraShouldReconnect");
// No payload: observers get no reason. The Canon self-repair gave up.
inline const QString cameraRepairFailed = QStringLiteral("cameraRepairFailed");
// "propID": int, one of 1026 ISO, 1030 shutter speed, 1029 aperture, 262 white
// balance; "value": the SDK code as an unsigned 32-bit number.
inline const QString remoteChangeCameraSetting = QStringLiteral("remoteChangeCameraSetting");
// "image": QImage, one decoded live-view frame; posted on the main thread.
inline const QString canonEvfFrame = QStringLiteral("canonEvfFrame");
// No payload. The root view restarts the live source in use.
inline const QString liveViewShouldRestart = QStringLiteral("liveViewShouldRestart");

inline const QString imageKey = QStringLiteral("image");
inline const QString propIdKey = QStringLiteral("propID");
inline const QString valueKey = QStringLiteral("value");

}  // namespace CameraNotification

}  // namespace lumora
