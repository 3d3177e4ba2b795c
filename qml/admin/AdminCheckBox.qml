import QtQuick
import QtQuick.Controls
import Lumora

// A box to tick, for a finger: the row and its box take the press, the box
// drawn in the panel's tint on the dark cards.
CheckBox {
    id: box
    property color tint: AdminColor.primary
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    implicitHeight: touch
    implicitWidth: Math.max(touch, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 0
    spacing: 12
    font.pixelSize: AdminTypography.label

    indicator: Rectangle {
        x: box.leftPadding
        y: (box.height - height) / 2
        width: Math.round(box.touch * 0.55)
        height: width
        radius: 6
        color: box.checked ? box.tint : Qt.rgba(1, 1, 1, 0.08)
        border.color: box.checked ? box.tint : Qt.rgba(1, 1, 1, 0.35)
        border.width: 2
        SystemSymbol {
            anchors.centerIn: parent
            visible: box.checked
            name: "checkmark"
            size: parent.width * 0.7
            color: "white"
        }
    }
    contentItem: Text {
        leftPadding: box.indicator.width + box.spacing
        text: box.text
        font: box.font
        color: "white"
        verticalAlignment: Text.AlignVCenter
    }
}
