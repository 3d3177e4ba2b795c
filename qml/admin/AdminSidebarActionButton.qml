import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A footer action of the sidebar: symbol and title on a coloured fill, the
// symbol alone when the sidebar is collapsed.
AdminPressableButtonStyle {
    id: action
    property string symbol
    property string title
    property color color
    property bool collapsed
    property real rowHeight: 44

    Layout.fillWidth: true
    implicitHeight: rowHeight
    ToolTip.visible: collapsed && hovered
    ToolTip.text: title

    contentItem: Rectangle {
        radius: 10
        color: action.color
        border.width: action.collapsed ? 0 : 1
        border.color: Qt.rgba(1, 1, 1, 0.15)
        RowLayout {
            anchors.centerIn: parent
            spacing: 8
            SystemSymbol { name: action.symbol; size: 22 }
            Text {
                visible: !action.collapsed
                text: action.title
                color: "white"
                font.pixelSize: AdminTypography.label
                font.bold: true
            }
        }
    }
}
