import QtQuick
import QtMultimedia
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
            // The slide that has faded out stops playing.
            function release() { if (fadeOut.target) fadeOut.target.source = "" }
            function load(slot) {
                slot.isVideo = SecondDisplay.slideIsAnimated
                slot.isGif = SecondDisplay.slideIsGif
                slot.source = shown
            }
            // The first slide shows at once; the ones after it come in with the transition.
            property bool started: false
            onShownChanged: {
                if (!started) return
                const incoming = frontIsA ? b : a
                const outgoing = frontIsA ? a : b
                if (outgoing.source.toString() === shown.toString()) return
                load(incoming)
                frontIsA = !frontIsA
                fadeIn.target = incoming
                fadeOut.target = outgoing
                change.restart()
            }
            SlideMedia { id: a; objectName: "externalSlideA"; anchors.fill: parent }
            SlideMedia { id: b; objectName: "externalSlideB"; anchors.fill: parent; opacity: 0 }
            Component.onCompleted: { load(a); started = true }
            ParallelAnimation {
                id: change
                onFinished: slides.release()
                NumberAnimation { id: fadeIn; property: "opacity"; from: 0; to: 1; duration: 1000; easing.type: Easing.InOutQuad }
                NumberAnimation { id: fadeOut; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.InOutQuad }
            }
        }

        SlideMedia {
            objectName: "externalCustomSlide"
            anchors.fill: parent
            visible: opacity > 0
            opacity: SecondDisplay.showCustomSlide ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad } }
            source: visible ? SecondDisplay.customSlideSource : ""
            isVideo: SecondDisplay.customSlideIsVideo
            fillMode: Image.PreserveAspectCrop
            videoFillMode: VideoOutput.PreserveAspectCrop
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

        SlideMedia {
            objectName: "externalBranding"
            z: 10
            width: 400
            height: 400
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 50
            source: visible ? SecondDisplay.brandingSource : ""
            isVideo: SecondDisplay.brandingIsVideo
            videoFillMode: VideoOutput.PreserveAspectCrop
            backdrop: "transparent"
            visible: opacity > 0
            opacity: SecondDisplay.showBranding ? 1 : 0
            scale: SecondDisplay.showBranding ? 1 : 0.8
            Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }
            Behavior on scale { SpringAnimation { spring: 3; damping: 0.3 } }
        }
    }
}
