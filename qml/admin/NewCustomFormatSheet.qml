import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The sheet that defines a custom paper format by a name and its size in millimetres.
AdminSheet {
    id: sheet
    objectName: "newCustomFormatSheet"
    preferredWidth: 440
    visible: PrinterSettings.showNewFormatSheet

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            text: qsTranslate("Lumora", "Nouveau format personnalisé")
            color: "white"
            font.pixelSize: AdminTypography.sectionTitle
            font.bold: true
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            text: qsTranslate("Lumora", "Nom")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
        }
        AdminTextField {
            objectName: "newFormatName"
            text: PrinterSettings.newFormatName
            placeholderText: qsTranslate("Lumora", "ex: Bannière événement")
            Layout.fillWidth: true
            onTextEdited: PrinterSettings.setNewFormatName(text)
        }
        RowLayout {
            spacing: 16
            Layout.fillWidth: true
            ColumnLayout {
                Text {
                    text: qsTranslate("Lumora", "Largeur (mm)")
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                }
                AdminTextField {
                    objectName: "newFormatWidth"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: PrinterSettings.newFormatWidth
                    placeholderText: "100"
                    Layout.preferredWidth: 140
                    onTextEdited: PrinterSettings.setNewFormatWidth(text)
                }
            }
            ColumnLayout {
                Text {
                    text: qsTranslate("Lumora", "Hauteur (mm)")
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                }
                AdminTextField {
                    objectName: "newFormatHeight"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: PrinterSettings.newFormatHeight
                    placeholderText: "150"
                    Layout.preferredWidth: 140
                    onTextEdited: PrinterSettings.setNewFormatHeight(text)
                }
            }
        }
        Text {
            objectName: "newFormatProblem"
            visible: text.length > 0
            text: PrinterSettings.newFormatProblem
            color: AdminColor.warning
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            AdminHeaderButton {
                objectName: "cancelNewFormat"
                symbol: "xmark"
                title: qsTranslate("Lumora", "Annuler")
                rowHeight: sheet.touch
                onClicked: PrinterSettings.cancelNewFormat()
            }
            Item { Layout.fillWidth: true }
            AdminHeaderButton {
                objectName: "createNewFormat"
                symbol: "checkmark"
                title: qsTranslate("Lumora", "Créer")
                tint: AdminColor.primary
                fillOpacity: enabled ? 1 : 0.3
                rowHeight: sheet.touch
                enabled: PrinterSettings.newFormatProblem.length === 0
                onClicked: PrinterSettings.createCustomFormat()
            }
        }
    }
}
