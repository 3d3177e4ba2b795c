import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Lumora

// What the guest sees during a capture: the template filling up shot by shot
// with the live camera in the current slot, the countdown and its blinking
// border, the prompt to look at the camera, the shot counter, the transfer
// box of a Canon shot, the flash, and the processing overlay at the end.
// Each mode gives its state and its texts.
Item {
    id: overlay
    objectName: "captureOverlay"
    // The template, as the screens present it, and the event's camera settings.
    property var design: ({})
    property var config: ({})
    // How the mode turns its shots, which the live camera in the slot follows.
    property bool mirrorsShots: config.isMirrorEffectEnabled === true
    property bool uprightSource: config.isUprightSource === true
    // The slot being filled, counted from 1.
    property int slotIndex: 1
    // The shots taken so far (a PictureList).
    property var capturedPhotos: null
    property bool isZoomedIn: false
    property bool showLiveCamera: false
    property int countdown: 0
    property bool borderBlink: false
    property bool showFlash: false
    property bool showCounter: false
    property string counterText
    property string promptText: qsTranslate("Lumora", "REGARDEZ L'APPAREIL PHOTO !")
    property bool showTransfer: false
    property string transferText
    property bool processing: false
    property string processingText
    signal cancel()

    LiveTemplateCaptureView {
        objectName: "liveTemplate"
        anchors.fill: parent
        z: 0
        design: overlay.design
        currentIndex: overlay.slotIndex
        capturedPhotos: overlay.capturedPhotos
        isZoomedIn: overlay.isZoomedIn
        showLiveCamera: overlay.showLiveCamera
        config: overlay.config
        mirrorsShots: overlay.mirrorsShots
        uprightSource: overlay.uprightSource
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
        visible: overlay.showTransfer
        width: transfer.implicitWidth + 80
        height: transfer.implicitHeight + 80
        Rectangle { anchors.fill: parent; radius: 30; color: "#d91c1c1e" }
        Column {
            id: transfer
            anchors.centerIn: parent
            spacing: 20
            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: true; scale: 1.5 }
            Text {
                text: overlay.transferText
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
            // Arrows and words stay whole on a narrow screen.
            scale: Math.min(1, (overlay.width - 60) / implicitWidth)
            spacing: 30
            layer.enabled: true
            layer.effect: DropShadow { radius: 10; verticalOffset: 5; color: "#cc000000" }
            SystemSymbol { anchors.verticalCenter: parent.verticalCenter; name: "arrow.up.right"; size: 96; font.weight: Font.Black }
            Text {
                objectName: "lookAtCameraText"
                anchors.verticalCenter: parent.verticalCenter
                text: overlay.promptText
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
        onTapped: overlay.cancel()
    }

    Item {
        objectName: "shotCounter"
        anchors.right: parent.right
        anchors.rightMargin: 50
        y: 50
        z: 3
        visible: overlay.showCounter
        width: counter.implicitWidth + 80
        height: counter.implicitHeight + 40
        Rectangle { anchors.fill: parent; radius: 25; color: "#d91c1c1e" }
        Text {
            id: counter
            objectName: "shotCounterText"
            anchors.centerIn: parent
            text: overlay.counterText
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
        opacity: overlay.borderBlink ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: overlay.borderBlink ? 100 : 300 } }
    }

    Rectangle {
        objectName: "screenFlash"
        anchors.fill: parent
        z: 10
        color: "white"
        opacity: overlay.showFlash ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: overlay.showFlash ? 50 : 400 } }
    }

    Item {
        objectName: "processingOverlay"
        anchors.fill: parent
        z: 100
        opacity: overlay.processing ? 1 : 0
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
                text: overlay.processingText
                color: "white"
                font.pixelSize: 30
                font.bold: true
            }
        }
    }
}
