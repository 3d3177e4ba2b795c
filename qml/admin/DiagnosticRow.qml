import QtQuick
import QtQuick.Layouts
import Lumora

// One status line of the health dashboard: what is measured on the left, its
// reading on the right in the colour of its state.
Item {
    id: row
    property string icon
    property string title
    property string value
    property color statusColor: "white"

    Layout.fillWidth: true
    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight + 12

    RowLayout {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        SystemSymbol {
            name: row.icon
            size: 18
            color: "grey"
            Layout.preferredWidth: 30
        }
        Text {
            text: row.title
            color: "white"
            font.pixelSize: AdminTypography.label
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            objectName: "diagnosticValue"
            text: row.value
            color: row.statusColor
            font.pixelSize: AdminTypography.label
            font.bold: true
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Qt.rgba(1, 1, 1, 0.05)
    }
}
