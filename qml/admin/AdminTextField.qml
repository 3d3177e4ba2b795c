import QtQuick
import QtQuick.Controls
import Lumora

// A text field in the panel's look, a fingertip high.
TextField {
    id: field
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    implicitHeight: touch
    implicitWidth: touch * 3
    font.pixelSize: AdminTypography.label
    color: "white"
    placeholderTextColor: AdminColor.secondaryText
    selectionColor: AdminColor.primary
    selectedTextColor: "white"
    leftPadding: 12
    rightPadding: 12
    background: Rectangle {
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.08)
        border.color: field.activeFocus ? AdminColor.primary : Qt.rgba(1, 1, 1, 0.15)
    }
}
