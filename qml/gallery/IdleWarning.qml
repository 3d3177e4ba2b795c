import QtQuick
import QtQuick.Layouts

// "Are you still there?" over a guest screen left alone: the countdown line,
// and a tap anywhere (or on "Je suis là !") that restarts the countdown.
Item {
    id: warning
    property string countdownText
    property bool shown
    signal touched()

    anchors.fill: parent
    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 250 } }

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
        MouseArea {
            anchors.fill: parent
            onPressed: warning.touched()
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: warningColumn.implicitWidth + 160
        height: warningColumn.implicitHeight + 160
        radius: 50
        color: "#f21c1c1e"
        border.color: "#4dffffff"
        border.width: 2

        ColumnLayout {
            id: warningColumn
            anchors.centerIn: parent
            spacing: 35
            Text {
                objectName: "warningTitle"
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("Lumora", "Êtes-vous toujours là ?")
                color: "white"
                font.pixelSize: 55
                font.bold: true
            }
            Text {
                objectName: "warningCountdown"
                Layout.alignment: Qt.AlignHCenter
                text: warning.countdownText
                color: "#ccffffff"
                font.pixelSize: 30
            }
            PillButton {
                objectName: "stillHereButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
                label: "☝  " + qsTranslate("Lumora", "Je suis là !")
                labelObjectName: "stillHereLabel"
                fontSize: 32
                horizontalPadding: 50
                verticalPadding: 25
                onTapped: warning.touched()
            }
        }
    }
}
