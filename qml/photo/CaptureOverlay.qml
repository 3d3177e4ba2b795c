import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Lumora

// What the guest sees during a capture: the template filling up shot by shot
// with the live camera in the current slot, the countdown and its blinking
// border, the prompt to look at the camera, the shot counter, the transfer
// box of a Canon shot, the flash, and the processing overlay at the end.
Item {
    id: overlay
    objectName: "captureOverlay"
    property PhotoSessionModel session
    readonly property int countdown: session.countdownValue

    LiveTemplateCaptureView {
        objectName: "liveTemplate"
        anchors.fill: parent
        z: 0
        design: overlay.session.selectedDesign
        currentIndex: overlay.session.currentShotIndex
        capturedPhotos: overlay.session.capturedPhotos
        isZoomedIn: overlay.session.isZoomedIntoSlot
        showLiveCamera: overlay.session.showLiveCameraInSlot
        config: overlay.session.screenConfig
    }

    Text {
        id: number
        objectName: "countdownNumber"
        anchors.centerIn: parent
        z: 0
        visible: overlay.countdown > 0
        text: overlay.countdown
        color: "white"
        font.pixelSize: 250
        font.bold: true
        layer.enabled: true
        layer.effect: DropShadow { radius: 15; verticalOffset: 10; color: "#4d000000" }
        // Each new value comes in from 1.5 times its size.
        onTextChanged: if (visible) grow.restart()
        NumberAnimation { id: grow; target: number; property: "scale"; from: 1.5; to: 1; duration: 300; easing.type: Easing.OutBack }
    }

    Item {
        objectName: "transferBox"
        anchors.centerIn: parent
        z: 0
        visible: overlay.session.isCanonTakingPhoto
        width: transfer.implicitWidth + 80
        height: transfer.implicitHeight + 80
        Rectangle { anchors.fill: parent; radius: 30; color: "#d91c1c1e" }
        Column {
            id: transfer
            anchors.centerIn: parent
            spacing: 20
            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: true; scale: 1.5 }
            Text {
                text: qsTranslate("Lumora", "Transfert...")
                color: "white"
                font.pixelSize: 24
                font.bold: true
            }
        }
    }

    Item {
        objectName: "lookAtCameraBanner"
        width: parent.width
        y: 160
        z: 2
        height: banner.implicitHeight
        visible: overlay.countdown >= 1 && overlay.countdown <= 3
        Row {
            id: banner
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            layer.enabled: true
            layer.effect: DropShadow { radius: 10; verticalOffset: 5; color: "#cc000000" }
            SystemSymbol { anchors.verticalCenter: parent.verticalCenter; name: "arrow.up.right"; size: 96; font.weight: Font.Black }
            Text {
                objectName: "lookAtCameraText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Lumora", "REGARDEZ L'APPAREIL PHOTO !")
                color: "white"
                font.pixelSize: 60
                font.weight: Font.Black
                horizontalAlignment: Text.AlignHCenter
            }
            SystemSymbol { anchors.verticalCenter: parent.verticalCenter; name: "arrow.up.left"; size: 96; font.weight: Font.Black }
        }
    }

    LabelButton {
        objectName: "cancelCaptureButton"
        x: 50
        y: 50
        z: 3
        symbol: "xmark.circle.fill"
        text: qsTranslate("Lumora", "Annuler")
        fontSize: 35
        spacing: 15
        horizontalPadding: 30
        verticalPadding: 20
        cornerRadius: 30
        background: "#ccff3b30"
        shadowColor: "#4d000000"
        shadowRadius: 10
        shadowOffset: 5
        onTapped: overlay.session.cancelCaptureSequence()
    }

    Item {
        objectName: "shotCounter"
        anchors.right: parent.right
        anchors.rightMargin: 50
        y: 50
        z: 3
        visible: overlay.session.totalShots >= 2
        width: counter.implicitWidth + 80
        height: counter.implicitHeight + 40
        Rectangle { anchors.fill: parent; radius: 25; color: "#d91c1c1e" }
        Text {
            id: counter
            objectName: "shotCounterText"
            anchors.centerIn: parent
            text: qsTranslate("Lumora", "Photo %1 sur %2").arg(overlay.session.currentShotIndex).arg(overlay.session.totalShots)
            color: "white"
            font.pixelSize: 30
            font.bold: true
        }
    }

    Rectangle {
        objectName: "blinkBorder"
        anchors.fill: parent
        z: 5
        color: "transparent"
        border.color: "white"
        border.width: 20
        opacity: overlay.session.borderBlink ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: overlay.session.borderBlink ? 100 : 300 } }
    }

    Rectangle {
        objectName: "screenFlash"
        anchors.fill: parent
        z: 10
        color: "white"
        opacity: overlay.session.showFlash ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: overlay.session.showFlash ? 50 : 400 } }
    }

    Item {
        objectName: "processingOverlay"
        anchors.fill: parent
        z: 100
        opacity: overlay.session.isProcessingPhoto ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Rectangle { anchors.fill: parent; color: "#66000000" }
        Rectangle { anchors.fill: parent; color: "#b31c1c1e" }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            spacing: 30
            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible; scale: 1.8 }
            Text {
                objectName: "processingText"
                text: qsTranslate("Lumora", "Création de votre chef-d'œuvre...")
                color: "white"
                font.pixelSize: 30
                font.bold: true
            }
        }
    }
}
