import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The template choice: the title, the way back home, the picker of the
// event's enabled templates and, once one is selected, the glowing start
// button. In the grid layout a tapped template also shows enlarged.
Item {
    id: choice
    objectName: "templateChoice"
    property PhotoSessionModel session
    readonly property var config: session.screenConfig
    readonly property bool isGrid: config.templateLayoutMode !== "horizontal" && config.templateLayoutMode !== "vertical"
    property var expandedDesign: null
    property bool expandedShown: false

    Component.onCompleted: session.templateChoiceAppeared()

    Column {
        id: layout
        anchors.fill: parent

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
                onTapped: choice.session.resetAndGoHome()
            }
            Text {
                id: title
                objectName: "templateChoiceTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: header.stacked ? back.y + back.height + 20 : (parent.height - height) / 2
                text: qsTranslate("Lumora", "Choisissez votre modèle")
                color: "white"
                font.pixelSize: 45
                font.bold: true
                layer.enabled: true
                layer.effect: DropShadow { radius: 10; verticalOffset: 5; color: "#4d000000" }
            }
        }

        Item {
            id: pickerArea
            width: parent.width
            height: choice.height - header.height - startSlot.height - 40 - 32
            onWidthChanged: startSlot.areaWidth = width
            TemplateLayoutView {
                objectName: "templatePicker"
                anchors.fill: parent
                designs: choice.session.offeredDesigns
                selectedDesignID: choice.session.selectedDesignID
                layoutMode: choice.config.templateLayoutMode
                availableHeight: height
                availableWidth: width
                showLivePreview: choice.config.enableLivePreviewInTemplates
                photoSource: choice.config.photoSource
                canonEvfEnabled: choice.config.canonEvfEnabled
                liveViewZoom: choice.config.liveViewZoom
                isMirrorEffectEnabled: choice.config.isMirrorEffectEnabled
                isCameraInverted: choice.config.isCameraInverted
                eventConfig: choice.config
                onSelectDesign: id => choice.session.selectedDesignID = id
                onGridExpand: id => {
                    choice.expandedDesign = choice.session.offeredDesigns.find(d => d.id === id) || null
                    choice.expandedShown = true
                }
            }
        }

        Item { width: 1; height: 32 }

        Item {
            id: startSlot
            property real areaWidth: 1200
            readonly property var metrics: PhotoGeometry.startButton(areaWidth)
            width: parent.width
            height: start.height + 20

            Item {
                id: start
                objectName: "startButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: startLabel.implicitWidth + 2 * startSlot.metrics.horizontalPadding
                height: startLabel.implicitHeight + 2 * startSlot.metrics.verticalPadding
                visible: choice.session.selectedDesignID !== ""
                property real glow: 0
                scale: 1 + 0.025 * glow
                SequentialAnimation on glow {
                    running: start.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: 1; duration: 1300; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 1; to: 0; duration: 1300; easing.type: Easing.InOutQuad }
                }

                RectangularGlow {
                    anchors.fill: parent
                    glowRadius: 10 + 25 * start.glow
                    cornerRadius: startSlot.metrics.cornerRadius + glowRadius
                    color: Qt.rgba(1, 1, 1, 0.05 + 0.3 * start.glow)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: startSlot.metrics.cornerRadius
                    color: "#8c1c1c1e"
                    border.color: Qt.rgba(1, 1, 1, 0.35 + 0.65 * start.glow)
                    border.width: 2 + 3 * start.glow
                }
                Row {
                    id: startLabel
                    anchors.centerIn: parent
                    spacing: 20
                    SystemSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "camera.fill"
                        size: startSlot.metrics.fontSize * 1.2
                    }
                    Text {
                        objectName: "startButtonLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Lumora", "Prendre une photo")
                        color: "white"
                        font.pixelSize: startSlot.metrics.fontSize
                        font.weight: Font.Black
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: choice.session.initiateCaptureProcess()
                }
            }
        }
    }

    // The enlarged view of a grid design, over the header and the picker.
    Item {
        objectName: "expandedDesign"
        width: parent.width
        height: pickerArea.height + header.height
        visible: choice.isGrid && choice.expandedDesign !== null && opacity > 0
        opacity: choice.expandedShown ? 1 : 0
        scale: choice.expandedShown ? 1 : 0.85
        Behavior on opacity { NumberAnimation { duration: 300 } }
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        Rectangle { anchors.fill: parent; color: "#e61c1c1e" }
        MouseArea { anchors.fill: parent; enabled: choice.expandedShown }
        LabelButton {
            objectName: "expandedBackButton"
            anchors.right: parent.right
            anchors.rightMargin: 30
            y: (130 - height) / 2
            symbol: "chevron.left"
            text: qsTranslate("Lumora", "Retour")
            fontSize: 22
            horizontalPadding: 26
            verticalPadding: 14
            background: "#ff3b30"
            cornerRadius: 25
            shadowColor: "#80ff3b30"
            shadowRadius: 15
            onTapped: choice.expandedShown = false
        }
        Item {
            x: 20
            y: 130
            width: parent.width - 40
            height: parent.height - 130 - 20
            DesignCard {
                anchors.centerIn: parent
                design: choice.expandedDesign !== null ? choice.expandedDesign : ({})
                isSelected: true
                availableHeight: parent.height
                availableWidth: parent.width
                eventConfig: choice.config
            }
        }
    }
}
