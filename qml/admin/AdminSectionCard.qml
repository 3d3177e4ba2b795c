import QtQuick
import QtQuick.Layouts
import Lumora

// The frame of every block of an admin section: a symbol and a title, an
// optional subtitle under the title, then the caller's controls.
Rectangle {
    id: card
    property string title
    property string symbol
    property string subtitle
    default property alias content: body.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 40
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.05)
    border.color: Qt.rgba(1, 1, 1, 0.10)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 14

        RowLayout {
            spacing: 12
            SystemSymbol {
                id: symbol
                name: card.symbol
                size: 28
                color: AdminColor.primary
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                Text {
                    objectName: "cardTitle"
                    text: card.title
                    color: "white"
                    font.pixelSize: AdminTypography.sectionTitle
                    font.bold: true
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "cardSubtitle"
                    visible: card.subtitle.length > 0
                    text: card.subtitle
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
        ColumnLayout {
            id: body
            spacing: 12
            Layout.fillWidth: true
        }
    }
}
