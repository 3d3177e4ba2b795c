import QtQuick
import Lumora

// The end of a lead session: another take with the same details, or done.
ResultPopup {
    id: popup
    objectName: "leadSessionEndPopup"
    property string message
    property string anotherText
    signal done()
    signal another()
    dimOpacity: 0.85
    cardSpacing: 35
    cardPadding: 60
    outlineOpacity: 0.3
    outlineWidth: 1.5
    shadowColor: "#99000000"
    shadowOffset: 0
    enterScale: 0.9

    SystemSymbol {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "person.fill.checkmark"
        size: 84
        color: "#0a84ff"
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Text {
            objectName: "leadEndTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Session terminée !")
            color: "white"
            font.pixelSize: 40
            font.weight: Font.Black
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 760
            text: popup.message
            color: "gray"
            font.pixelSize: 22
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 25
        LabelButton {
            objectName: "leadDoneButton"
            symbol: "xmark.circle.fill"
            text: qsTranslate("Lumora", "J'ai fini")
            fontSize: 24
            horizontalPadding: 40
            verticalPadding: 25
            background: "#e6ff3b30"
            onTapped: popup.done()
        }
        LabelButton {
            objectName: "leadAnotherButton"
            symbol: "camera.fill"
            text: popup.anotherText
            fontSize: 24
            horizontalPadding: 40
            verticalPadding: 25
            background: "#e60a84ff"
            shadowColor: "#4d0a84ff"
            shadowRadius: 10
            onTapped: popup.another()
        }
    }
}
