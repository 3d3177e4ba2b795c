import QtQuick
import Lumora

// A square button showing only a symbol, on a faint fill of its colour.
AdminPressableButtonStyle {
    id: button
    property string symbol
    property color color: AdminColor.primary
    property real size: 44

    implicitWidth: size
    implicitHeight: size
    contentItem: Rectangle {
        radius: 8
        color: Qt.rgba(button.color.r, button.color.g, button.color.b, button.hovered ? 0.21 : 0.15)
        SystemSymbol {
            anchors.centerIn: parent
            name: button.symbol
            size: button.size * 0.5
            color: button.color
        }
    }
}
