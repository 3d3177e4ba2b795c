import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The chosen template during a capture: every element in place, the shots
// already taken in their slots, the live camera in the slot being filled, and
// the zoom that brings that slot to the centre while its countdown runs.
Item {
    id: view
    // The template, as PhotoSessionModel presents it.
    property var design: ({})
    // The slot being filled, counted from 1.
    property int currentIndex: 1
    // The shots taken so far, in capture order (a PictureList).
    property var capturedPhotos: null
    property bool isZoomedIn: false
    property bool showLiveCamera: false
    // The event's camera settings (PhotoSessionModel.screenConfig).
    property var config: ({})
    // The live camera in the slot is turned and mirrored as the mode turns the
    // shot it frames: photos mirrored as the event asks, a camera body's
    // pictures standing upright by themselves.
    property bool mirrorsShots: config.isMirrorEffectEnabled === true
    property bool uprightSource: config.isUprightSource === true

    readonly property var layout: PhotoGeometry.liveTemplateLayout(design, width, height, currentIndex)
    readonly property real pageScale: layout.scale
    readonly property int capturedCount: capturedPhotos ? capturedPhotos.count : 0
    readonly property int numberOfShots: design.numberOfShots !== undefined ? design.numberOfShots : 1

    // Moves and zooms the page; the page's shadow lies outside its clip.
    Item {
        id: zoomer
        width: view.layout.renderedWidth
        height: view.layout.renderedHeight
        x: (view.width - width) / 2
        y: (view.height - height) / 2

        property real zoom: view.isZoomedIn ? view.layout.zoom : 1
        property real shiftX: view.isZoomedIn ? view.layout.offsetX : 0
        property real shiftY: view.isZoomedIn ? view.layout.offsetY : 0
        Behavior on zoom { NumberAnimation { duration: 800; easing.type: Easing.OutCubic } }
        Behavior on shiftX { NumberAnimation { duration: 800; easing.type: Easing.OutCubic } }
        Behavior on shiftY { NumberAnimation { duration: 800; easing.type: Easing.OutCubic } }

        // The offset comes first, so the zoomed slot ends in the view's centre.
        transform: [
            Translate { x: zoomer.shiftX; y: zoomer.shiftY },
            Scale { origin.x: zoomer.width / 2; origin.y: zoomer.height / 2; xScale: zoomer.zoom; yScale: zoomer.zoom }
        ]

        RectangularGlow {
            anchors.fill: parent
            anchors.topMargin: 10
            anchors.bottomMargin: -10
            glowRadius: 20
            color: "#80000000"
            opacity: view.isZoomedIn ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 400 } }
        }

        Item {
            id: page
            objectName: "capturePage"
            anchors.fill: parent
            clip: true

            Rectangle {
                anchors.fill: parent
                color: view.isZoomedIn ? "transparent" : "black"
            }

            Repeater {
                model: view.design.elements !== undefined ? view.design.elements : []
                delegate: Item {
                    id: element
                    required property var modelData
                    readonly property string kind: modelData.kind
                    objectName: "templateElement:" + kind
                    x: modelData.x * view.pageScale
                    y: modelData.y * view.pageScale
                    width: modelData.width * view.pageScale
                    height: modelData.height * view.pageScale
                    rotation: modelData.rotation

                    Rectangle {
                        anchors.fill: parent
                        visible: element.kind === "background"
                        color: element.modelData.color !== undefined ? element.modelData.color : "transparent"
                    }
                    // As the composed design draws it, so the guest sees the page that prints.
                    DesignPicture {
                        anchors.fill: parent
                        visible: element.kind === "background" || element.kind === "image"
                        source: visible && element.modelData.imageUrl ? element.modelData.imageUrl : ""
                    }

                    Item {
                        id: slot
                        readonly property int slotNumber: element.kind === "photo" ? element.modelData.index : 0
                        // The captured shot this slot shows, -1 for none.
                        readonly property int shotIndex:
                            PhotoGeometry.slotShot(slotNumber, view.capturedCount, view.numberOfShots)
                        readonly property bool isLive: slotNumber === view.currentIndex && view.showLiveCamera

                        objectName: "photoSlot" + slotNumber
                        anchors.fill: parent
                        visible: element.kind === "photo"
                        clip: true

                        Rectangle {
                            anchors.fill: parent
                            color: "#1a000000"
                        }
                        Loader {
                            anchors.fill: parent
                            active: slot.visible && slot.shotIndex >= 0 && !slot.isLive
                            sourceComponent: MediaThumbnailView {
                                objectName: "slotShot" + slot.slotNumber
                                image: view.capturedPhotos.at(slot.shotIndex)
                                crops: true
                            }
                        }
                        Loader {
                            anchors.fill: parent
                            active: slot.visible && slot.isLive
                            sourceComponent: SlotLiveCamera {
                                objectName: "liveSlot" + slot.slotNumber
                                usesCanon: view.config.photoSource === "canon" && view.config.canonEvfEnabled === true
                                zoom: view.config.liveViewZoom
                                isPortrait: element.modelData.liveIsPortrait === true
                                isCameraInverted: element.modelData.liveIsInverted === true
                                isMirrorEffectEnabled: view.mirrorsShots
                                isUprightSource: view.uprightSource
                                filterEffects: LiveFilters.captureFilter(view.config.isCaptureBlackAndWhite === true)
                                // As large as the page zooms on this slot, also while it
                                // zooms in or out.
                                magnification: Math.max(1, view.layout.zoom)
                            }
                        }
                        Column {
                            objectName: "slotPlaceholder" + slot.slotNumber
                            anchors.centerIn: parent
                            visible: slot.shotIndex < 0 && !slot.isLive
                            spacing: 12 * view.pageScale
                            layer.enabled: visible
                            layer.effect: DropShadow { radius: 4; color: "#80000000" }
                            SystemSymbol {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "camera.fill"
                                size: 40 * view.pageScale
                            }
                            Text {
                                objectName: "slotPlaceholderText" + slot.slotNumber
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTranslate("Lumora", "PHOTO %1").arg(slot.slotNumber)
                                color: "white"
                                font.pixelSize: Math.max(1, 28 * view.pageScale)
                                font.weight: Font.Black
                            }
                        }
                    }
                }
            }
        }
    }
}
