import QtQuick
import QtQuick.Layouts
import Lumora

// A full-width button of a sheet: its title in white on its colour, faded
// and inert while not enabled.
AdminPressableButtonStyle {
    id: button
    property real u: 1
    property string title
    property color color
    property bool isEnabled: true

    Layout.fillWidth: true
    implicitHeight: Math.max(52, 60) * u
    enabled: isEnabled
    text: title
    contentItem: Rectangle {
        radius: 12 * button.u
        color: button.color
        opacity: button.isEnabled ? 1 : 0.35
        Text {
            objectName: button.objectName + "Label"
            anchors.centerIn: parent
            width: parent.width - 24 * button.u
            text: button.title
            color: "white"
            font.pixelSize: 15 * button.u
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
