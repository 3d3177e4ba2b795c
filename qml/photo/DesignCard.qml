import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The large card of a design in the carousel and in the enlarged view of a
// grid design: a miniature of the page sized to the space given, its name
// below, glowing when selected.
Column {
    id: card
    property var design: ({})
    property bool isSelected: false
    property real availableHeight: 600
    property real availableWidth: 800
    // The event's settings (PhotoSessionModel.screenConfig).
    property var eventConfig: ({})

    readonly property var metrics: PhotoGeometry.designCard(design, availableWidth, availableHeight, isSelected)

    objectName: "designCard:" + (design.id !== undefined ? design.id : "")
    spacing: 20

    Item {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.metrics.shownWidth + 2 * card.metrics.sidePadding
        height: card.metrics.shownHeight

        RectangularGlow {
            anchors.fill: face
            anchors.topMargin: 15
            anchors.bottomMargin: -15
            glowRadius: 25
            cornerRadius: 30 * card.metrics.shrink + 25
            color: card.isSelected ? "#660a84ff" : "#33000000"
            scale: card.metrics.shrink
        }
        Item {
            id: face
            width: card.metrics.fullWidth
            height: card.metrics.fullHeight
            anchors.centerIn: parent
            scale: card.metrics.shrink

            RectangularGlow {
                anchors.fill: parent
                visible: card.isSelected
                glowRadius: 20
                cornerRadius: 50
                color: "#0a84ff"
                opacity: 0.85
            }
            CardFace {
                anchors.fill: parent
                radius: 30
                design: card.design
                showLivePreview: card.isSelected && card.eventConfig.enableLivePreviewInTemplates === true
                photoSource: card.eventConfig.photoSource !== undefined ? card.eventConfig.photoSource : ""
                canonEvfEnabled: card.eventConfig.canonEvfEnabled === true
                liveViewZoom: card.eventConfig.liveViewZoom !== undefined ? card.eventConfig.liveViewZoom : 1
                isMirrorEffectEnabled: card.eventConfig.isMirrorEffectEnabled === true
                isCameraInverted: card.eventConfig.isCameraInverted === true
                borderColor: card.isSelected ? "#e6ffffff" : "#66ffffff"
                borderWidth: card.isSelected ? 6 : 3
            }
        }
    }

    Text {
        objectName: "designCardName"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 50
        verticalAlignment: Text.AlignVCenter
        text: card.design.name !== undefined ? card.design.name : ""
        color: card.isSelected ? "white" : "#b3ffffff"
        font.pixelSize: card.isSelected ? 35 : 25
        font.weight: card.isSelected ? Font.Bold : Font.Medium
    }
}
