import QtQuick
import Lumora

// A bordered editor button: tinted outline and text, or filled when prominent;
// a fingertip across and down.
Rectangle {
    id: button
    property string text
    property color tint: "grey"
    property bool prominent: false
    property bool checked: false
    property int fontSize: 13
    property bool bold: false
    property string toolTip
    signal clicked()

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    implicitWidth: Math.max(touch, label.implicitWidth + 20)
    implicitHeight: touch
    radius: 6
    opacity: enabled ? 1 : 0.35
    color: prominent || checked ? tint : Qt.rgba(tint.r, tint.g, tint.b, area.pressed ? 0.45 : 0.22)
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.8)
    border.width: prominent ? 0 : 1

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: "white"
        font.pixelSize: button.fontSize
        font.bold: button.bold
        elide: Text.ElideNone
    }
    MouseArea {
        id: area
        // A finger lifted leaves the pointer resting on the button, as if
        // hovering: after a press the help stays away until the pointer leaves.
        property bool pressedSinceEntry: false
        anchors.fill: parent
        hoverEnabled: button.toolTip !== ""
        onPressed: pressedSinceEntry = true
        onExited: pressedSinceEntry = false
        onClicked: button.clicked()
    }
    Rectangle {
        objectName: "toolTip"
        visible: area.containsMouse && !area.pressedSinceEntry && button.toolTip !== ""
        anchors.top: parent.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: tip.implicitWidth + 12
        height: tip.implicitHeight + 6
        radius: 4
        color: "#333"
        z: 10
        Text { id: tip; anchors.centerIn: parent; text: button.toolTip; color: "white"; font.pixelSize: 11 }
    }
}
