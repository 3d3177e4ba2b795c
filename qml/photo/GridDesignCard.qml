import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// A design in the template grid: its miniature in the column's width, the
// selection badge in its corner when selected, its name below.
Column {
    id: card
    property var design: ({})
    property bool isSelected: false
    property real cardWidth: 200
    property real maxCardHeight: 200
    property bool showLivePreview: false
    property string photoSource
    property bool canonEvfEnabled: false
    property real liveViewZoom: 1
    property bool isMirrorEffectEnabled: false
    property bool isCameraInverted: false

    readonly property var face: PhotoGeometry.gridCard(design, cardWidth, maxCardHeight)

    objectName: "gridDesignCard:" + (design.id !== undefined ? design.id : "")
    spacing: 10

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.face.width
        height: card.face.height

        Item {
            anchors.fill: parent
            scale: card.isSelected ? 1.04 : 1
            Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.OutBack } }

            RectangularGlow {
                anchors.fill: parent
                glowRadius: card.isSelected ? 20 : 8
                cornerRadius: 16 + glowRadius
                color: card.isSelected ? "#800a84ff" : "#33000000"
            }
            CardFace {
                anchors.fill: parent
                radius: 16
                design: card.design
                showLivePreview: card.showLivePreview
                photoSource: card.photoSource
                canonEvfEnabled: card.canonEvfEnabled
                liveViewZoom: card.liveViewZoom
                isMirrorEffectEnabled: card.isMirrorEffectEnabled
                isCameraInverted: card.isCameraInverted
                borderColor: card.isSelected ? "#0a84ff" : "#40ffffff"
                borderWidth: card.isSelected ? 4 : 1.5
            }
        }
        SelectionBadge {
            objectName: "selectionBadge"
            diameter: 30
            glowRadius: 6
            checkSize: 13
            x: parent.width - width / 2 - 8 + 8
            y: -height / 2 + 8 - 8
            visible: opacity > 0
            opacity: card.isSelected ? 1 : 0
            scale: card.isSelected ? 1 : 0.5
            Behavior on opacity { NumberAnimation { duration: 200 } }
            Behavior on scale { NumberAnimation { duration: 200 } }
        }
    }

    Text {
        objectName: "designCardName"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, card.face.width)
        text: card.design.name !== undefined ? card.design.name : ""
        color: card.isSelected ? "white" : "#a6ffffff"
        font.pixelSize: 14
        font.weight: card.isSelected ? Font.Bold : Font.Medium
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
