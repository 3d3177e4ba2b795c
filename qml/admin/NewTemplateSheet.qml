import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The paper format of a new template: a standard format or one of the
// event's custom formats.
AdminSheet {
    id: sheet
    objectName: "newTemplateSheet"
    visible: TemplatesSettings.showNewDesignSheet

    component FormatRow: AdminPressableButtonStyle {
        id: formatRow
        property string label
        property bool selected
        implicitHeight: sheet.touch
        Layout.fillWidth: true
        contentItem: Rectangle {
            radius: 8
            color: formatRow.selected ? Qt.rgba(0.04, 0.52, 1, 0.25) : "transparent"
            opacity: formatRow.enabled ? 1 : 0.5
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 10
                spacing: 10
                SystemSymbol {
                    name: formatRow.selected ? "checkmark.circle.fill" : "circle"
                    size: 22
                    color: formatRow.selected ? AdminColor.primary : AdminColor.secondaryText
                }
                Text {
                    text: formatRow.label
                    color: "white"
                    font.pixelSize: AdminTypography.label
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            text: qsTranslate("Lumora", "Format du nouveau modèle")
            color: "white"
            font.pixelSize: AdminTypography.sectionTitle
            font.bold: true
        }
        Flickable {
            objectName: "newTemplateFormats"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(formats.implicitHeight, 320)
            contentHeight: formats.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            pressDelay: AdminMotion.scrollPressDelay
            ScrollIndicator.vertical: ScrollIndicator {}
            ColumnLayout {
                id: formats
                width: parent.width
                spacing: 2
                Repeater {
                    model: TemplatesSettings.standardFormats
                    delegate: FormatRow {
                        required property var modelData
                        required property int index
                        objectName: "standardFormat" + index
                        label: modelData.text
                        selected: modelData.selected
                        onClicked: TemplatesSettings.chooseStandardFormat(index)
                    }
                }
                Text {
                    visible: TemplatesSettings.customFormats.length > 0
                    text: qsTranslate("Lumora", "FORMATS PERSONNALISÉS")
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                    font.bold: true
                    Layout.topMargin: 8
                }
                Repeater {
                    model: TemplatesSettings.customFormats
                    delegate: FormatRow {
                        required property var modelData
                        required property int index
                        objectName: "customFormat" + index
                        label: modelData.problem.length > 0 ? modelData.text + " — " + modelData.problem : modelData.text
                        selected: modelData.selected
                        enabled: modelData.problem.length === 0
                        onClicked: TemplatesSettings.chooseCustomFormat(modelData.id)
                    }
                }
                Text {
                    objectName: "noCustomFormats"
                    visible: TemplatesSettings.customFormats.length === 0
                    text: qsTranslate("Lumora", "Aucun format personnalisé défini -- créez-en un depuis Réglages > Imprimantes > Formats Personnalisés.")
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            AdminHeaderButton {
                objectName: "cancelNewTemplate"
                symbol: "xmark"
                title: qsTranslate("Lumora", "Annuler")
                rowHeight: sheet.touch
                onClicked: TemplatesSettings.cancelNewDesign()
            }
            Item { Layout.fillWidth: true }
            AdminHeaderButton {
                objectName: "createNewTemplate"
                symbol: "checkmark"
                title: qsTranslate("Lumora", "Créer")
                tint: AdminColor.confirm
                fillOpacity: enabled ? 1 : 0.3
                rowHeight: sheet.touch
                enabled: TemplatesSettings.canCreate
                onClicked: TemplatesSettings.createDesign()
            }
        }
    }
}
