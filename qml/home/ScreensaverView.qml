import QtQuick
import Lumora

// Covers the idle home screen; any touch wakes the booth (the idle detector
// sees the input and clears the idle state).
Rectangle {
    objectName: "screensaverView"
    color: "black"

    Text {
        objectName: "screensaverPrompt"
        anchors.centerIn: parent
        text: qsTranslate("Lumora", "TOUCHEZ L'ÉCRAN POUR COMMENCER")
        color: "white"
        font.pixelSize: 40
        font.bold: true
        SequentialAnimation on opacity {
            loops: Animation.Infinite
            NumberAnimation { from: 0.3; to: 1; duration: 1200; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1; to: 0.3; duration: 1200; easing.type: Easing.InOutQuad }
        }
    }
}
