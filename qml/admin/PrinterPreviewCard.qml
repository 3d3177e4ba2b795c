import QtQuick
import QtQuick.Layouts
import Lumora

// The page printing would produce for a sample design zone, with the event's
// scale and margins, the offsets and, for DNP strips, the doubled sheet.
AdminSectionCard {
    id: card
    objectName: "printerPreviewCard"
    property real touch: 44
    title: qsTranslate("Lumora", "Aperçu du Rendu")
    symbol: "eye"

    RowLayout {
        spacing: 0
        Layout.alignment: Qt.AlignHCenter
        Repeater {
            model: [qsTranslate("Lumora", "Bandelette 5x15"), qsTranslate("Lumora", "Classique 10x15")]
            delegate: AdminHeaderButton {
                required property string modelData
                required property int index
                objectName: "previewFormat" + index
                symbol: PrinterSettings.previewFormat === index ? "checkmark.circle.fill" : "circle"
                title: modelData
                tint: AdminColor.primary
                fillOpacity: PrinterSettings.previewFormat === index ? 0.6 : 0.1
                rowHeight: card.touch
                onClicked: PrinterSettings.setPreviewFormat(index)
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 350
        Image {
            id: page
            objectName: "previewImage"
            anchors.centerIn: parent
            height: 350
            width: parent.width
            fillMode: Image.PreserveAspectFit
            source: PrinterSettings.previewSource
            visible: source != ""
            // The central cut line of the strip, whatever the sheet.
            Rectangle {
                visible: PrinterSettings.previewFormat === 0
                x: (parent.width - 2) / 2
                y: (parent.height - parent.paintedHeight) / 2
                width: 2
                height: parent.paintedHeight
                color: "red"
            }
        }
        Text {
            objectName: "previewNoRoom"
            anchors.centerIn: parent
            visible: PrinterSettings.previewSource === ""
            text: qsTranslate("Lumora", "Ces marges et cette échelle ne laissent aucune place à l'image.")
            color: AdminColor.warning
            font.pixelSize: AdminTypography.label
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
