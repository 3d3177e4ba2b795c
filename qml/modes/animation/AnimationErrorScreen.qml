import QtQuick
import Lumora

// The error step of an animation mode: what went wrong, and the way home.
Item {
    id: screen
    objectName: "errorScreen"
    property var model

    Rectangle { anchors.fill: parent; color: "#cc000000" }
    MouseArea { anchors.fill: parent }
    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 30
        SystemSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "exclamationmark.triangle.fill"
            size: 96
            color: "#ff3b30"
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
            color: "gray"
            font.pixelSize: 28
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 20 }
        LabelButton {
            objectName: "errorHomeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "house.fill"
            text: qsTranslate("Lumora", "Retour à l'accueil")
            fontSize: 24
            background: "#ff3b30"
            cornerRadius: 30
            onTapped: screen.model.resetAndGoHome()
        }
    }
}
