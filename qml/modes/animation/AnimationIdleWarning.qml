import QtQuick
import Lumora

// The result's last five seconds: stay, or go home at once.
PhotoIdleWarning {
    id: warning
    property var model
    secondsLeft: model.idleTimeRemaining
    onStay: model.resetIdleTimer()
    onGoHome: {
        model.cancelIdleTimer()
        model.resetAndGoHome()
    }
}
