import QtQuick
import Lumora

// A square button showing only a symbol, on a faint fill of its colour.
AdminPressableButtonStyle {
    id: button
    property string symbol
    property color color: AdminColor.primary
    // At least a fingertip on this window.
    property real size: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    implicitWidth: size
    implicitHeight: size
    background: AdminHoverHighlight {
        hovering: button.hovered
        cornerRadius: 8
    }
    contentItem: Rectangle {
        radius: 8
        color: Qt.rgba(button.color.r, button.color.g, button.color.b, 0.15)
        SystemSymbol {
            anchors.centerIn: parent
            name: button.symbol
            size: button.size * 0.5
            color: button.color
        }
    }
}
