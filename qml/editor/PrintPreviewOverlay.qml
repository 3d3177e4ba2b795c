import QtQuick
import QtQuick.Controls
import Lumora

// A strip template as it will come out of the printer: two copies on one
// sheet, the cutter's line where the blade falls, and the dark bands the
// printer loses at the outer edges.
Rectangle {
    id: overlay
    readonly property real sheetHeight: 600 * TemplateEditor.previewZoom
    readonly property real sheetWidth: TemplateEditor.previewSheetHeight > 0
                                       ? sheetHeight * TemplateEditor.previewSheetWidth / TemplateEditor.previewSheetHeight : 0
    readonly property real k: TemplateEditor.previewSheetWidth > 0 ? sheetWidth / TemplateEditor.previewSheetWidth : 0

    objectName: "printPreviewOverlay"
    color: Qt.rgba(0, 0, 0, 0.95)

    MouseArea { anchors.fill: parent; hoverEnabled: true; onWheel: (wheel) => wheel.accepted = true }

    Column {
        id: column
        anchors.fill: parent
        anchors.topMargin: 30
        anchors.bottomMargin: 30
        spacing: 20

        Text {
            objectName: "previewTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Aperçu Réel de l'Impression (Papier 10x15cm)")
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "La ligne rouge représente la lame du massicot de votre DNP.")
            color: "grey"
            font.pixelSize: 12
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Text { text: "⊖"; color: "grey"; font.pixelSize: 16; anchors.verticalCenter: parent.verticalCenter }
            AdminSlider {
                objectName: "previewZoomSlider"
                width: 250
                from: 0.5
                to: 4.0
                value: TemplateEditor.previewZoom
                onMoved: TemplateEditor.previewZoom = value
            }
            Text { text: "⊕"; color: "grey"; font.pixelSize: 16; anchors.verticalCenter: parent.verticalCenter }
            Item { width: 15; height: 1 }
            Text {
                objectName: "previewResetButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Lumora", "Centrer / Réinitialiser")
                color: "#007AFF"
                font.pixelSize: 13
                MouseArea { anchors.fill: parent; onClicked: resetZoom.start() }
                NumberAnimation {
                    id: resetZoom
                    target: TemplateEditor
                    property: "previewZoom"
                    to: 1
                    duration: 250
                    easing.type: Easing.InOutQuad
                }
            }
        }
        Flickable {
            id: sheetScroller
            visible: TemplateEditor.previewSheetWidth > 0
            width: parent.width
            height: parent.height - y - back.height - column.spacing
            clip: true
            contentWidth: Math.max(width, overlay.sheetWidth)
            contentHeight: Math.max(height, overlay.sheetHeight)
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            SheetImageView {
                id: sheet
                objectName: "previewSheet"
                x: (sheetScroller.contentWidth - width) / 2
                y: (sheetScroller.contentHeight - height) / 2
                width: overlay.sheetWidth
                height: overlay.sheetHeight
                image: TemplateEditor.previewSheet

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: Qt.rgba(1, 1, 1, 0.2)
                    border.width: 1
                }
                Rectangle {
                    objectName: "leftBand"
                    width: TemplateEditor.previewBandWidth * overlay.k
                    height: parent.height
                    color: Qt.rgba(0, 0, 0, 0.6)
                }
                Rectangle {
                    objectName: "rightBand"
                    x: parent.width - width
                    width: TemplateEditor.previewBandWidth * overlay.k
                    height: parent.height
                    color: Qt.rgba(0, 0, 0, 0.6)
                }
                Canvas {
                    objectName: "cutterLine"
                    x: TemplateEditor.previewCutterX * overlay.k - width / 2
                    width: 2
                    height: parent.height
                    onHeightChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.strokeStyle = "red"
                        ctx.lineWidth = 2
                        ctx.setLineDash([2.5, 2.5])
                        ctx.beginPath()
                        ctx.moveTo(1, 0)
                        ctx.lineTo(1, height)
                        ctx.stroke()
                    }
                }
            }
        }
        EditorButton {
            id: back
            objectName: "backToEditingButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Retour à l'édition")
            tint: "#007AFF"
            prominent: true
            fontSize: 15
            bold: true
            implicitWidth: implicitHeight + 180
            implicitHeight: 34
            onClicked: TemplateEditor.showPrintPreview = false
        }
    }
}
