import QtQuick
import QtQuick.Layouts
import Lumora

// A button of the touch file picker: a symbol and a word on the panel's faint
// fill, lit when it stands for where the picker is.
AdminPressableButtonStyle {
    id: button
    property string symbol
    property string title
    property bool current: false
    property real size: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    implicitHeight: size
    implicitWidth: Math.max(size, row.implicitWidth + size * 0.6)
    contentItem: Rectangle {
        radius: 10
        color: button.current ? AdminColor.primary : Qt.rgba(1, 1, 1, 0.08)
        border.color: button.current ? AdminColor.primary : Qt.rgba(1, 1, 1, 0.2)
        opacity: button.enabled ? 1 : 0.35
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 10
            SystemSymbol {
                visible: button.symbol.length > 0
                name: button.symbol
                size: button.size * 0.45
                color: "white"
            }
            Text {
                visible: button.title.length > 0
                text: button.title
                color: "white"
                font.pixelSize: AdminTypography.label + 2
                elide: Text.ElideRight
                Layout.maximumWidth: button.size * 6
            }
        }
    }
}
