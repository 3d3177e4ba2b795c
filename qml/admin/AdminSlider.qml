import QtQuick
import QtQuick.Controls
import Lumora

// A slider for a finger: the whole row takes the press, and its handle is a
// fingertip across and down, drawn as a knob on the panel's dark track.
Slider {
    id: slider
    property color tint: AdminColor.primary
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    implicitHeight: touch
    implicitWidth: touch * 4
    leftPadding: touch / 2
    rightPadding: touch / 2

    background: Rectangle {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: 6
        radius: 3
        color: Qt.rgba(1, 1, 1, 0.18)
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 3
            color: slider.tint
        }
    }
    handle: Item {
        objectName: "sliderHandle"
        x: slider.leftPadding + slider.visualPosition * slider.availableWidth - width / 2
        y: (slider.height - height) / 2
        width: slider.touch
        height: slider.touch
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.55
            height: width
            radius: width / 2
            color: slider.pressed ? "#dddddd" : "white"
            border.color: slider.tint
            border.width: 2
        }
    }
}
