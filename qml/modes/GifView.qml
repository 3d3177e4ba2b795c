import QtQuick
import QtQuick.Controls
import Lumora

// The GIF mode: each visit gets its own model, whose step this screen draws
// (template, filter, capture, processing, result, error), with the camera
// check above every step and the camera-unreachable alert above all. Leaving
// the screen stops whatever the visit still had pending.
Item {
    id: screen
    objectName: "gifView"

    readonly property GifViewModel model: GifAnimations.newVisit()
    readonly property int step: model ? model.currentStep : GifViewModel.GifStep.templateSelection

    Component.onDestruction: if (model) model.viewDisappeared()

    // A booth without the GIF mode's services shows nothing here.
    Loader {
        anchors.fill: parent
        active: screen.model !== null
        sourceComponent: Item {
            Loader {
                anchors.fill: parent
                active: screen.step === GifViewModel.GifStep.templateSelection
                sourceComponent: AnimationTemplateSelection {
                    model: screen.model
                    startText: qsTranslate("Lumora", "Commencer l'animation")
                }
            }
            Loader {
                anchors.fill: parent
                active: screen.step === GifViewModel.GifStep.filterSelection
                sourceComponent: AnimationFilterSelection {
                    model: screen.model
                    onStart: screen.model.startCaptureSequence()
                }
            }
            Loader {
                anchors.fill: parent
                active: screen.step === GifViewModel.GifStep.activeCapture
                sourceComponent: Item {
                    Rectangle { anchors.fill: parent; color: "black" }
                    Loader {
                        id: captureLoader
                        anchors.fill: parent
                        readonly property var design: AnimationConfig.designsByID[screen.model.selectedDesignID]
                        active: design !== undefined
                        sourceComponent: CaptureOverlay {
                            // A template without photo slots takes its shots into one slot.
                            readonly property int slots: Math.max(1, captureLoader.design.numberOfShots)
                            design: captureLoader.design
                            config: AnimationConfig.templateConfig
                            // GIF shots are never mirrored.
                            mirrorsShots: false
                            slotIndex: (screen.model.currentShotIndex - 1) % slots + 1
                            capturedPhotos: screen.model.capturedPhotos
                            isZoomedIn: screen.model.isZoomedIntoSlot
                            showLiveCamera: screen.model.showLiveCameraInSlot
                            countdown: screen.model.countdownValue
                            borderBlink: screen.model.borderBlink
                            showFlash: screen.model.showFlash
                            showCounter: screen.model.totalShots >= 2
                            counterText: qsTranslate("Lumora", "Prise %1 sur %2").arg(screen.model.currentShotIndex).arg(screen.model.totalShots)
                            showTransfer: screen.model.isCanonTakingPhoto
                            transferText: qsTranslate("Lumora", "Capture...")
                            onCancel: screen.model.cancelCaptureSequence()
                        }
                    }
                }
            }
            Loader {
                anchors.fill: parent
                active: screen.step === GifViewModel.GifStep.processing
                sourceComponent: Item {
                    objectName: "processingStep"
                    Rectangle { anchors.fill: parent; color: "#99000000" }
                    Rectangle { anchors.fill: parent; color: "#d91c1c1e" }
                    Column {
                        anchors.centerIn: parent
                        spacing: 30
                        BusyIndicator {
                            anchors.horizontalCenter: parent.horizontalCenter
                            running: true
                            width: 100
                            height: 100
                            palette.dark: "#af52de"
                            palette.text: "#af52de"
                        }
                        Text {
                            objectName: "processingText"
                            text: qsTranslate("Lumora", "Intégration dans le design...")
                            color: "white"
                            font.pixelSize: 34
                            font.bold: true
                        }
                    }
                }
            }
            Loader {
                anchors.fill: parent
                active: screen.step === GifViewModel.GifStep.result && screen.model.finalGifURL !== ""
                sourceComponent: AnimationResultScreen { model: screen.model }
            }
            Loader {
                anchors.fill: parent
                active: screen.step === GifViewModel.GifStep.error
                sourceComponent: AnimationErrorScreen { model: screen.model }
            }

            CameraCheckOverlay {
                anchors.fill: parent
                z: 1000
                model: screen.model
            }
            Loader {
                anchors.fill: parent
                z: 5000
                active: screen.model.showCameraRepairFailedAlert
                sourceComponent: CameraRepairFailedAlert { model: screen.model }
            }
        }
    }
}
