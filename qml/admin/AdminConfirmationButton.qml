import QtQuick
import QtQuick.Layouts
import Lumora

// One answer of a confirmation: its text on a filled pill.
AdminPressableButtonStyle {
    id: button
    property color fill
    property real rowHeight: 44

    Layout.fillWidth: true
    implicitHeight: rowHeight
    implicitWidth: Math.max(rowHeight, label.implicitWidth + 32)
    contentItem: Rectangle {
        radius: 12
        color: button.fill
        Text {
            id: label
            anchors.centerIn: parent
            text: button.text
            color: "white"
            font.pixelSize: AdminTypography.label
            font.bold: true
        }
    }
}
