import QtQuick
import QtQuick.Controls
import Lumora

// A boomerang clip being taken: the template with the live camera in the
// slot being filled and the first frame of each finished clip in its slot,
// the countdown with its prompt to move, then the recording panel filling up
// over the clip and the extraction of its frames.
Item {
    id: capture
    objectName: "boomerangCapture"
    property var model
    // The chosen template, as the screens present it.
    property var design

    CaptureOverlay {
        id: overlay
        anchors.fill: parent
        // A template without photo slots takes its clips into one slot.
        readonly property int slotCount: Math.max(1, capture.design.numberOfShots)
        design: capture.design
        config: AnimationConfig.templateConfig
        // Clips are never mirrored, and turned over by the mode whatever the camera.
        mirrorsShots: false
        uprightSource: false
        slotIndex: (capture.model.currentShotIndex - 1) % slotCount + 1
        capturedPhotos: capture.model.capturedPhotos
        isZoomedIn: capture.model.isZoomedIntoSlot
        showLiveCamera: capture.model.showLiveCameraInSlot
        countdown: capture.model.countdownValue
        borderBlink: capture.model.borderBlink
        showCounter: capture.model.totalShots >= 2
        counterText: qsTranslate("Lumora", "Boomerang %1 sur %2").arg(capture.model.currentShotIndex).arg(capture.model.totalShots)
        promptText: qsTranslate("Lumora", "BOUGEZ ! BOOMERANG !")
        onCancel: capture.model.cancelSequence()
        scale: 0.5
        opacity: 0
        Component.onCompleted: {
            scale = 1
            opacity = 1
        }
        Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutBack } }
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }

    Loader {
        objectName: "recordingPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        active: capture.model.isRecordingBoomerang
        sourceComponent: Item {
            id: panel
            // Empty when the clip starts, full when the recorder stops.
            property real progress: capture.model.recordingProgress
            Behavior on progress { NumberAnimation { duration: capture.model.recordingSeconds * 1000 } }
            implicitWidth: recording.implicitWidth + 80
            implicitHeight: recording.implicitHeight + 80
            Rectangle { anchors.fill: parent; radius: 30; color: "#b31c1c1e" }
            Column {
                id: recording
                anchors.centerIn: parent
                spacing: 20
                Text {
                    objectName: "recordingText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Lumora", "Enregistrement en cours... Faites les fous !")
                    color: "white"
                    font.pixelSize: 28
                    font.bold: true
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 400
                    height: 20
                    radius: 10
                    color: "#4dffffff"
                    Rectangle {
                        objectName: "recordingBar"
                        width: 400 * panel.progress
                        height: parent.height
                        radius: 10
                        color: "#ff9500"
                    }
                }
            }
        }
    }

    Item {
        objectName: "extractionPanel"
        anchors.centerIn: parent
        visible: capture.model.isProcessingVideo
        width: extraction.implicitWidth + 80
        height: extraction.implicitHeight + 80
        Rectangle { anchors.fill: parent; radius: 30; color: "#b31c1c1e" }
        Column {
            id: extraction
            anchors.centerIn: parent
            spacing: 20
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
                scale: 2
                palette.dark: "white"
                palette.text: "white"
            }
            Text {
                objectName: "extractionText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Lumora", "Extraction...")
                color: "white"
                font.pixelSize: 24
                font.bold: true
            }
        }
    }
}
