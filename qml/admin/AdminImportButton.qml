import QtQuick
import QtQuick.Controls
import Lumora

// A bordered button that opens a file chooser; it rests while an import of
// its section runs, since a section takes one file at a time.
AdminPressableButtonStyle {
    id: button
    property string title
    property real rowHeight: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    implicitHeight: rowHeight
    implicitWidth: label.implicitWidth + 40
    contentItem: Rectangle {
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.08)
        border.color: Qt.rgba(1, 1, 1, 0.2)
        opacity: button.enabled ? 1 : 0.4
        Text {
            id: label
            anchors.centerIn: parent
            text: button.title
            color: "white"
            font.pixelSize: AdminTypography.label
        }
    }
}
