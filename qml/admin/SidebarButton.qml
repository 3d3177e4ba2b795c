import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// One tab of the sidebar: its symbol and, when the sidebar is expanded, its
// title; the selected tab stands out in blue.
AdminPressableButtonStyle {
    id: entry
    property string title
    property string symbol
    property int tab
    property bool selected
    property bool collapsed
    property real rowHeight: 44

    Layout.fillWidth: !collapsed
    Layout.preferredWidth: collapsed ? rowHeight : -1
    implicitHeight: rowHeight
    ToolTip.visible: collapsed && hovered
    ToolTip.text: title

    contentItem: Rectangle {
        radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: entry.selected ? AdminColor.primary : "transparent" }
            GradientStop { position: 1; color: entry.selected ? Qt.rgba(0.04, 0.52, 1, 0.8) : "transparent" }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: entry.collapsed ? 0 : 12
            spacing: 10
            SystemSymbol {
                name: entry.symbol
                size: 24
                color: entry.selected ? "white" : Qt.rgba(1, 1, 1, 0.6)
                Layout.fillWidth: entry.collapsed
            }
            Text {
                visible: !entry.collapsed
                text: entry.title
                color: entry.selected ? "white" : Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: AdminTypography.label
                // A long title takes a second line in a narrow sidebar.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
