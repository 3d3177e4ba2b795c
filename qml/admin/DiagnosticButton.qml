import QtQuick
import QtQuick.Layouts
import Lumora

// A one-tap maintenance tile of the health dashboard. `tapped` is the tile's
// action; a disabled tile does not react. The pressable face is a child: a
// button's own `icon` cannot be redeclared as the tile's symbol name.
Item {
    id: tile
    property string icon
    property string title
    property color color: AdminColor.primary
    signal tapped()

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: Math.max(70, label.implicitHeight + 20)
    opacity: enabled ? 1 : 0.4

    AdminPressableButtonStyle {
        anchors.fill: parent
        onClicked: tile.tapped()

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Qt.rgba(tile.color.r, tile.color.g, tile.color.b, 0.15)
            border.width: 1
            border.color: Qt.rgba(tile.color.r, tile.color.g, tile.color.b, 0.3)
        }
        ColumnLayout {
            id: label
            anchors.centerIn: parent
            width: parent.width - 12
            spacing: 8
            SystemSymbol {
                name: tile.icon
                size: 24
                color: tile.color
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                text: tile.title
                color: "white"
                font.pixelSize: AdminTypography.caption
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }
}
