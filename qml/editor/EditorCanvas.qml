import QtQuick
import QtQuick.Controls
import Lumora

// The paper at print proportions, fitted to the area and zoomed, with the
// elements, the optional grid, the margin band, the safe zone and the
// centre guide. Scrolls both ways when the paper outgrows the area.
Rectangle {
    id: area
    readonly property real s: (TemplateEditor.editorZoom, TemplateEditor.canvasWidth, TemplateEditor.canvasHeight,
                               TemplateEditor.fitScale(width, height))
    readonly property real paperWidth: TemplateEditor.canvasWidth * s
    readonly property real paperHeight: TemplateEditor.canvasHeight * s

    objectName: "editorCanvas"
    color: Qt.rgba(0.15, 0.15, 0.15, 1)
    clip: true

    Flickable {
        id: scroller
        anchors.fill: parent
        interactive: false
        contentWidth: Math.max(width, area.paperWidth)
        contentHeight: Math.max(height, area.paperHeight)
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOn }
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

        Rectangle {
            x: paper.x
            y: paper.y + 10
            width: paper.width
            height: paper.height
            color: Qt.rgba(0, 0, 0, 0.5)
            opacity: 0.6
        }

        Item {
            id: paper
            objectName: "editorPaper"
            x: (scroller.contentWidth - width) / 2
            y: (scroller.contentHeight - height) / 2
            width: area.paperWidth
            height: area.paperHeight

            CheckerboardBackgroundView {
                anchors.fill: parent
                tileSize: 10
                z: 0
                MouseArea {
                    objectName: "paperTapArea"
                    anchors.fill: parent
                    onClicked: TemplateEditor.clearSelection()
                }
            }
            Repeater {
                model: TemplateEditor.elements
                delegate: DraggableElementView {
                    canvasScale: area.s
                    canvasItem: paper
                }
            }
            GridShape {
                objectName: "editorGrid"
                anchors.fill: parent
                visible: TemplateEditor.showGrid
                spacing: 100 * area.s
                lineColor: Qt.rgba(0.5, 0.5, 0.5, 0.5)
                lineWidth: 1.5
                z: 998
            }
            Rectangle {
                objectName: "marginBand"
                readonly property real band: TemplateEditor.marginBand * area.s
                x: -band
                y: -band
                width: parent.width + 2 * band
                height: parent.height + 2 * band
                color: "transparent"
                border.width: 2 * band
                border.color: Qt.rgba(0, 0, 0, 0.4)
                z: 998
            }
            Canvas {
                id: safeZone
                objectName: "safeZone"
                readonly property real inset: TemplateEditor.safeInset * area.s
                x: inset
                y: inset
                width: Math.max(1, parent.width - 2 * inset)
                height: Math.max(1, parent.height - 2 * inset)
                z: 999
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = Qt.rgba(1, 0, 0, 0.8)
                    ctx.lineWidth = 2
                    ctx.setLineDash([3, 3])
                    ctx.strokeRect(1, 1, width - 2, height - 2)
                }
            }
            Canvas {
                id: centreLine
                objectName: "centreGuide"
                x: parent.width / 2 - 1
                width: 2
                height: parent.height
                z: 1000
                onHeightChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = Qt.rgba(0, 0, 1, 0.6)
                    ctx.lineWidth = 1
                    ctx.setLineDash([4, 4])
                    ctx.beginPath()
                    ctx.moveTo(1, 0)
                    ctx.lineTo(1, height)
                    ctx.stroke()
                }
            }
            Rectangle {
                objectName: "centreGuideLabel"
                x: parent.width / 2 - width / 2
                y: 15 * area.s - height / 2
                z: 1000
                width: guideText.implicitWidth + 4
                height: guideText.implicitHeight + 4
                radius: 3
                color: Qt.rgba(1, 1, 1, 0.8)
                Text {
                    id: guideText
                    anchors.centerIn: parent
                    text: qsTranslate("Lumora", "Axe de centrage parfait")
                    color: "blue"
                    font.bold: true
                    font.pixelSize: Math.max(10, 10 * area.s)
                }
            }
        }
    }
}
