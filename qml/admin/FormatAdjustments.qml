import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The content scale and the four outer margins of one paper format.
ColumnLayout {
    id: block
    property var entry: ({})
    property bool showTitle: true
    property real touch: 44
    spacing: 6
    Layout.fillWidth: true

    Text {
        visible: block.showTitle
        text: block.entry.title || ""
        color: "white"
        font.pixelSize: AdminTypography.cardTitle
        font.bold: true
    }
    Text {
        objectName: "scaleLabel:" + (block.entry.key || "")
        text: qsTranslate("Lumora", "Échelle du contenu : ") + (block.entry.scalePercent || 0) + "%"
        color: "white"
        font.pixelSize: AdminTypography.label
    }
    AdminSlider {
        objectName: "scaleSlider:" + (block.entry.key || "")
        from: 0.8
        to: 1.0
        stepSize: 0.01
        value: block.entry.scale || 1
        implicitHeight: block.touch
        Layout.fillWidth: true
        onMoved: PrinterSettings.setScale(block.entry.key, value)
    }
    Text {
        text: qsTranslate("Lumora", "Marges Extérieures (mm)")
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
    }
    GridLayout {
        columns: 4
        columnSpacing: 10
        Layout.fillWidth: true
        Repeater {
            model: [qsTranslate("Lumora", "Haut"), qsTranslate("Lumora", "Bas"),
                    qsTranslate("Lumora", "Gauche"), qsTranslate("Lumora", "Droite")]
            delegate: ColumnLayout {
                required property string modelData
                required property int index
                spacing: 2
                Layout.fillWidth: true
                Text {
                    text: parent.modelData
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                }
                AdminTextField {
                    objectName: "margin" + parent.index + ":" + (block.entry.key || "")
                    text: block.entry.margins ? block.entry.margins[parent.index] : "0"
                    placeholderText: "0"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    Layout.fillWidth: true
                    onEditingFinished: PrinterSettings.setMargin(block.entry.key, parent.index, text)
                }
            }
        }
    }
    Text {
        objectName: "marginMessage:" + (block.entry.key || "")
        visible: text.length > 0
        text: block.entry.marginMessage || ""
        color: AdminColor.warning
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
