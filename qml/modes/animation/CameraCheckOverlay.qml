import QtQuick
import QtQuick.Controls
import Lumora

// Between two shots, while the camera is checked and, if need be, brought
// back: a card with a spinner and the stage under way, above every step.
Item {
    id: overlay
    objectName: "cameraCheckOverlay"
    property var model

    visible: opacity > 0
    opacity: model.isRecoveringCamera ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 250 } }

    Rectangle { anchors.fill: parent; color: "#d9000000" }
    MouseArea { anchors.fill: parent; enabled: overlay.visible }

    Rectangle {
        anchors.centerIn: parent
        width: content.implicitWidth + 100
        height: content.implicitHeight + 100
        radius: 30
        color: "#d91c1c1e"
        Column {
            id: content
            anchors.centerIn: parent
            spacing: 30
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: overlay.visible
                width: 100
                height: 100
                palette.dark: "white"
                palette.text: "white"
            }
            Text {
                objectName: "cameraCheckTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Lumora", "Vérification de l'appareil photo")
                color: "white"
                font.pixelSize: 32
                font.bold: true
            }
            Text {
                objectName: "cameraCheckMessage"
                anchors.horizontalCenter: parent.horizontalCenter
                text: overlay.model.recoveryMessage
                color: "#ff9500"
                font.pixelSize: 22
            }
        }
    }
}
