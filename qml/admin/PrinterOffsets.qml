import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The booth's printer calibration, shared by every event: the DNP cutter's
// seam and a shift of the whole print.
ColumnLayout {
    id: offsets
    property real touch: 44
    spacing: 10
    Layout.fillWidth: true

    ColumnLayout {
        objectName: "cutterCalibration"
        visible: PrinterSettings.brand === "DNP"
        spacing: 6
        Layout.fillWidth: true
        Text {
            text: qsTranslate("Lumora", "Calibration Lame Massicot (5x15)")
            color: "white"
            font.pixelSize: AdminTypography.cardTitle
            font.bold: true
        }
        Text {
            text: qsTranslate("Lumora", "Rapproche ou éloigne les deux bandelettes de la ligne de coupe centrale.")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Text { text: qsTranslate("Lumora", "Éloigner"); color: "white"; font.pixelSize: AdminTypography.caption }
            AdminSlider {
                objectName: "cutOffsetSlider"
                from: -3
                to: 3
                stepSize: 0.1
                value: PrinterSettings.cutOffset
                implicitHeight: offsets.touch
                Layout.fillWidth: true
                onMoved: PrinterSettings.setCutOffset(Math.round(value * 10) / 10)
            }
            Text { text: qsTranslate("Lumora", "Rapprocher"); color: "white"; font.pixelSize: AdminTypography.caption }
        }
        Text {
            text: qsTranslate("Lumora", "Décalage : ") + PrinterSettings.cutOffset.toFixed(1) + " mm"
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Qt.rgba(1, 1, 1, 0.1) }
    }

    Text {
        text: qsTranslate("Lumora", "Calibration Globale X/Y")
        color: "white"
        font.pixelSize: AdminTypography.cardTitle
        font.bold: true
    }
    Text {
        text: qsTranslate("Lumora", "Déplace TOUTE la zone d'impression sur le papier physique.")
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    GridLayout {
        columns: width > 600 ? 2 : 1
        columnSpacing: 24
        Layout.fillWidth: true
        Repeater {
            model: [
                { axis: "X", low: qsTranslate("Lumora", "G"), high: qsTranslate("Lumora", "D"), label: qsTranslate("Lumora", "Axe X : ") },
                { axis: "Y", low: qsTranslate("Lumora", "H"), high: qsTranslate("Lumora", "B"), label: qsTranslate("Lumora", "Axe Y : ") }
            ]
            delegate: ColumnLayout {
                id: column
                required property var modelData
                readonly property real offset: modelData.axis === "X" ? PrinterSettings.offsetX : PrinterSettings.offsetY
                Layout.fillWidth: true
                RowLayout {
                    Layout.fillWidth: true
                    Text { text: column.modelData.low; color: "white"; font.pixelSize: AdminTypography.caption }
                    AdminSlider {
                        objectName: "offset" + column.modelData.axis + "Slider"
                        from: -5
                        to: 5
                        stepSize: 0.1
                        value: column.offset
                        implicitHeight: offsets.touch
                        Layout.fillWidth: true
                        onMoved: {
                            const mm = Math.round(value * 10) / 10
                            if (column.modelData.axis === "X") PrinterSettings.setOffsetX(mm)
                            else PrinterSettings.setOffsetY(mm)
                        }
                    }
                    Text { text: column.modelData.high; color: "white"; font.pixelSize: AdminTypography.caption }
                }
                Text {
                    text: column.modelData.label + column.offset.toFixed(1) + " mm"
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                }
            }
        }
    }
}
