import QtQuick
import Lumora

// The idle booth's attract screen over the home screen. Any touch wakes the
// booth (the idle detector sees the input); this screen adds no gesture.
// Nothing is drawn under it (the window hides the screen and the live
// picture), so it shows over the window's own black and fills nothing itself:
// a black fill under a picture that covers the window would cost a second
// pass over every pixel at every frame of the slideshow.
Item {
    id: saver
    objectName: "screensaverView"
    clip: true

    // The waking tap only wakes: it never reaches the home screen beneath.
    TouchShield { anchors.fill: parent }

    // 0 to 1 and back, 4 s each way: the slow zoom every moving element
    // follows, running only while something on screen follows it.
    property real kenBurnsStep: 0
    SequentialAnimation on kenBurnsStep {
        running: Screensaver.zooms
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 4000; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 4000; easing.type: Easing.InOutQuad }
    }
    function zoom(far) { return Screensaver.zooms ? 1 + (far - 1) * kenBurnsStep : 1 }

    Component.onCompleted: Screensaver.appear()
    Component.onDestruction: Screensaver.disappear()

    Item {
        objectName: "screensaverSlideshow"
        anchors.fill: parent
        visible: Screensaver.mode === "slideshow"

        Item {
            id: slides
            anchors.fill: parent
            visible: !Screensaver.showsPlaceholder
            property url shown: Screensaver.slideSource
            // The slide that has faded out stops playing.
            function release() { if (fadeOut.target) fadeOut.target.source = "" }
            property bool frontIsA: true
            // The first slide shows at once; the ones after it come in with the transition.
            property bool started: false
            onShownChanged: {
                if (!started) return
                const incoming = frontIsA ? b : a
                const outgoing = frontIsA ? a : b
                if (outgoing.source.toString() === shown.toString()) return
                incoming.isVideo = Screensaver.slideIsVideo
                incoming.source = shown
                incoming.z = 1
                outgoing.z = 0
                frontIsA = !frontIsA
                const sliding = Screensaver.transition === "slide"
                fadeIn.target = incoming
                fadeOut.target = outgoing
                moveIn.target = sliding ? incoming : null
                moveOut.target = sliding ? outgoing : null
                change.restart()
            }
            SlideMedia { id: a; objectName: "slideA"; fillMode: Image.PreserveAspectCrop; width: parent.width; height: parent.height; scale: saver.zoom(Screensaver.slideZoom) }
            SlideMedia { id: b; objectName: "slideB"; fillMode: Image.PreserveAspectCrop; width: parent.width; height: parent.height; opacity: 0; scale: saver.zoom(Screensaver.slideZoom) }
            Component.onCompleted: { a.isVideo = Screensaver.slideIsVideo; a.source = shown; started = true }
            ParallelAnimation {
                id: change
                onFinished: slides.release()
                NumberAnimation { id: fadeIn; property: "opacity"; from: 0; to: 1; duration: 1500; easing.type: Easing.InOutQuad }
                NumberAnimation { id: fadeOut; property: "opacity"; to: 0; duration: 1500; easing.type: Easing.InOutQuad }
                NumberAnimation { id: moveIn; property: "x"; from: slides.width; to: 0; duration: 1500; easing.type: Easing.InOutQuad }
                NumberAnimation { id: moveOut; property: "x"; from: 0; to: slides.width; duration: 1500; easing.type: Easing.InOutQuad }
            }
        }
    }

    Item {
        objectName: "screensaverPlaceholder"
        anchors.fill: parent
        visible: Screensaver.showsPlaceholder
        SlideMedia {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            visible: Screensaver.placeholderSource.toString() !== ""
            source: Screensaver.placeholderSource
            isVideo: Screensaver.placeholderIsVideo
            // A video placeholder plays as it is; a picture zooms slowly.
            scale: Screensaver.placeholderIsVideo ? 1 : saver.zoom(1.08)
        }
        Text {
            objectName: "screensaverWordmark"
            anchors.centerIn: parent
            visible: Screensaver.placeholderSource.toString() === ""
            text: "LUMORA"
            color: Qt.rgba(1, 1, 1, 0.08)
            font.pixelSize: 100
            font.weight: Font.Black
        }
    }

    SlideMedia {
        objectName: "screensaverCustomVideo"
        anchors.fill: parent
        visible: Screensaver.mode === "video" && !Screensaver.showsPlaceholder
        source: Screensaver.mode === "video" && !Screensaver.showsPlaceholder ? Screensaver.customSource : ""
        isVideo: true
        isGif: Screensaver.customIsGif
    }

    SlideMedia {
        objectName: "screensaverCustomImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        visible: Screensaver.mode === "image" && !Screensaver.showsPlaceholder
        source: Screensaver.mode === "image" && !Screensaver.showsPlaceholder ? Screensaver.customSource : ""
        scale: saver.zoom(1.1)
    }

    Rectangle {
        objectName: "screensaverBranding"
        anchors.fill: parent
        z: 50
        color: Qt.rgba(0, 0, 0, 0.65)
        visible: opacity > 0
        opacity: Screensaver.showBranding ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 800; easing.type: Easing.InOutQuad } }
        SlideMedia {
            anchors.fill: parent
            anchors.margins: Screensaver.brandingIsVideo ? 0 : 60
            source: Screensaver.brandingSource
            isVideo: Screensaver.brandingIsVideo
        }
    }

    Rectangle {
        objectName: "screensaverPromptBox"
        z: 100
        visible: Screensaver.promptVisible
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        width: prompt.implicitWidth + 80
        height: prompt.implicitHeight + 60
        radius: 30
        color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.2)
        scale: saver.zoom(1.05)
        Column {
            id: prompt
            anchors.centerIn: parent
            spacing: 15
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "☝"; color: "white"; font.pixelSize: 40 }
            Text {
                objectName: "screensaverPrompt"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Screensaver.promptText
                color: "white"
                font.pixelSize: 24
                font.bold: true
                font.letterSpacing: 2
            }
        }
    }
}
