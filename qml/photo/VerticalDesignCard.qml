import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// A design in the vertical template list: the page's miniature fitted in its
// box, glowing and a little larger when selected, its name below.
Column {
    id: card
    property var design: ({})
    property bool isSelected: false
    property real availableWidth: 800
    property real availableHeight: 600
    property bool showLivePreview: false
    property string photoSource
    property bool canonEvfEnabled: false
    property real liveViewZoom: 1
    property bool isMirrorEffectEnabled: false
    property bool isCameraInverted: false

    readonly property var face: PhotoGeometry.verticalCard(design, availableWidth, availableHeight)

    objectName: "verticalDesignCard:" + (design.id !== undefined ? design.id : "")
    spacing: 14

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1.12 * card.face.width
        height: 1.12 * card.face.height
        scale: card.isSelected ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }

        RectangularGlow {
            anchors.centerIn: parent
            width: card.face.width
            height: card.face.height
            glowRadius: card.isSelected ? 30 : 14
            cornerRadius: 24 + glowRadius
            color: card.isSelected ? "#e60a84ff" : "#33000000"
        }
        CardFace {
            anchors.centerIn: parent
            width: card.face.width
            height: card.face.height
            radius: 20
            design: card.design
            showLivePreview: card.isSelected && card.showLivePreview
            photoSource: card.photoSource
            canonEvfEnabled: card.canonEvfEnabled
            liveViewZoom: card.liveViewZoom
            isMirrorEffectEnabled: card.isMirrorEffectEnabled
            isCameraInverted: card.isCameraInverted
            borderColor: "#40ffffff"
            borderWidth: 2
        }
    }

    Text {
        objectName: "designCardName"
        anchors.horizontalCenter: parent.horizontalCenter
        text: card.design.name !== undefined ? card.design.name : ""
        color: "white"
        font.pixelSize: card.isSelected ? 26 : 20
        font.weight: card.isSelected ? Font.Bold : Font.Medium
    }
}
