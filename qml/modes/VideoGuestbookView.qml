import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Lumora

// The video guestbook: the guest's first name, the microphone test, the
// countdown, the take, the message being sealed, the thanks or the error.
// The model of this visit decides; this file draws its steps over the webcam.
Item {
    id: screen
    objectName: "videoGuestbookView"

    readonly property var model: VideoGuestbooks.newVisit()
    readonly property string step: model.stepName
    readonly property bool cameraStep: step === "prep" || step === "countdown" || step === "recording"
    readonly property color pink: "#ff2d55"
    readonly property color red: "#ff3b30"

    Component.onCompleted: model.viewAppeared()
    Component.onDestruction: model.viewDisappeared()

    // ------------------------------------------------------- background
    // Always the webcam, never mirrored: guests see the room as it is.
    Item {
        objectName: "cameraBackground"
        anchors.fill: parent
        opacity: screen.cameraStep ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

        LivePreviewView {
            objectName: "guestbookPreview"
            anchors.fill: parent
            zoom: screen.model.liveViewZoom
            isPortrait: screen.model.isPortrait
            isCameraInverted: screen.model.isCameraInverted
            isMirrorEffectEnabled: false
            fillScreen: screen.model.liveViewFillScreen
            layer.enabled: screen.step === "prep"
            layer.effect: FastBlur { radius: 20 }
        }
    }

    Item {
        objectName: "dimmedBackground"
        anchors.fill: parent
        opacity: screen.cameraStep ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.8) }
        Rectangle { anchors.fill: parent; color: Qt.rgba(0.12, 0.12, 0.14, 0.5) }
    }

    Item {
        anchors.fill: parent
        visible: screen.cameraStep
        Rectangle {
            anchors { top: parent.top; left: parent.left; right: parent.right }
            height: 150
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.6) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle {
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
            height: 200
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.8) }
            }
        }
    }

    // ------------------------------------------------------------ steps
    Loader {
        anchors.fill: parent
        active: screen.step === "nameInput"
        sourceComponent: GuestbookNameStep {
            guestName: screen.model.guestName
            keyboardLayout: screen.model.keyboardLayout
            onNameEdited: name => screen.model.guestName = name
            onBack: screen.model.resetAndGoHome()
            onCommit: screen.model.commitName()
        }
    }

    Loader {
        anchors.fill: parent
        active: screen.step === "prep"
        sourceComponent: GuestbookPrepStep {
            guestName: screen.model.guestName
            level: MicLevelMeter.normalizedLevel(screen.model.audioLevel)
            breathPeak: screen.model.micBreathScale
            micLightOn: screen.model.micLightOn
            onEditName: screen.model.editName()
            onStart: screen.model.startCountdown()
            Component.onCompleted: screen.model.prepAppeared()
            Component.onDestruction: screen.model.prepDisappeared()
        }
    }

    Loader {
        anchors.fill: parent
        active: screen.step === "countdown"
        sourceComponent: Item {
            objectName: "countdownStep"

            LabelButton {
                objectName: "cancelButton"
                anchors { top: parent.top; left: parent.left; topMargin: 40; leftMargin: 40 }
                symbol: "xmark.circle.fill"
                text: qsTranslate("Lumora", "Annuler")
                fontSize: 24
                horizontalPadding: 20
                verticalPadding: 12
                cornerRadius: 20
                spacing: 8
                background: Qt.rgba(1, 0.23, 0.19, 0.8)
                onTapped: screen.model.cancelRecording()
            }

            Column {
                anchors.centerIn: parent
                spacing: 20
                visible: screen.model.countdownValue > 0
                Text {
                    objectName: "countdownPrompt"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Lumora", "Sourire... Et parlez FORT !")
                    color: "white"
                    font.pixelSize: 40
                    font.bold: true
                    // Readable over a bright room.
                    style: Text.Raised
                    styleColor: Qt.rgba(0, 0, 0, 0.4)
                }
                Text {
                    id: number
                    objectName: "countdownNumber"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.model.countdownValue
                    color: screen.pink
                    font.pixelSize: 250
                    font.bold: true
                    layer.enabled: true
                    layer.effect: DropShadow {
                        color: Qt.rgba(1, 0.18, 0.33, 0.5)
                        radius: 20
                        samples: 41
                        verticalOffset: 10
                        transparentBorder: true
                    }
                    onTextChanged: entrance.restart()
                    ParallelAnimation {
                        id: entrance
                        NumberAnimation { target: number; property: "scale"; from: 1.5; to: 1; duration: 400; easing.type: Easing.OutQuad }
                        NumberAnimation { target: number; property: "opacity"; from: 0; to: 1; duration: 400 }
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: screen.step === "recording"
        sourceComponent: GuestbookRecordingStep {
            clockText: screen.model.recordingClockText
            clockIsRed: screen.model.recordingClockIsRed
            blinking: screen.model.borderBlink
            onStop: screen.model.stopRecording()
        }
    }

    Loader {
        anchors.fill: parent
        active: screen.step === "processing"
        sourceComponent: Item {
            objectName: "processingStep"
            Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.8) }
            Column {
                anchors.centerIn: parent
                spacing: 30
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: true
                    scale: 2.5
                    palette.dark: screen.pink
                    palette.text: screen.pink
                }
                Text {
                    objectName: "processingText"
                    text: qsTranslate("Lumora", "Mise sous pli de votre message...")
                    color: "white"
                    font.pixelSize: 34
                    font.bold: true
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: screen.step === "result"
        sourceComponent: Item {
            Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.8) }
            GuestbookThanksStep {
                anchors.fill: parent
                guestName: screen.model.guestName
                onGoHome: screen.model.resetAndGoHome()
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: screen.step === "error"
        sourceComponent: Item {
            objectName: "errorStep"
            Column {
                anchors.centerIn: parent
                width: parent.width - 100
                spacing: 30
                SystemSymbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "exclamationmark.triangle.fill"
                    size: 80
                    color: screen.red
                }
                Text {
                    objectName: "errorTitle"
                    width: parent.width
                    text: qsTranslate("Lumora", "Oups, un problème est survenu")
                    color: "white"
                    font.pixelSize: 40
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "errorMessage"
                    width: parent.width
                    text: screen.model.errorMessage
                    color: "#8e8e93"
                    font.pixelSize: 28
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                // The way home sits a further 20 pt lower.
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: errorHomeButton.width
                    height: errorHomeButton.height + 20
                    LabelButton {
                        id: errorHomeButton
                        objectName: "errorHomeButton"
                        anchors.bottom: parent.bottom
                        symbol: "house.fill"
                        text: qsTranslate("Lumora", "Retour à l'accueil")
                        fontSize: 28
                        horizontalPadding: 40
                        verticalPadding: 20
                        cornerRadius: 30
                        spacing: 10
                        background: screen.red
                        onTapped: screen.model.resetAndGoHome()
                    }
                }
            }
        }
    }
}
