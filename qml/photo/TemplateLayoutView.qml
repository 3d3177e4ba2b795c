import QtQuick
import Lumora

// The design chooser of a capture mode: a carousel, a vertical list or a
// grid of the designs given, the selected one marked. It never starts a
// session: it asks its owner to select a design (`selectDesign`) and, in the
// grid, to show a design enlarged (`gridExpand`).
Item {
    id: picker
    // Presented designs, in display order.
    property var designs: []
    property string selectedDesignID
    // "horizontal", "vertical" or "grid".
    property string layoutMode: "horizontal"
    property real availableHeight: height
    property real availableWidth: width
    property bool showLivePreview: false
    property string photoSource
    property bool canonEvfEnabled: false
    property real liveViewZoom: 1
    property bool isMirrorEffectEnabled: false
    property bool isCameraInverted: false
    // The event's settings, for the carousel's cards.
    property var eventConfig: ({})
    // The design the vertical arrows treat as current; follows taps and arrows only.
    property int verticalScrollIndex: 0

    signal selectDesign(string id)
    signal gridExpand(string id)

    readonly property var ids: designs.map(design => design.id)
    // The height a carousel card is given: the selected card grows and wears
    // its badge on its corner, both inside the picker, clear of the title above.
    readonly property real carouselCardHeight: (availableHeight - 72) / 1.128125

    Loader {
        anchors.fill: parent
        sourceComponent: picker.layoutMode === "horizontal" ? carousel
                       : picker.layoutMode === "vertical" ? list : grid
    }

    Component {
        id: carousel
        Flickable {
            id: flick
            objectName: "templateCarousel"
            property real dragStart: 0
            contentWidth: row.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: false

            function selectAndCenter(id) {
                console.log("🔍 [HScroll] selectAndCenter appelé avec id=" + id)
                picker.selectDesign(id)
                centerOn(id)
                console.log("🔍 [HScroll] scrollTo appelé pour id=" + id)
            }
            function centerOn(id) {
                for (let i = 0; i < cards.count; ++i) {
                    const item = cards.itemAt(i)
                    if (item && item.designID === id) {
                        const centre = item.x + row.x + item.width / 2
                        scroll.to = Math.max(0, Math.min(contentWidth - width, centre - width / 2))
                        scroll.restart()
                    }
                }
            }
            NumberAnimation { id: scroll; target: flick; property: "contentX"; duration: 300; easing.type: Easing.InOutQuad }

            onDraggingChanged: {
                if (dragging) {
                    dragStart = contentX
                    return
                }
                const target = PhotoGeometry.swipeTarget(picker.ids, picker.selectedDesignID, dragStart - contentX)
                if (target !== "") selectAndCenter(target)
            }

            Row {
                id: row
                height: flick.height
                // A third of the width on each side centres an end card a third
                // as wide, as on a landscape booth; on other screens the cards
                // are narrower or wider than that, so each end gets the room
                // that puts its card, selected, in the middle.
                function edgePadding(design, name) {
                    if (design === undefined)
                        return picker.availableWidth / 3
                    const card = PhotoGeometry.designCard(design, picker.availableWidth, picker.carouselCardHeight, true)
                    const width = Math.max(card.shownWidth + 2 * card.sidePadding, name.advanceWidth)
                    return Math.max(0, (picker.availableWidth - width) / 2)
                }
                readonly property var firstDesign: picker.designs[0]
                readonly property var lastDesign: picker.designs[picker.designs.length - 1]
                // The selected card's caption, which may be wider than its page.
                TextMetrics {
                    id: firstName
                    font.pixelSize: 35
                    font.weight: Font.Bold
                    text: row.firstDesign !== undefined && row.firstDesign.name !== undefined ? row.firstDesign.name : ""
                }
                TextMetrics {
                    id: lastName
                    font: firstName.font
                    text: row.lastDesign !== undefined && row.lastDesign.name !== undefined ? row.lastDesign.name : ""
                }
                leftPadding: edgePadding(firstDesign, firstName)
                rightPadding: edgePadding(lastDesign, lastName)
                spacing: 60

                Repeater {
                    id: cards
                    model: picker.designs
                    delegate: Row {
                        id: entry
                        required property var modelData
                        required property int index
                        readonly property string designID: modelData.id
                        readonly property bool selected: modelData.id === picker.selectedDesignID
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 60
                        z: selected ? 1 : 0

                        HorizontalNavArrowButton {
                            objectName: "carouselPrevious"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: entry.selected && entry.index > 0
                            systemName: "chevron.left"
                            onAction: flick.selectAndCenter(picker.ids[entry.index - 1])
                        }
                        Item {
                            anchors.verticalCenter: parent.verticalCenter
                            width: card.width
                            height: card.height
                            scale: entry.selected ? 1.128125 : 1
                            Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }

                            DesignCard {
                                id: card
                                design: entry.modelData
                                isSelected: entry.selected
                                availableHeight: picker.carouselCardHeight
                                availableWidth: picker.availableWidth
                                eventConfig: picker.eventConfig
                            }
                            SelectionBadge {
                                objectName: "selectionBadge"
                                x: card.width / 2 + card.metrics.shownWidth / 2 - width / 2 + 12
                                y: -height / 2 - 12
                                visible: opacity > 0
                                opacity: entry.selected ? 1 : 0
                                scale: entry.selected ? 1 : 0.5
                                Behavior on opacity { NumberAnimation { duration: 200 } }
                                Behavior on scale { NumberAnimation { duration: 200 } }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: flick.selectAndCenter(entry.designID)
                            }
                        }
                        HorizontalNavArrowButton {
                            objectName: "carouselNext"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: entry.selected && entry.index < picker.designs.length - 1
                            systemName: "chevron.right"
                            onAction: flick.selectAndCenter(picker.ids[entry.index + 1])
                        }
                    }
                }
            }
        }
    }

    Component {
        id: list
        Item {
            id: listRoot
            readonly property real cardHeight: PhotoGeometry.verticalCardHeight(picker.availableHeight)

            ListView {
                id: column
                objectName: "templateList"
                anchors.fill: parent
                clip: true
                anchors.topMargin: 30
                anchors.bottomMargin: 30
                spacing: 24
                model: picker.designs
                delegate: Item {
                    id: entry
                    required property var modelData
                    required property int index
                    width: column.width
                    height: listRoot.cardHeight

                    VerticalDesignCard {
                        anchors.horizontalCenter: parent.horizontalCenter
                        design: entry.modelData
                        isSelected: entry.modelData.id === picker.selectedDesignID
                        availableWidth: picker.availableWidth
                        availableHeight: entry.height
                        showLivePreview: picker.showLivePreview
                        photoSource: picker.photoSource
                        canonEvfEnabled: picker.canonEvfEnabled
                        liveViewZoom: picker.liveViewZoom
                        isMirrorEffectEnabled: picker.isMirrorEffectEnabled
                        isCameraInverted: picker.isCameraInverted
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            picker.verticalScrollIndex = entry.index
                            picker.selectDesign(PhotoGeometry.verticalTap(picker.ids, picker.selectedDesignID, entry.index))
                            column.positionViewAtIndex(entry.index, ListView.Beginning)
                        }
                    }
                }
            }

            Column {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 36
                visible: picker.designs.length >= 2

                VerticalScrollArrowButton {
                    objectName: "listUp"
                    systemName: "chevron.up"
                    isEnabled: picker.verticalScrollIndex > 0
                    onAction: parent.move(false)
                }
                VerticalScrollArrowButton {
                    objectName: "listDown"
                    systemName: "chevron.down"
                    isEnabled: picker.verticalScrollIndex < picker.designs.length - 1
                    onAction: parent.move(true)
                }

                function move(down) {
                    const step = PhotoGeometry.verticalArrow(picker.ids, picker.verticalScrollIndex, down)
                    if (step.id === "") return
                    picker.verticalScrollIndex = step.index
                    picker.selectDesign(step.id)
                    column.positionViewAtIndex(step.index, ListView.Beginning)
                }
            }
        }
    }

    Component {
        id: grid
        GridView {
            id: cells
            objectName: "templateGrid"
            clip: true
            readonly property var metrics: PhotoGeometry.gridLayout(picker.availableWidth, picker.availableHeight)
            leftMargin: metrics.sidePadding
            rightMargin: metrics.sidePadding
            topMargin: 20
            bottomMargin: 20
            cellWidth: (width - 2 * metrics.sidePadding) / 3
            cellHeight: metrics.maxCardHeight + 70
            model: picker.designs
            delegate: Item {
                id: entry
                required property var modelData
                width: cells.cellWidth
                height: cells.cellHeight

                GridDesignCard {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 10
                    design: entry.modelData
                    isSelected: entry.modelData.id === picker.selectedDesignID
                    cardWidth: Math.min(cells.metrics.cardWidth, cells.cellWidth - 10)
                    maxCardHeight: cells.metrics.maxCardHeight
                    showLivePreview: false
                    photoSource: picker.photoSource
                    canonEvfEnabled: picker.canonEvfEnabled
                    liveViewZoom: picker.liveViewZoom
                    isMirrorEffectEnabled: picker.isMirrorEffectEnabled
                    isCameraInverted: picker.isCameraInverted
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        picker.selectDesign(entry.modelData.id)
                        picker.gridExpand(entry.modelData.id)
                    }
                }
            }
        }
    }
}
