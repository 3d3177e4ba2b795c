import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The finished design, large over a blurred copy of itself, with the idle
// countdown bar along the top, the action dock along the bottom (or beside a
// strip), and every popup of the result above in its fixed stacking order.
Item {
    id: screen
    objectName: "resultScreen"
    property PhotoSessionModel session
    // The width of the result screen, which the dock's rows span.
    readonly property real resultScreenWidth: width
    // Where the design and its dock go: a strip may take the dock beside it.
    readonly property var layout: PhotoGeometry.resultLayout(session.selectedDesign, width, height, dock.height,
                                                             sideDock.width)

    ResultIdleWatch {
        watchesTouches: !screen.session.showTimeoutWarning
        onFirstFrameDrawn: screen.session.resultScreenDrawn()
        onTouched: screen.session.resetIdleTimer()
    }

    Item {
        objectName: "resultBackdrop"
        anchors.fill: parent
        clip: true
        MediaThumbnailView {
            id: backdropPicture
            anchors.fill: parent
            image: screen.session.finalGeneratedImage
            crops: true
            visible: false
        }
        FastBlur {
            anchors.fill: parent
            source: backdropPicture
            radius: 64
        }
        Rectangle { anchors.fill: parent; color: "#80000000" }
        MouseArea { anchors.fill: parent }
    }

    // The countdown bar along the top.
    Rectangle {
        id: bar
        objectName: "idleCountdownBar"
        height: 5
        color: "#ccffffff"
        property real progress: 1
        width: screen.width * progress
        layer.enabled: true
        layer.effect: Glow { radius: 5; color: "white" }
        Connections {
            target: screen.session
            function onIdleCountdownRunChanged() { bar.restart() }
        }
        // Full until the countdown starts with the screen's first frame.
        function restart() {
            drain.stop()
            progress = 1
            if (!screen.session.isSharingToIG && !screen.session.idleHeldForSending) drain.start()
        }
        // The bar empties over the result's idle time-out.
        NumberAnimation { id: drain; target: bar; property: "progress"; to: 0; duration: 20000 }
    }

    MediaThumbnailView {
        id: picture
        objectName: "resultPicture"
        x: screen.layout.pictureX
        y: screen.layout.pictureY
        width: screen.layout.pictureWidth
        height: screen.layout.pictureHeight
        image: screen.session.finalGeneratedImage
        crops: false
        layer.enabled: true
        layer.effect: DropShadow { radius: 30; verticalOffset: 15; color: "#99000000" }
    }

    ResultDock {
        id: dock
        visible: !screen.layout.dockBeside
        y: screen.height - height
        width: screen.width
        session: screen.session
        resultScreenWidth: screen.resultScreenWidth
    }

    ResultSideDock {
        id: sideDock
        visible: screen.layout.dockBeside
        x: screen.layout.besideDockX
        y: 5 + (screen.height - 5 - height) / 2
        session: screen.session
        availableHeight: PhotoGeometry.resultSideDockRoom(screen.height)
    }

    Loader {
        anchors.fill: parent; z: 2; active: screen.session.showQRCode
        sourceComponent: QRCodePopup {
            title: qsTranslate("Lumora", "Récupérez votre photo")
            qrState: screen.session.qrState
            image: screen.session.qrImage
            onCloseRequested: screen.session.closeQRCode()
        }
    }
    Loader { anchors.fill: parent; z: 3; active: screen.session.showPrintPopup; sourceComponent: PrintPopup { session: screen.session } }
    Loader { anchors.fill: parent; z: 4; active: screen.session.showFilterPopup; sourceComponent: FilterPopup { session: screen.session; bottomClearance: dock.visible ? dock.height : 0 } }
    Loader {
        anchors.fill: parent; z: 5; active: screen.session.showDeleteConfirmation
        sourceComponent: DeletePopup {
            title: qsTranslate("Lumora", "Supprimer ce média ?")
            message: qsTranslate("Lumora", "Êtes-vous sûr de vouloir supprimer cette prise ?\nCette action est irréversible et le fichier sera effacé de la galerie.")
            onCancelled: screen.session.closeDeleteConfirmation()
            onConfirmed: screen.session.deleteCurrentMedia()
        }
    }
    Loader {
        anchors.fill: parent; z: 6; active: screen.session.showIGConfirmation
        sourceComponent: InstagramConfirmationPopup {
            isSharing: screen.session.isSharingToIG
            consentText: screen.session.instagramConsentText
            accountText: screen.session.instagramAccountText
            onRefused: screen.session.closeInstagramConfirmation()
            onPublish: screen.session.shareToInstagram()
        }
    }
    Loader {
        anchors.fill: parent; z: 7; active: screen.session.showIGSuccessPopup
        sourceComponent: InstagramSuccessPopup {
            title: qsTranslate("Lumora", "Votre photo a été publiée ! 🎉")
            message: qsTranslate("Lumora", "afin de visualiser votre photo !\nLikez et abonnez-vous pour suivre toutes nos aventures 🚀")
            accountText: screen.session.instagramAccountText
            onClosed: screen.session.closeInstagramSuccess()
        }
    }
    Loader {
        anchors.fill: parent; z: 8; active: screen.session.instagramError !== ""
        sourceComponent: InstagramFailurePopup { message: screen.session.instagramError; onClosed: screen.session.closeInstagramError() }
    }
    Loader {
        anchors.fill: parent; z: 2000; active: screen.session.showB2BSessionPopup
        sourceComponent: LeadSessionEndPopup {
            message: qsTranslate("Lumora", "Voulez-vous reprendre une autre photo avec les mêmes informations ou quitter la session ?")
            anotherText: qsTranslate("Lumora", "Autre photo")
            onDimmingTapped: screen.session.resetIdleTimer()
            onDone: screen.session.leadSessionDone()
            onAnother: screen.session.leadSessionAnotherPhoto()
        }
    }
    Loader {
        anchors.fill: parent; z: 4000; active: screen.session.showTimeoutWarning
        sourceComponent: PhotoIdleWarning {
            secondsLeft: screen.session.idleTimeRemaining
            onStay: screen.session.resetIdleTimer()
            onGoHome: {
                screen.session.cancelIdleTimer()
                screen.session.resetAndGoHome()
            }
        }
    }
}
