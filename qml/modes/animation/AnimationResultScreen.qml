import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The result of an animation mode: the animation playing in a loop over its
// backdrop, the idle countdown bar along the top, the action bar along the
// bottom, and the popups above in their fixed order (QR 2, delete 5,
// Instagram 6 and 7, lead-session end 2000, idle warning 4000). Every touch
// on it restarts the idle countdown.
//
// The mode gives its texts and looks: the QR title, the bar's colour and
// glow, a blurred first still as backdrop (or plain black), the action bar's
// margins, and, for a card other than the GIF's, its delete confirmation.
Item {
    id: screen
    objectName: "resultScreen"
    property var model
    property string qrTitle: qsTranslate("Lumora", "Récupérez votre GIF")
    property color barColor: "#ccaf52de"
    property bool barGlows: true
    property bool blurredBackdrop: true
    property real actionBarSideMargin: 20
    property bool actionBarFitsRow: true
    property real finishSpacing: 15
    property Component deleteConfirmation: Component { AnimationDeletePopup { model: screen.model } }
    readonly property int idleSeconds: 20

    ResultIdleWatch {
        watchesTouches: !screen.model.showTimeoutWarning
        onFirstFrameDrawn: screen.model.resultScreenDrawn()
        onTouched: screen.model.resetIdleTimer()
    }

    Item {
        objectName: "resultBackdrop"
        anchors.fill: parent
        clip: true
        Rectangle { anchors.fill: parent; color: "#d9000000"; visible: !backdropPicture.shown }
        MediaThumbnailView {
            id: backdropPicture
            readonly property bool shown: screen.blurredBackdrop && screen.model.capturedPhotos.count > 0
            anchors.fill: parent
            image: screen.model.capturedPhotos.at(shown ? 0 : -1)
            crops: true
            visible: false
        }
        FastBlur {
            anchors.fill: parent
            visible: backdropPicture.shown
            source: backdropPicture
            radius: 64
        }
        Rectangle { anchors.fill: parent; color: "#80000000"; visible: backdropPicture.shown }
        MouseArea { anchors.fill: parent }
    }

    Column {
        anchors.fill: parent

        Item {
            width: parent.width
            height: 5
            Rectangle {
                id: bar
                objectName: "idleCountdownBar"
                height: 5
                color: screen.barColor
                property real progress: 1
                width: parent.width * progress
                layer.enabled: screen.barGlows
                layer.effect: Glow { radius: 5; color: screen.barColor }
                readonly property real target: screen.model.timeoutProgress
                // The model jumps to full, then to empty: the bar empties over the whole countdown.
                onTargetChanged: follow()
                Component.onCompleted: follow()
                function follow() {
                    drain.stop()
                    if (target === 0) drain.start()
                    else progress = target
                }
                NumberAnimation { id: drain; target: bar; property: "progress"; to: 0; duration: screen.idleSeconds * 1000 }
            }
        }

        Item {
            width: parent.width
            height: screen.height - 5 - actionRow.height - 60
            AnimatedGifView {
                objectName: "resultAnimation"
                anchors.fill: parent
                anchors.topMargin: 40
                anchors.bottomMargin: 30
                anchors.leftMargin: 60
                anchors.rightMargin: 60
                source: AnimationConfig.fileUrl(screen.model.finalGifURL)
                layer.enabled: true
                layer.effect: DropShadow { radius: 30; verticalOffset: 15; color: "#99000000" }
            }
        }

        AnimationActionBar {
            id: actionRow
            width: parent.width
            model: screen.model
            sideMargin: screen.actionBarSideMargin
            fitsRow: screen.actionBarFitsRow
            finishSpacing: screen.finishSpacing
        }
    }

    Loader {
        anchors.fill: parent; z: 2; active: screen.model.showQRCode
        sourceComponent: AnimationQRCodePopup { model: screen.model; title: screen.qrTitle }
    }
    Loader { anchors.fill: parent; z: 5; active: screen.model.showDeleteConfirmation; sourceComponent: screen.deleteConfirmation }
    Loader { anchors.fill: parent; z: 6; active: screen.model.showIGConfirmation; sourceComponent: AnimationInstagramPopup { model: screen.model } }
    Loader { anchors.fill: parent; z: 7; active: screen.model.showIGSuccessPopup; sourceComponent: AnimationInstagramSuccessPopup { model: screen.model } }
    Loader {
        anchors.fill: parent; z: 8; active: screen.model.instagramError !== ""
        sourceComponent: InstagramFailurePopup { message: screen.model.instagramError; onClosed: screen.model.closeInstagramError() }
    }
    Loader { anchors.fill: parent; z: 2000; active: screen.model.showB2BSessionPopup; sourceComponent: AnimationLeadSessionEndPopup { model: screen.model } }
    Loader { anchors.fill: parent; z: 4000; active: screen.model.showTimeoutWarning; sourceComponent: AnimationIdleWarning { model: screen.model } }
}
