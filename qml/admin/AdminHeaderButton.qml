import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A window action of the detail pane's header: a symbol and a short text on
// a tinted pill.
AdminPressableButtonStyle {
    id: button
    property string symbol
    property string title
    property string tip
    property color tint: "white"
    property real fillOpacity: 0.12
    property real rowHeight: 44

    implicitHeight: rowHeight
    implicitWidth: row.implicitWidth + 32
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip

    contentItem: Rectangle {
        radius: height / 2
        color: Qt.rgba(button.tint.r, button.tint.g, button.tint.b, button.fillOpacity)
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 8
            SystemSymbol { name: button.symbol; size: 22 }
            Text {
                text: button.title
                color: "white"
                font.pixelSize: AdminTypography.label
                font.bold: true
            }
        }
    }
}
