import QtQuick
import Lumora

// The cooling pause covers the booth until it ends.
Rectangle {
    color: "#f0101018"

    Column {
        anchors.centerIn: parent
        spacing: 16
        Text {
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
    }

    MouseArea { anchors.fill: parent }
}
