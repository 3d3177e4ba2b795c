import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The enlarged card of the design tapped in the grid picker, over the choice
// area: a dark backdrop softening out at its top and bottom edges, the red
// close button and the design's large card. Only the grid layout shows it.
Item {
    id: overlay
    objectName: "expandedGridOverlay"
    property var model
    readonly property var design: AnimationConfig.designsByID[model.expandedGridDesignID]
    readonly property bool shown: AnimationConfig.isGridLayout && model.expandedGridDesignID !== "" && design !== undefined

    visible: opacity > 0
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.96
    Behavior on opacity { NumberAnimation { duration: 300 } }
    Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        // The backdrop softens out over 50 pt at its top and bottom.
        readonly property real edge: height > 0 ? Math.min(0.5, 50 / height) : 0
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: backdrop.edge; color: "#e61c1c1e" }
            GradientStop { position: 1 - backdrop.edge; color: "#e61c1c1e" }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    // Takes the touches only while a card shows.
    MouseArea { anchors.fill: parent; enabled: overlay.shown }

    Item {
        objectName: "expandedCloseButton"
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: (130 - height) / 2
        width: 100
        height: 100
        RectangularGlow {
            anchors.fill: parent
            glowRadius: 10
            cornerRadius: width / 2 + glowRadius
            color: "#80ff3b30"
        }
        Rectangle { anchors.fill: parent; radius: width / 2; color: "#ff3b30" }
        SystemSymbol { anchors.centerIn: parent; name: "xmark"; size: 50; font.weight: Font.Black }
        MouseArea { anchors.fill: parent; enabled: overlay.shown; onClicked: overlay.model.closeExpandedGrid() }
    }

    Item {
        x: 20
        y: 130
        width: parent.width - 40
        height: parent.height - 150
        DesignCard {
            anchors.centerIn: parent
            design: overlay.design !== undefined ? overlay.design : ({})
            isSelected: true
            availableHeight: overlay.height - 150
            availableWidth: overlay.width - 40
            eventConfig: AnimationConfig.templateConfig
        }
    }
}
