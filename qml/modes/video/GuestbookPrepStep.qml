import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The guestbook's preparation: the guest is greeted by name, tries the
// microphone on the live meter and starts the countdown. Laid out from the
// area it is given so that it fits screens of any height.
Item {
    id: step
    objectName: "prepStep"
    property string guestName
    // The microphone's level, from 0 (silence) to 1.
    property real level: 0
    property bool micLightOn: false
    signal editName()
    signal start()

    readonly property var metrics: GuestbookPrepLayout.metrics(width, height)
    // The microphone keeps at least 8 pt from the top bar and the card, even
    // where the window is too short for its full size.
    readonly property real micSize: Math.max(0, Math.min(metrics.micZoneSize,
                                                         card.y - editButton.y - editButton.height - 16))
    readonly property real cardContentWidth: width - 80 - 2 * metrics.cardHorizontalInset
    readonly property color pink: "#ff2d55"

    // The microphone and its glow breathe between their size and this.
    property real breathPeak: 1
    property real breathScale: 1
    SequentialAnimation on breathScale {
        running: step.breathPeak > 1
        loops: Animation.Infinite
        NumberAnimation { to: step.breathPeak; duration: 2500; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 1; duration: 2500; easing.type: Easing.InOutQuad }
    }

    XAnimator on x { from: step.width; to: 0; duration: 350; easing.type: Easing.OutCubic }

    LabelButton {
        id: editButton
        objectName: "editNameButton"
        anchors { top: parent.top; left: parent.left; topMargin: 40; leftMargin: 40 }
        symbol: "chevron.left"
        text: qsTranslate("Lumora", "Modifier le prénom")
        fontSize: 24
        fontWeight: Font.DemiBold
        horizontalPadding: 25
        verticalPadding: 15
        cornerRadius: 20
        spacing: 8
        background: Qt.rgba(0.12, 0.12, 0.14, 0.55)
        onTapped: step.editName()
    }

    Item {
        id: micZone
        objectName: "micZone"
        readonly property real spaceTop: editButton.y + editButton.height + 8
        readonly property real spaceBottom: card.y - 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1.15 * step.micSize
        height: width
        y: spaceTop + (spaceBottom - spaceTop - height) / 2

        RadialGradient {
            objectName: "micGlow"
            anchors.fill: parent
            scale: step.breathScale
            horizontalRadius: 0.6 * step.micSize
            verticalRadius: horizontalRadius
            gradient: Gradient {
                GradientStop { position: 0.08 / 0.6; color: Qt.rgba(1, 0.18, 0.33, 0.28) }
                GradientStop { position: 0.57; color: Qt.rgba(0.69, 0.32, 0.87, 0.12) }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        Item {
            id: pictures
            objectName: "micPictures"
            anchors.centerIn: parent
            width: offPicture.width
            height: step.micSize
            scale: step.breathScale
            property color shadowColor: step.micLightOn ? Qt.rgba(0.2, 0.78, 0.35, 0.45) : "transparent"
            Behavior on shadowColor { ColorAnimation { duration: 600; easing.type: Easing.InOutQuad } }
            layer.enabled: step.micSize > 0
            layer.effect: DropShadow {
                color: pictures.shadowColor
                radius: 0.12 * step.micSize
                samples: 49
                transparentBorder: true
            }

            Image {
                id: offPicture
                objectName: "micLightOff"
                height: step.micSize
                width: implicitWidth > 0 ? height * implicitWidth / implicitHeight : 0
                sourceSize.height: Math.max(1, step.micSize)
                source: "images/mic_lightoff.svg"
                fillMode: Image.PreserveAspectFit
                opacity: step.micLightOn ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
            }
            Image {
                objectName: "micLightOn"
                anchors.fill: offPicture
                sourceSize.height: Math.max(1, step.micSize)
                source: "images/mic_lighton.svg"
                fillMode: Image.PreserveAspectFit
                opacity: step.micLightOn ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
            }
        }
    }

    Rectangle {
        id: card
        objectName: "prepCard"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: content.width + 2 * step.metrics.cardHorizontalInset
        height: Math.min(content.implicitHeight + 2 * step.metrics.cardVerticalInset, step.metrics.cardMaxHeight)
        radius: 40
        color: Qt.rgba(0.12, 0.12, 0.14, 0.55)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.15)

        RectangularGlow {
            z: -1
            anchors.fill: parent
            anchors.topMargin: -10
            anchors.bottomMargin: 10
            glowRadius: 20
            cornerRadius: card.radius + glowRadius
            color: Qt.rgba(0, 0, 0, 0.4)
        }

        Column {
            id: content
            anchors.centerIn: parent
            spacing: step.metrics.cardSpacing

            Row {
                id: greeting
                objectName: "greeting"
                readonly property string text: greetingStart.text + greetingName.text + greetingEnd.text
                // One sentence for the translators; the name between its halves gets its own colours.
                readonly property var parts: qsTranslate("Lumora", "Préparez-vous, %1 !").split("%1")
                anchors.horizontalCenter: parent.horizontalCenter
                Text {
                    id: greetingStart
                    text: greeting.parts[0]
                    color: "white"
                    font.pixelSize: step.metrics.textSize
                    font.bold: true
                }
                Text {
                    id: greetingName
                    objectName: "greetingName"
                    text: step.guestName
                    color: "white"
                    font.pixelSize: step.metrics.textSize
                    font.bold: true
                    layer.enabled: text !== ""
                    layer.effect: LinearGradient {
                        start: Qt.point(0, 0)
                        end: Qt.point(greetingName.width, 0)
                        gradient: Gradient {
                            GradientStop { position: 0; color: Qt.rgba(0.72, 0.22, 1.0, 1) }
                            GradientStop { position: 1; color: step.pink }
                        }
                    }
                }
                Text {
                    id: greetingEnd
                    text: greeting.parts.length > 1 ? greeting.parts[1] : ""
                    color: "white"
                    font.pixelSize: step.metrics.textSize
                    font.bold: true
                }
            }

            Text {
                objectName: "instruction"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, step.cardContentWidth)
                text: qsTranslate("Lumora", "Prenez le micro et parlez pour tester votre voix :")
                color: Qt.rgba(1, 1, 1, 0.75)
                font.pixelSize: step.metrics.textSize
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            PremiumMicVisualizer {
                anchors.horizontalCenter: parent.horizontalCenter
                height: step.metrics.meterHeight
                level: step.level
                barCount: 30
            }

            LabelButton {
                objectName: "startButton"
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "arrow.right.circle.fill"
                symbolAfterText: true
                text: qsTranslate("Lumora", "Commencer")
                fontSize: step.metrics.startButtonFontSize
                fontWeight: Font.Black
                horizontalPadding: step.metrics.startButtonHorizontalInset
                verticalPadding: step.metrics.startButtonVerticalInset
                cornerRadius: 40
                spacing: 12
                background: step.pink
                shadowColor: Qt.rgba(1, 0.18, 0.33, 0.6)
                shadowRadius: 20
                shadowOffset: 10
                onTapped: step.start()
            }
        }
    }
}
