import QtQuick
import Lumora

// The panel's switch as drawn: a pill in the tint when on, its knob sliding
// to the side it stands for.
Rectangle {
    id: track
    property bool isOn
    property color tint: AdminColor.primary

    implicitWidth: 52
    implicitHeight: 30
    radius: height / 2
    color: isOn ? tint : Qt.rgba(1, 1, 1, 0.18)
    opacity: enabled ? 1 : 0.4
    Rectangle {
        x: track.isOn ? parent.width - width - 2 : 2
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: "white"
        Behavior on x {
            NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }
}
