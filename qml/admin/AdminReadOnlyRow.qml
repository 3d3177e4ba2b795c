import QtQuick
import QtQuick.Layouts
import Lumora

// A value set up elsewhere: shown, copied, never edited here.
ColumnLayout {
    id: row
    property string title
    property string value

    spacing: 6
    Layout.fillWidth: true

    Text {
        text: row.title
        color: "white"
        font.pixelSize: AdminTypography.label
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: line.implicitHeight + 12
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.06)
        RowLayout {
            id: line
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 8
            spacing: 8
            Text {
                objectName: "readOnlyValue"
                text: row.value.length > 0 ? row.value : "—"
                color: AdminColor.secondaryText
                font.family: "monospace"
                font.pixelSize: AdminTypography.label
                elide: Text.ElideMiddle
                Layout.fillWidth: true
            }
            CopyValueButton {
                objectName: "copyButton"
                value: row.value
            }
            SystemSymbol {
                name: "lock.fill"
                size: 16
                color: AdminColor.secondaryText
            }
        }
    }
}
