import QtQuick
import Lumora

// The cooling pause covers the booth until it ends.
Rectangle {
    objectName: "pauseOverlay"
    color: "#101018"

    Column {
        anchors.centerIn: parent
        spacing: 16
        Text {
            objectName: "pauseTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Pause de refroidissement")
            color: "white"
            font.pixelSize: 44
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Le photobooth reprend dans quelques minutes")
            color: "#ccffffff"
            font.pixelSize: 24
        }
        Text {
            objectName: "pauseCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property int seconds: Math.max(0, Pauses.remainingPauseSeconds)
            text: Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0")
            color: "white"
            font.pixelSize: 96
            font.bold: true
            font.family: "monospace"
        }
    }

    MouseArea { anchors.fill: parent }
}
