import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The template step of an animation mode (GIF, boomerang), over the live
// camera: the way back home, the title, the picker of the event's enabled
// templates with the enlarged grid card laid over it, and, once a template is
// selected, the start button below. The mode names its start.
Item {
    id: selection
    objectName: "templateSelection"
    // The mode's model (GifViewModel, BoomerangViewModel).
    property var model
    property string title: qsTranslate("Lumora", "Choisissez votre modèle")
    property string startText
    readonly property var config: AnimationConfig.templateConfig

    Component.onCompleted: model.applyDefaultSelection()

    Rectangle { anchors.fill: parent; color: "#80000000" }
    Rectangle { anchors.fill: parent; color: "#1c1c1e"; opacity: 0.8 * 0.6 }

    Item {
        id: choiceArea
        width: parent.width
        height: parent.height - startZone.height - 40

        Item {
            id: header
            width: parent.width
            // The title sits centred beside the way back, or under it where
            // the screen is too narrow for both on one line.
            readonly property bool stacked: (width - title.implicitWidth) / 2 < back.x + back.width + 20
            height: stacked ? back.height + title.implicitHeight + 68 : back.height + 48
            LabelButton {
                id: back
                objectName: "templateBackButton"
                x: 40
                y: header.stacked ? 24 : (parent.height - height) / 2
                symbol: "chevron.left"
                text: qsTranslate("Lumora", "Retour")
                fontSize: 35
                spacing: 15
                background: "#591c1c1e"
                cornerRadius: 25
                outlineColor: "#4dffffff"
                outlineWidth: 2
                shadowColor: "#26000000"
                shadowRadius: 10
                shadowOffset: 5
                onTapped: selection.model.resetAndGoHome()
            }
            Text {
                id: title
                objectName: "templateSelectionTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: header.stacked ? back.y + back.height + 20 : (parent.height - height) / 2
                text: selection.title
                color: "white"
                font.pixelSize: 45
                font.bold: true
                layer.enabled: true
                layer.effect: DropShadow { radius: 10; verticalOffset: 5; color: "#4d000000" }
            }
        }

        TemplateLayoutView {
            objectName: "templatePicker"
            y: header.height
            width: parent.width
            height: parent.height - header.height - 40
            designs: AnimationConfig.offeredDesigns
            selectedDesignID: selection.model.selectedDesignID
            layoutMode: selection.config.templateLayoutMode
            availableHeight: height
            availableWidth: width
            showLivePreview: selection.config.enableLivePreviewInTemplates
            photoSource: selection.config.photoSource
            canonEvfEnabled: selection.config.canonEvfEnabled
            liveViewZoom: selection.config.liveViewZoom
            isMirrorEffectEnabled: selection.config.isMirrorEffectEnabled
            isCameraInverted: selection.config.isCameraInverted
            eventConfig: selection.config
            onSelectDesign: id => selection.model.selectedDesignID = id
            onGridExpand: id => selection.model.expandGridDesign(id)
        }

        AnimationExpandedGridOverlay {
            anchors.fill: parent
            model: selection.model
        }
    }

    Item {
        id: startZone
        y: choiceArea.height
        width: parent.width
        height: 180

        Item {
            id: start
            objectName: "startButton"
            anchors.centerIn: parent
            width: startLabel.implicitWidth + 160
            height: startLabel.implicitHeight + 70
            readonly property bool shown: selection.model.selectedDesignID !== ""
            visible: opacity > 0
            opacity: shown ? 1 : 0
            anchors.verticalCenterOffset: shown ? 0 : 120
            Behavior on opacity { NumberAnimation { duration: 300 } }
            Behavior on anchors.verticalCenterOffset { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

            RectangularGlow {
                anchors.fill: parent
                anchors.topMargin: 10
                anchors.bottomMargin: -10
                glowRadius: 7.5
                cornerRadius: 50 + glowRadius
                color: "#33000000"
            }
            Rectangle {
                anchors.fill: parent
                radius: 50
                color: "#8c1c1c1e"
                border.color: "#99ffffff"
                border.width: 2
            }
            Row {
                id: startLabel
                anchors.centerIn: parent
                spacing: 20
                SystemSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "play.circle.fill"
                    size: 54
                }
                Text {
                    objectName: "startButtonLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: selection.startText
                    color: "white"
                    font.pixelSize: 45
                    font.weight: Font.Black
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: start.shown
                onClicked: selection.model.startFromTemplate()
            }
        }
    }
}
