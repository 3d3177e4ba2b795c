import QtQuick
import QtQuick.Controls
import Lumora

// The video message screen: the choice of length, the countdown over the live
// picture, the recording panel, the crop in progress, the error and the
// result. The model of this visit decides; this file only draws its steps.
Item {
    id: screen
    objectName: "videoView"

    readonly property var model: VideoMessages.newVisit()
    readonly property string step: model.stepName

    Component.onCompleted: model.introAppeared()
    Component.onDestruction: model.viewDisappeared()

    // ------------------------------------------------------------ intro
    Item {
        id: intro
        objectName: "introStep"
        anchors.fill: parent
        visible: screen.step === "intro"

        Rectangle { anchors.fill: parent; color: "black"; opacity: 0.3 }
        Rectangle { anchors.fill: parent; color: "#202024"; opacity: 0.8 * 0.6 }

        PillButton {
            objectName: "backButton"
            anchors { top: parent.top; left: parent.left; topMargin: 40; leftMargin: 40 }
            label: "‹  " + qsTranslate("Lumora", "Retour")
            fontSize: 30
            horizontalPadding: 25
            verticalPadding: 15
            radius: 20
            color: "#66202024"
            border.width: 1
            border.color: "#4dffffff"
            onTapped: screen.model.resetAndGoHome()
            textColor: "white"
            labelObjectName: objectName + "Label"
        }

        Column {
            anchors.centerIn: parent
            spacing: 40

            // A video camera: the body and its lens wedge.
            Row {
                objectName: "videoSymbol"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Rectangle { width: 90; height: 66; radius: 14; color: "red" }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "◀"
                    color: "red"
                    font.pixelSize: 56
                }
            }
            Text {
                objectName: "screenTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Lumora", "Laissez un Message Vidéo")
                color: "white"
                font.pixelSize: 55
                font.weight: Font.Black
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: durationPanel.implicitWidth + 80
                height: durationPanel.implicitHeight + 80
                radius: 20
                color: "#1affffff"

                Column {
                    id: durationPanel
                    anchors.centerIn: parent
                    spacing: 15
                    Text {
                        objectName: "durationText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTranslate("Lumora", "Durée de l'enregistrement : %1 secondes")
                              .arg(Math.round(screen.model.selectedDuration))
                        color: "white"
                        font.pixelSize: 30
                        font.bold: true
                    }
                    Slider {
                        id: durationSlider
                        objectName: "durationSlider"
                        anchors.horizontalCenter: parent.horizontalCenter
                        // The knob is a finger's size on any screen.
                        readonly property real knob: TouchSizes.minimum(Window.width, Window.height)
                        width: 400
                        height: knob
                        from: 5
                        to: 30
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: screen.model.selectedDuration
                        onMoved: screen.model.selectedDuration = value
                        background: Rectangle {
                            x: durationSlider.leftPadding
                            y: durationSlider.topPadding + durationSlider.availableHeight / 2 - height / 2
                            width: durationSlider.availableWidth
                            height: 6
                            radius: 3
                            color: "#4dffffff"
                            Rectangle {
                                width: durationSlider.visualPosition * parent.width
                                height: parent.height
                                radius: 3
                                color: "red"
                            }
                        }
                        handle: Rectangle {
                            x: durationSlider.leftPadding + durationSlider.visualPosition * (durationSlider.availableWidth - width)
                            y: durationSlider.topPadding + durationSlider.availableHeight / 2 - height / 2
                            objectName: "durationKnob"
                            implicitWidth: durationSlider.knob
                            implicitHeight: durationSlider.knob
                            radius: width / 2
                            color: "white"
                        }
                    }
                }
            }
        }

        PillButton {
            objectName: "recordButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            label: "◉  " + qsTranslate("Lumora", "Enregistrer")
            fontSize: 28
            horizontalPadding: 60
            verticalPadding: 25
            radius: 40
            color: "#e6ff0000"
            onTapped: screen.model.startCountdown()
            textColor: "white"
            labelObjectName: objectName + "Label"
        }
    }

    // -------------------------------------------------------- countdown
    Item {
        objectName: "countdownStep"
        anchors.fill: parent
        visible: screen.step === "countdown"

        PillButton {
            objectName: "cancelButton"
            anchors { top: parent.top; left: parent.left; topMargin: 40; leftMargin: 40 }
            label: "✕  " + qsTranslate("Lumora", "Annuler")
            fontSize: 26
            horizontalPadding: 20
            verticalPadding: 12
            radius: 20
            color: "#ccff0000"
            onTapped: screen.model.cancelSequence()
            textColor: "white"
            labelObjectName: objectName + "Label"
        }

        Text {
            id: countdownNumber
            objectName: "countdownNumber"
            anchors.centerIn: parent
            visible: screen.model.countdownValue > 0
            text: screen.model.countdownValue
            color: "white"
            font.pixelSize: 250
            font.bold: true
            style: Text.Raised
            styleColor: "#4d000000"
            onTextChanged: entrance.restart()
            ParallelAnimation {
                id: entrance
                NumberAnimation { target: countdownNumber; property: "scale"; from: 1.5; to: 1; duration: 300; easing.type: Easing.OutBack }
                NumberAnimation { target: countdownNumber; property: "opacity"; from: 0; to: 1; duration: 300 }
            }
        }

        Row {
            id: lookBanner
            objectName: "lookBanner"
            readonly property bool shown: screen.model.countdownValue >= 1 && screen.model.countdownValue <= 3
            anchors.horizontalCenter: parent.horizontalCenter
            y: shown ? 60 : -height
            opacity: shown ? 1 : 0
            visible: opacity > 0
            spacing: 30
            Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
            Behavior on opacity { NumberAnimation { duration: 300 } }

            Repeater {
                model: ["↗", qsTranslate("Lumora", "REGARDEZ L'APPAREIL PHOTO !"), "↖"]
                delegate: Text {
                    required property string modelData
                    required property int index
                    objectName: index === 1 ? "lookBannerText" : ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    color: "white"
                    font.pixelSize: index === 1 ? 60 : 80
                    font.weight: Font.Black
                    horizontalAlignment: Text.AlignHCenter
                    style: Text.Raised
                    styleColor: "#cc000000"
                }
            }
        }
    }

    // -------------------------------------------------------- recording
    Rectangle {
        id: recordingPanel
        objectName: "recordingStep"
        visible: screen.step === "recording"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
        width: recordingColumn.implicitWidth + 80
        height: recordingColumn.implicitHeight + 80
        radius: 30
        color: "#99202024"

        // Runs from empty to full over the take, as the model starts it.
        property real shownProgress: screen.model.recordingProgress
        Behavior on shownProgress {
            enabled: screen.step === "recording"
            NumberAnimation { duration: screen.model.selectedDuration * 1000; easing.type: Easing.Linear }
        }

        Column {
            id: recordingColumn
            anchors.centerIn: parent
            spacing: 20
            Row {
                spacing: 15
                Rectangle {
                    id: recordingDot
                    objectName: "recordingDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    radius: 10
                    color: "red"
                    SequentialAnimation on opacity {
                        running: screen.step === "recording"
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 0.3; duration: 500; easing.type: Easing.InOutQuad }
                        NumberAnimation { from: 0.3; to: 1; duration: 500; easing.type: Easing.InOutQuad }
                    }
                }
                Text {
                    objectName: "recordingText"
                    text: qsTranslate("Lumora", "Enregistrement en cours... Parlez !")
                    color: "white"
                    font.pixelSize: 30
                    font.bold: true
                }
            }
            Rectangle {
                objectName: "recordingProgressTrack"
                width: 400
                height: 20
                radius: 10
                color: "#4dffffff"
                Rectangle {
                    objectName: "recordingProgressFill"
                    width: parent.width * recordingPanel.shownProgress
                    height: parent.height
                    radius: 10
                    color: "red"
                }
            }
        }
    }

    // ------------------------------------------------------- processing
    Item {
        objectName: "processingStep"
        anchors.fill: parent
        visible: screen.step === "processing"

        Rectangle { anchors.fill: parent; color: "black"; opacity: 0.7 }
        Rectangle { anchors.fill: parent; color: "#202024"; opacity: 0.6 }
        Column {
            anchors.centerIn: parent
            spacing: 30
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
                scale: 2.5
                palette.dark: "red"
                palette.text: "red"
            }
            Text {
                objectName: "processingText"
                text: qsTranslate("Lumora", "Recadrage de la vidéo en cours...")
                color: "white"
                font.pixelSize: 40
                font.bold: true
            }
        }
    }

    // ------------------------------------------------------------ error
    Item {
        objectName: "errorStep"
        anchors.fill: parent
        visible: screen.step === "error"

        Rectangle { anchors.fill: parent; color: "black"; opacity: 0.8 }
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 30
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "⚠"
                color: "red"
                font.pixelSize: 80
            }
            Text {
                objectName: "errorTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Lumora", "Oups, un problème est survenu")
                color: "white"
                font.pixelSize: 40
                font.bold: true
            }
            Text {
                objectName: "errorMessage"
                width: parent.width - 100
                anchors.horizontalCenter: parent.horizontalCenter
                text: screen.model.errorMessage
                color: "#8e8e93"
                font.pixelSize: 30
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: 0 }
            PillButton {
                objectName: "homeButton"
                anchors.horizontalCenter: parent.horizontalCenter
                label: "⌂  " + qsTranslate("Lumora", "Retour à l'accueil")
                fontSize: 30
                horizontalPadding: 40
                verticalPadding: 20
                radius: 30
                color: "red"
                onTapped: screen.model.resetAndGoHome()
                textColor: "white"
                labelObjectName: objectName + "Label"
            }
        }
    }

    // ----------------------------------------------------------- result
    Loader {
        objectName: "resultStep"
        anchors.fill: parent
        active: screen.step === "result" && screen.model.finalVideoURL !== ""
        sourceComponent: Component {
            VideoResultView { model: screen.model }
        }
    }

    // The white border that flashes with each number of the countdown.
    Rectangle {
        objectName: "blinkBorder"
        anchors.fill: parent
        z: 5
        color: "transparent"
        border.color: "white"
        border.width: 35
        opacity: screen.model.borderBlink ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: screen.model.borderBlink ? 100 : 300 }
        }
    }
}
