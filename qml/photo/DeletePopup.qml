import QtQuick
import Lumora

// Confirms the deletion of a result: a warning sign, the question and its
// consequence, "Annuler" and "Oui, supprimer". Each mode gives its texts and
// the sizes of its card.
ResultPopup {
    id: popup
    objectName: "deletePopup"
    property string title
    property string message
    property real iconSize: 100
    property real titleSize: 46
    property real messageSize: 26
    property real textSpacing: 16
    property real buttonFontSize: 28
    property real buttonHorizontalPadding: 50
    property real buttonVerticalPadding: 22
    property real buttonCornerRadius: 40
    property real buttonSpacing: 30
    signal cancelled()
    signal confirmed()
    dimOpacity: 0.8
    cardSpacing: 40
    shadowColor: "#33ff3b30"
    shadowOffset: 20
    onDimmingTapped: cancelled()

    SystemSymbol {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "exclamationmark.triangle.fill"
        size: popup.iconSize
        color: "#ff3b30"
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: popup.textSpacing
        Text {
            objectName: "deleteTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: popup.title
            color: "white"
            font.pixelSize: popup.titleSize
            font.bold: true
        }
        Text {
            objectName: "deleteMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            text: popup.message
            color: "gray"
            font.pixelSize: popup.messageSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: popup.buttonSpacing
        LabelButton {
            objectName: "deleteCancelButton"
            text: qsTranslate("Lumora", "Annuler")
            fontSize: popup.buttonFontSize
            horizontalPadding: popup.buttonHorizontalPadding
            verticalPadding: popup.buttonVerticalPadding
            cornerRadius: popup.buttonCornerRadius
            onTapped: popup.cancelled()
        }
        LabelButton {
            objectName: "deleteConfirmButton"
            symbol: "trash.fill"
            text: qsTranslate("Lumora", "Oui, supprimer")
            fontSize: popup.buttonFontSize
            spacing: 14
            horizontalPadding: popup.buttonHorizontalPadding
            verticalPadding: popup.buttonVerticalPadding
            cornerRadius: popup.buttonCornerRadius
            background: "#e6ff3b30"
            shadowColor: "#66ff3b30"
            shadowRadius: 12
            shadowOffset: 5
            onTapped: popup.confirmed()
        }
    }
}
