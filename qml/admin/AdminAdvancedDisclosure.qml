import QtQuick
import QtQuick.Layouts
import Lumora

// Settings most operators never need, folded away until asked for; folded
// again each time the section is opened.
ColumnLayout {
    id: disclosure
    property string title: qsTranslate("Lumora", "Réglages avancés")
    property bool isExpanded: false
    default property Component content

    Layout.fillWidth: true
    spacing: 8

    AdminPressableButtonStyle {
        objectName: "disclosureHeader"
        Layout.fillWidth: true
        implicitHeight: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
        onClicked: disclosure.isExpanded = !disclosure.isExpanded
        contentItem: RowLayout {
            spacing: 8
            SystemSymbol {
                name: disclosure.isExpanded ? "chevron.down.circle.fill" : "chevron.right.circle.fill"
                size: 24
                color: AdminColor.secondaryText
            }
            Text {
                text: disclosure.title
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.label
                Layout.fillWidth: true
            }
        }
    }
    Rectangle {
        objectName: "disclosurePanel"
        visible: disclosure.isExpanded
        Layout.fillWidth: true
        implicitHeight: body.item ? body.item.implicitHeight + 24 : 0
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.03)
        // Not built at all while folded.
        Loader {
            id: body
            active: disclosure.isExpanded
            sourceComponent: disclosure.content
            x: 12
            y: 12
            width: parent.width - 24
        }
    }
}
