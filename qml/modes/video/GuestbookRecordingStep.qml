import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The take on the guestbook: a pulsing "ENREGISTREMENT" badge, the seconds
// left (red for the last five) and the button that ends the message early.
Item {
    id: step
    objectName: "recordingStep"
    // "00:30" down to "00:01".
    property string clockText
    property bool clockIsRed: false
    // The dot pulses while true.
    property bool blinking: false
    signal stop()

    component Badge: Rectangle {
        default property alias content: inner.data
        width: inner.implicitWidth + 60
        height: inner.implicitHeight + 30
        radius: 30
        color: Qt.rgba(0, 0, 0, 0.6)
        Row {
            id: inner
            anchors.centerIn: parent
            spacing: 15
        }
    }

    Badge {
        objectName: "recordingBadge"
        anchors { top: parent.top; left: parent.left; topMargin: 40; leftMargin: 40 }
        Rectangle {
            objectName: "recordingDot"
            anchors.verticalCenter: parent.verticalCenter
            width: 25
            height: 25
            radius: 12.5
            color: "#ff3b30"
            SequentialAnimation on opacity {
                running: step.blinking
                loops: Animation.Infinite
                NumberAnimation { to: 0.2; duration: 500; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutQuad }
            }
        }
        Text {
            objectName: "recordingLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Lumora", "ENREGISTREMENT")
            color: "white"
            font.pixelSize: 28
            font.bold: true
        }
    }

    Badge {
        objectName: "clockBadge"
        anchors { top: parent.top; right: parent.right; topMargin: 40; rightMargin: 40 }
        Text {
            objectName: "recordingClock"
            text: step.clockText
            color: step.clockIsRed ? "#ff3b30" : "white"
            font.family: "DejaVu Sans Mono"
            font.pixelSize: 35
            font.bold: true
        }
    }

    LabelButton {
        objectName: "stopButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
        symbol: "stop.fill"
        text: qsTranslate("Lumora", "Terminer le message")
        fontSize: 28
        horizontalPadding: 50
        verticalPadding: 25
        cornerRadius: 40
        spacing: 15
        background: Qt.rgba(1, 0.23, 0.19, 0.9)
        shadowColor: Qt.rgba(1, 0.23, 0.19, 0.5)
        shadowRadius: 15
        shadowOffset: 10
        onTapped: step.stop()
    }
}
