import QtQuick
import QtQuick.Controls
import Lumora

// The admin panel's button: its face shrinks a little while pressed, unless
// the operator asked for less motion. A disabled button neither acts nor reacts.
AbstractButton {
    id: control

    background: null
    padding: 0
    scale: control.pressed && control.enabled && !AdminMotion.reduceMotion ? AdminMotion.pressedScale : 1
    Behavior on scale {
        enabled: !AdminMotion.reduceMotion
        NumberAnimation { duration: AdminMotion.pressFeedbackDuration; easing.type: Easing.OutQuad }
    }
}
