import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The event's gallery: a touch grid of the designs, GIFs and video messages,
// newest first, with a finger scrollbar and an idle warning before home.
Rectangle {
    id: screen
    objectName: "galleryView"
    color: Qt.rgba(0.05, 0.05, 0.05, 1)

    Component.onCompleted: Gallery.shown()
    Component.onDestruction: Gallery.hidden()

    Connections {
        target: Gallery
        function onReturnHome() { Router.navigate(Router.AppMode.home) }
        function onTargetIndexChanged() {
            if (Gallery.targetIndex >= 0)
                grid.positionViewAtIndex(Gallery.targetIndex, GridView.Beginning)
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: Gallery.resetIdleTimer()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: Gallery.selectedIndex < 0
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: header.implicitHeight + 50
            color: "#80000000"

            Item {
                id: header
                anchors.fill: parent
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                implicitHeight: Math.max(title.implicitHeight, backButton.implicitHeight)

                Text {
                    id: title
                    objectName: "screenTitle"
                    anchors.centerIn: parent
                    width: parent.width - 440
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTranslate("Lumora", "Galerie de l'Événement")
                    color: "white"
                    font.pixelSize: 45
                    font.weight: Font.Black
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 18
                }

                PillButton {
                    id: backButton
                    objectName: "homeButton"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    label: "‹  " + qsTranslate("Lumora", "Retour")
                    fontSize: 30
                    horizontalPadding: 30
                    verticalPadding: 15
                    radius: 20
                    color: "#26ffffff"
                    textColor: "white"
                    onTapped: Gallery.goHome()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                objectName: "emptyState"
                anchors.centerIn: parent
                spacing: 20
                visible: grid.count === 0 && !Gallery.listing
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    height: 72
                    radius: 10
                    color: "transparent"
                    border.color: "#80808080"
                    border.width: 6
                    rotation: -8
                }
                Text {
                    objectName: "emptyMessage"
                    text: qsTranslate("Lumora", "Aucune photo pour le moment.")
                    color: "grey"
                    font.pixelSize: 28
                }
            }

            RowLayout {
                anchors.fill: parent
                spacing: 10
                visible: grid.count > 0

                GridView {
                    id: grid
                    objectName: "mediaGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    leftMargin: 40
                    rightMargin: 40
                    topMargin: 25
                    bottomMargin: 40
                    readonly property int columns: Math.max(1, Math.floor((width - 80 + 20) / (208 + 20)))
                    cellWidth: (width - 80) / columns
                    cellHeight: cellWidth - 20 + 25
                    model: Gallery.items
                    ScrollIndicator.vertical: ScrollIndicator { }
                    // A finger scrolling the grid is a guest still browsing,
                    // as much as a tap is.
                    onMovementStarted: Gallery.resetIdleTimer()
                    onMovementEnded: Gallery.resetIdleTimer()

                    delegate: Item {
                        id: cell
                        required property int index
                        required property bool isGif
                        required property bool isVideo
                        required property bool isUploaded
                        required property url thumbnail
                        required property var animatedThumbnail
                        required property bool thumbnailPending
                        objectName: "mediaCell" + index
                        // A cell on screen without its thumbnail has it made next.
                        Component.onCompleted: if (thumbnailPending) Gallery.preferThumbnail(index)
                        // A reload keeps the cells on screen: each still waiting asks the new listing again.
                        Connections {
                            target: Gallery
                            function onItemsChanged() { if (cell.thumbnailPending) Gallery.preferThumbnail(cell.index) }
                        }
                        width: grid.cellWidth
                        height: grid.cellHeight

                        Rectangle {
                            id: square
                            width: cell.width - 20
                            height: width
                            anchors.horizontalCenter: parent.horizontalCenter
                            radius: 15
                            color: "white"
                            clip: true

                            Rectangle {
                                objectName: "placeholder"
                                anchors.fill: parent
                                color: "grey"
                                visible: still.status !== Image.Ready && !animated.hasPicture
                                Text {
                                    anchors.centerIn: parent
                                    text: "▣"
                                    color: "white"
                                    font.pixelSize: 48
                                }
                            }

                            // Decoded from its cache file only while the cell exists, off the UI thread.
                            Image {
                                id: still
                                objectName: "stillThumbnail"
                                anchors.fill: parent
                                source: cell.thumbnail
                                asynchronous: true
                                cache: false
                                sourceSize: Qt.size(300, 300)
                                fillMode: Image.PreserveAspectCrop
                                visible: !animated.hasPicture
                            }

                            MediaThumbnailView {
                                id: animated
                                anchors.fill: parent
                                animatedData: Gallery.animatedGallery && cell.isGif ? cell.animatedThumbnail : ""
                            }

                            Row {
                                anchors.top: parent.top
                                anchors.right: parent.right
                                anchors.margins: 10
                                spacing: 10
                                GalleryBadge {
                                    objectName: "uploadBadge"
                                    visible: cell.isUploaded
                                    glyph: "☁"
                                    tint: Qt.rgba(0, 0.48, 1, 0.8)
                                }
                                GalleryBadge {
                                    objectName: "gifBadge"
                                    visible: cell.isGif
                                    glyph: "GIF"
                                    tint: Qt.rgba(0.69, 0.32, 0.87, 0.8)
                                }
                                GalleryBadge {
                                    objectName: "videoBadge"
                                    visible: cell.isVideo
                                    glyph: "▶"
                                    tint: Qt.rgba(1, 0.23, 0.19, 0.8)
                                }
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: Gallery.select(cell.index)
                            }
                        }
                    }
                }

                Item {
                    id: scrollbar
                    objectName: "touchScrollbar"
                    visible: Gallery.showsScrollbar
                    Layout.preferredWidth: 50
                    Layout.fillHeight: true
                    Layout.topMargin: 40
                    Layout.bottomMargin: 40
                    Layout.rightMargin: 40

                    Rectangle {
                        id: track
                        width: 40
                        height: parent.height
                        radius: 20
                        color: "#33ffffff"
                    }
                    Rectangle {
                        objectName: "scrollThumb"
                        width: 40
                        radius: 20
                        color: "white"
                        height: Gallery.thumbLength(track.height, grid.count)
                        y: Gallery.thumbOffset(track.height, grid.count, Gallery.targetIndex)
                        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                    }
                    MouseArea {
                        anchors.fill: track
                        preventStealing: true
                        onPressed: (mouse) => Gallery.scrollbarTouched(mouse.y, track.height)
                        onPositionChanged: (mouse) => Gallery.scrollbarTouched(mouse.y, track.height)
                    }
                }
            }
        }
    }

    IdleWarning {
        objectName: "timeoutWarning"
        shown: Gallery.showTimeoutWarning && Gallery.selectedIndex < 0
        countdownText: qsTranslate("Lumora", "Retour à l'accueil dans %n seconde(s)", "", Gallery.idleTimeRemaining)
        onTouched: Gallery.resetIdleTimer()
    }

    Loader {
        objectName: "mediaDetail"
        anchors.fill: parent
        active: Gallery.selectedIndex >= 0
        source: "MediaDetailView.qml"
        onLoaded: MediaDetail.show(Gallery.selectedUrl)
    }

    Connections {
        target: MediaDetail
        function onClosed() { Gallery.closeDetail() }
    }
}
