import QtQuick
import Lumora

// The photo mode: each visit gets its own session, which this frame follows
// step by step (template choice, capture, result, error). Leaving the screen
// ends the session so that nothing of it fires afterwards.
Item {
    id: photoView
    objectName: "photoView"

    readonly property PhotoSessionModel session: PhotoSessions.begin()
    Component.onDestruction: PhotoSessions.end(session)

    Loader {
        anchors.fill: parent
        active: photoView.session !== null
        sourceComponent: Item {
            id: frame
            readonly property PhotoSessionModel session: photoView.session
            readonly property int step: session.currentStep

            Loader {
                anchors.fill: parent
                active: frame.step === PhotoSessionModel.PhotoStep.templateSelection
                sourceComponent: Item {
                    Rectangle { anchors.fill: parent; color: "#80000000" }
                    Rectangle { anchors.fill: parent; color: "#1c1c1e"; opacity: 0.8 * 0.6 }
                    TemplateChoiceView {
                        anchors.fill: parent
                        session: frame.session
                    }
                }
            }
            Loader {
                anchors.fill: parent
                active: frame.step === PhotoSessionModel.PhotoStep.activeCapture
                sourceComponent: Item {
                    Rectangle { anchors.fill: parent; color: "black" }
                    Loader {
                        anchors.fill: parent
                        active: frame.session.selectedDesign.id !== undefined
                        sourceComponent: CaptureOverlay {
                            design: frame.session.selectedDesign
                            config: frame.session.screenConfig
                            slotIndex: frame.session.currentShotIndex
                            capturedPhotos: frame.session.capturedPhotos
                            isZoomedIn: frame.session.isZoomedIntoSlot
                            showLiveCamera: frame.session.showLiveCameraInSlot
                            countdown: frame.session.countdownValue
                            borderBlink: frame.session.borderBlink
                            showFlash: frame.session.showFlash
                            showCounter: frame.session.totalShots >= 2
                            counterText: qsTranslate("Lumora", "Photo %1 sur %2").arg(frame.session.currentShotIndex).arg(frame.session.totalShots)
                            showTransfer: frame.session.isCanonTakingPhoto
                            transferText: qsTranslate("Lumora", "Transfert...")
                            processing: frame.session.isProcessingPhoto
                            processingText: qsTranslate("Lumora", "Création de votre chef-d'œuvre...")
                            onCancel: frame.session.cancelCaptureSequence()
                        }
                    }
                }
            }
            Loader {
                anchors.fill: parent
                active: frame.step === PhotoSessionModel.PhotoStep.result && frame.session.hasFinalImage
                sourceComponent: ResultScreen { session: frame.session }
            }
            Loader {
                anchors.fill: parent
                active: frame.step === PhotoSessionModel.PhotoStep.error
                sourceComponent: Item {
                    objectName: "errorScreen"
                    Rectangle { anchors.fill: parent; color: "#cc000000" }
                    Column {
                        anchors.centerIn: parent
                        width: parent.width
                        spacing: 30
                        SystemSymbol {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "exclamationmark.triangle.fill"
                            size: 96
                            color: "#ff3b30"
                        }
                        Text {
                            objectName: "errorTitle"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTranslate("Lumora", "Oops, un problème est survenu")
                            color: "white"
                            font.pixelSize: 40
                            font.bold: true
                        }
                        Text {
                            objectName: "errorMessage"
                            width: parent.width - 100
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: frame.session.errorMessage
                            color: "gray"
                            font.pixelSize: 22
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                        }
                        Item { width: 1; height: 20 - 30 + 30 }
                        LabelButton {
                            objectName: "errorHomeButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            symbol: "house.fill"
                            text: qsTranslate("Lumora", "Retour à l'accueil")
                            fontSize: 24
                            background: "#ff3b30"
                            cornerRadius: 30
                            onTapped: frame.session.resetAndGoHome()
                        }
                    }
                }
            }
        }
    }
}
