import QtQuick
import QtQuick.Layouts
import Lumora

// A full-width account action: a symbol, its title in the action's colour,
// and room for what the action shows at the end (a symbol, a spinner).
AdminPressableButtonStyle {
    id: button
    property string symbol
    property color tint: "white"
    default property alias trailing: end.data

    Layout.fillWidth: true
    implicitHeight: Math.max(52, TouchSizes.minimum(Window.width, Window.height))
    background: AdminHoverHighlight {
        hovering: button.hovered
        cornerRadius: 12
    }
    contentItem: Rectangle {
        radius: 12
        color: Qt.rgba(button.tint.r, button.tint.g, button.tint.b, 0.15)
        opacity: button.enabled ? 1 : 0.5
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 12
            SystemSymbol {
                name: button.symbol
                size: 22
                color: button.tint
            }
            Text {
                text: button.text
                color: button.tint
                font.pixelSize: AdminTypography.label
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Item {
                id: end
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
        }
    }
}
