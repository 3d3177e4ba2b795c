import QtQuick
import QtQuick.Layouts
import Lumora

// Settings most events leave alone, behind a header the operator opens.
// Collapsed, its content is not built at all; each new visit of the
// section finds it collapsed again.
ColumnLayout {
    id: disclosure
    property string title: qsTranslate("Lumora", "Réglages avancés")
    // One item; several controls go in a layout of their own.
    default property Component content
    property bool expanded: false

    Layout.fillWidth: true
    spacing: 8

    AdminPressableButtonStyle {
        id: header
        objectName: "disclosureHeader"
        Layout.fillWidth: true
        implicitHeight: Math.max(44, headerRow.implicitHeight)
        onClicked: disclosure.expanded = !disclosure.expanded
        contentItem: Item {
            RowLayout {
                id: headerRow
                anchors.fill: parent
                spacing: 8
                SystemSymbol {
                    name: disclosure.expanded ? "chevron.down.circle.fill" : "chevron.right.circle.fill"
                    size: 22
                    color: AdminColor.secondaryText
                }
                Text {
                    objectName: "disclosureTitle"
                    text: disclosure.title
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.label
                    Layout.fillWidth: true
                }
            }
        }
    }

    Rectangle {
        objectName: "disclosurePanel"
        visible: disclosure.expanded
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 24
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.03)
        Loader {
            id: body
            x: 12
            y: 12
            width: parent.width - 24
            active: disclosure.expanded
            sourceComponent: disclosure.content
        }
    }
}
