import QtQuick
import QtQuick.Controls
import Lumora

// The boomerang mode: each visit gets its own model, whose step this screen
// draws over the live camera preview (template, filter, capture, processing,
// result, error), with the camera-unreachable alert above all. Leaving the
// screen tells the model, so that nothing of the visit runs on.
Item {
    id: screen
    objectName: "boomerangView"

    readonly property BoomerangViewModel model: Boomerangs.newVisit()
    readonly property int step: model.currentStep

    Component.onDestruction: model.viewDisappeared()

    Loader {
        anchors.fill: parent
        active: screen.step === BoomerangViewModel.BoomerangStep.templateSelection
        sourceComponent: AnimationTemplateSelection {
            model: screen.model
            startText: qsTranslate("Lumora", "Commencer le Boomerang")
        }
    }
    Loader {
        anchors.fill: parent
        active: screen.step === BoomerangViewModel.BoomerangStep.filterSelection
        sourceComponent: AnimationFilterSelection {
            model: screen.model
            onStart: screen.model.initiateCaptureProcess()
        }
    }
    Loader {
        anchors.fill: parent
        active: screen.step === BoomerangViewModel.BoomerangStep.activeCapture
        sourceComponent: Item {
            Rectangle { anchors.fill: parent; color: "black" }
            Loader {
                id: captureLoader
                anchors.fill: parent
                readonly property var design: AnimationConfig.designsByID[screen.model.selectedDesignID]
                active: design !== undefined
                sourceComponent: BoomerangCaptureView {
                    model: screen.model
                    design: captureLoader.design
                }
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: screen.step === BoomerangViewModel.BoomerangStep.processing
        sourceComponent: Item {
            objectName: "processingStep"
            Rectangle { anchors.fill: parent; color: "#b3000000" }
            Rectangle { anchors.fill: parent; color: "#1c1c1e"; opacity: 0.6 }
            Column {
                anchors.centerIn: parent
                spacing: 30
                // Drawn 2.5 times its size, and laid out at that size.
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: spinner.width * spinner.scale
                    height: spinner.height * spinner.scale
                    BusyIndicator {
                        id: spinner
                        anchors.centerIn: parent
                        running: true
                        scale: 2.5
                        palette.dark: "#ff9500"
                        palette.text: "#ff9500"
                    }
                }
                Text {
                    objectName: "processingText"
                    text: qsTranslate("Lumora", "Création du Boomerang avec le design...")
                    color: "white"
                    font.pixelSize: 28
                    font.bold: true
                }
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: screen.step === BoomerangViewModel.BoomerangStep.result && screen.model.finalGifURL !== ""
        sourceComponent: AnimationResultScreen {
            model: screen.model
            qrTitle: qsTranslate("Lumora", "Récupérez votre Boomerang")
            barColor: "#ccff9500"
            barGlows: false
            blurredBackdrop: false
            actionBarSideMargin: 40
            finishSpacing: 12
            deleteConfirmation: Component {
                AnimationDeletePopup {
                    model: screen.model
                    title: qsTranslate("Lumora", "Supprimer ce Boomerang ?")
                }
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: screen.step === BoomerangViewModel.BoomerangStep.error
        sourceComponent: AnimationErrorScreen { model: screen.model }
    }
    Loader {
        anchors.fill: parent
        z: 5000
        active: screen.model.showCameraRepairFailedAlert
        sourceComponent: CameraRepairFailedAlert { model: screen.model }
    }
}
