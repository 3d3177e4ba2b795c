import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The page set-up of one printer and paper format: a paper from the queue's
// own list, the orientation and the margins. Confirming prints a calibration
// page with that set-up, which later silent prints then reuse.
AdminSheet {
    id: sheet
    objectName: "pageSetupSheet"
    property string paper: ""
    property bool landscape: false
    preferredWidth: 520
    visible: PrinterSettings.pageSetupShown

    onAboutToShow: {
        const options = PrinterSettings.paperOptions
        paper = ""
        for (let i = 0; i < options.length; ++i)
            if (options[i].selected) paper = options[i].value
        landscape = PrinterSettings.pageSetupLandscape
        for (const field of [top, bottom, left, right]) field.text = "0"
    }

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            text: qsTranslate("Lumora", "Mise en page")
            color: "white"
            font.pixelSize: AdminTypography.sectionTitle
            font.bold: true
        }
        Text {
            objectName: "pageSetupPrinter"
            text: PrinterSettings.pageSetupPrinter
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.label
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            text: qsTranslate("Lumora", "Papier")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
        }
        // Built for each opening, once the queue's papers are known, so that
        // the list shows the paper that will be used.
        Loader {
            active: sheet.visible
            Layout.fillWidth: true
            sourceComponent: AdminPicker {
                objectName: "paperPicker"
                options: PrinterSettings.paperOptions
                selectedValue: sheet.paper
                placeholder: qsTranslate("Lumora", "Choisir un papier")
                onChosen: value => sheet.paper = value
            }
        }
        RowLayout {
            spacing: 12
            Repeater {
                model: [qsTranslate("Lumora", "Portrait"), qsTranslate("Lumora", "Paysage")]
                delegate: AdminHeaderButton {
                    required property string modelData
                    required property int index
                    objectName: index === 0 ? "orientationPortrait" : "orientationLandscape"
                    symbol: (index === 1) === sheet.landscape ? "checkmark.circle.fill" : "circle"
                    title: modelData
                    tint: AdminColor.primary
                    fillOpacity: (index === 1) === sheet.landscape ? 0.5 : 0.1
                    rowHeight: sheet.touch
                    onClicked: sheet.landscape = index === 1
                }
            }
        }
        Text {
            text: qsTranslate("Lumora", "Marges (mm)")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
        }
        GridLayout {
            columns: 4
            columnSpacing: 10
            Layout.fillWidth: true
            Text { text: qsTranslate("Lumora", "Haut"); color: AdminColor.secondaryText; font.pixelSize: AdminTypography.caption }
            Text { text: qsTranslate("Lumora", "Bas"); color: AdminColor.secondaryText; font.pixelSize: AdminTypography.caption }
            Text { text: qsTranslate("Lumora", "Gauche"); color: AdminColor.secondaryText; font.pixelSize: AdminTypography.caption }
            Text { text: qsTranslate("Lumora", "Droite"); color: AdminColor.secondaryText; font.pixelSize: AdminTypography.caption }
            AdminTextField { id: top; objectName: "pageMarginTop"; inputMethodHints: Qt.ImhFormattedNumbersOnly; Layout.fillWidth: true }
            AdminTextField { id: bottom; objectName: "pageMarginBottom"; inputMethodHints: Qt.ImhFormattedNumbersOnly; Layout.fillWidth: true }
            AdminTextField { id: left; objectName: "pageMarginLeft"; inputMethodHints: Qt.ImhFormattedNumbersOnly; Layout.fillWidth: true }
            AdminTextField { id: right; objectName: "pageMarginRight"; inputMethodHints: Qt.ImhFormattedNumbersOnly; Layout.fillWidth: true }
        }
        Text {
            objectName: "pageSetupMessage"
            visible: text.length > 0
            text: PrinterSettings.pageSetupMessage
            color: AdminColor.warning
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            AdminHeaderButton {
                objectName: "cancelPageSetup"
                symbol: "xmark"
                title: qsTranslate("Lumora", "Annuler")
                rowHeight: sheet.touch
                onClicked: PrinterSettings.cancelPageSetup()
            }
            Item { Layout.fillWidth: true }
            AdminHeaderButton {
                objectName: "confirmPageSetup"
                symbol: "printer.fill"
                title: qsTranslate("Lumora", "Imprimer le test")
                tint: AdminColor.primary
                fillOpacity: 1
                rowHeight: sheet.touch
                onClicked: PrinterSettings.confirmPageSetup(sheet.paper === "" ? -1 : Number(sheet.paper), sheet.landscape,
                                                            [top.text, bottom.text, left.text, right.text])
            }
        }
    }
}
