import QtQuick
import Lumora

// The crowd-facing slideshow on the second display. A screen mounted a
// quarter turn clockwise gets its content laid out upright in portrait.
Rectangle {
    id: display
    objectName: "externalMonitorView"
    color: "black"
    clip: true

    Component.onCompleted: SecondDisplay.appear()
    Component.onDestruction: SecondDisplay.disappear()

    // Videos and animated GIFs are not played here yet: a video stays black, a
    // GIF shows its first frame.
    component Media: Item {
        property url source
        property bool isVideo: false
        property int fillMode: Image.PreserveAspectFit
        Image {
            anchors.fill: parent
            visible: !parent.isVideo
            source: parent.isVideo ? "" : parent.source
            fillMode: parent.fillMode
            cache: false
        }
    }

    Item {
        id: frame
        objectName: "externalMonitorFrame"
        width: SecondDisplay.portrait ? display.height : display.width
        height: SecondDisplay.portrait ? display.width : display.height
        anchors.centerIn: parent
        rotation: SecondDisplay.portrait ? -90 : 0

        Item {
            id: slides
            anchors.fill: parent
            visible: !SecondDisplay.showCustomSlide && !SecondDisplay.showsWaiting
            property url shown: SecondDisplay.slideSource
            property bool frontIsA: true
            onShownChanged: {
                const incoming = frontIsA ? b : a
                const outgoing = frontIsA ? a : b
                incoming.source = shown
                incoming.isVideo = SecondDisplay.slideSource.toString().toLowerCase().endsWith(".mp4")
                frontIsA = !frontIsA
                fadeIn.target = incoming
                fadeOut.target = outgoing
                change.restart()
            }
            Media { id: a; objectName: "externalSlideA"; anchors.fill: parent }
            Media { id: b; objectName: "externalSlideB"; anchors.fill: parent; opacity: 0 }
            Component.onCompleted: {
                a.source = shown
                a.isVideo = SecondDisplay.slideSource.toString().toLowerCase().endsWith(".mp4")
            }
            ParallelAnimation {
                id: change
                NumberAnimation { id: fadeIn; property: "opacity"; from: 0; to: 1; duration: 1000; easing.type: Easing.InOutQuad }
                NumberAnimation { id: fadeOut; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.InOutQuad }
            }
        }

        Media {
            objectName: "externalCustomSlide"
            anchors.fill: parent
            visible: opacity > 0
            opacity: SecondDisplay.showCustomSlide ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad } }
            source: SecondDisplay.customSlideSource
            isVideo: SecondDisplay.customSlideIsVideo
            fillMode: Image.PreserveAspectCrop
        }

        Column {
            objectName: "externalWaiting"
            anchors.centerIn: parent
            spacing: 20
            visible: SecondDisplay.showsWaiting
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "▣"
                color: Qt.rgba(1, 1, 1, 0.3)
                font.pixelSize: 100
            }
            Text {
                objectName: "externalWaitingText"
                text: qsTranslate("Lumora", "Le diaporama va commencer...")
                color: Qt.rgba(1, 1, 1, 0.3)
                font.pixelSize: 30
                font.bold: true
            }
        }

        Media {
            objectName: "externalBranding"
            z: 10
            width: 400
            height: 400
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 50
            source: SecondDisplay.brandingSource
            isVideo: SecondDisplay.brandingIsVideo
            visible: opacity > 0
            opacity: SecondDisplay.showBranding ? 1 : 0
            scale: SecondDisplay.showBranding ? 1 : 0.8
            Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
            Behavior on scale { SpringAnimation { spring: 3; damping: 0.3 } }
        }
    }
}
