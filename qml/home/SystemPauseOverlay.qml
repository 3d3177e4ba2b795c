import QtQuick
import QtQuick.Controls
import Lumora

// The cooling pause covers the booth until it ends; staff can end it early
// with the faint button in the bottom-right corner.
Rectangle {
    id: overlay
    objectName: "pauseOverlay"
    color: Qt.rgba(0, 0, 0, 0.95)

    // Swallows taps meant for the screen below.
    TouchShield { anchors.fill: parent }

    SnowFall { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 40

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "❄"
            color: "#0a84ff"
            font.pixelSize: 100
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.4; duration: 900; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 0.4; to: 1; duration: 900; easing.type: Easing.InOutQuad }
            }
        }
        Text {
            objectName: "pauseTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Refroidissement Système")
            color: "white"
            font.pixelSize: 60
            font.weight: Font.Black
        }
        Text {
            objectName: "pauseMessage"
            width: overlay.width - 200
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTranslate("Lumora", "Pour vous garantir la meilleure qualité photo tout au long de la soirée, l'appareil prend une courte pause pour refroidir son capteur.")
            color: "grey"
            font.pixelSize: 28
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.implicitWidth + 80
            height: card.implicitHeight + 80
            radius: 30
            color: Qt.rgba(1, 1, 1, 0.08)
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.2)
            Column {
                id: card
                anchors.centerIn: parent
                spacing: 15
                Text {
                    objectName: "pauseResumeLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Lumora", "Reprise dans")
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 22
                }
                Text {
                    objectName: "pauseCountdown"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Pauses.countdownText
                    color: "#0a84ff"
                    font.pixelSize: 80
                    font.bold: true
                    font.family: "monospace"
                }
            }
        }
    }

    AbstractButton {
        objectName: "resumeButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        padding: 30
        contentItem: Text { text: "●"; color: Qt.rgba(1, 1, 1, 0.05); font.pixelSize: 28 }
        background: Item {}
        onClicked: Pauses.endPause()
    }
}
