import QtQuick
import Lumora

// Confirms the deletion of the photo just taken.
ResultPopup {
    id: popup
    objectName: "deletePopup"
    property PhotoSessionModel session
    dimOpacity: 0.8
    cardSpacing: 40
    shadowColor: "#33ff3b30"
    shadowOffset: 20
    onDimmingTapped: session.closeDeleteConfirmation()

    SystemSymbol {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "exclamationmark.triangle.fill"
        size: 100
        color: "#ff3b30"
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        Text {
            objectName: "deleteTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Supprimer ce média ?")
            color: "white"
            font.pixelSize: 46
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Êtes-vous sûr de vouloir supprimer cette prise ?\nCette action est irréversible et le fichier sera effacé de la galerie.")
            color: "gray"
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 30
        LabelButton {
            objectName: "deleteCancelButton"
            text: qsTranslate("Lumora", "Annuler")
            fontSize: 28
            horizontalPadding: 50
            verticalPadding: 22
            cornerRadius: 40
            onTapped: popup.session.closeDeleteConfirmation()
        }
        LabelButton {
            objectName: "deleteConfirmButton"
            symbol: "trash.fill"
            text: qsTranslate("Lumora", "Oui, supprimer")
            fontSize: 28
            spacing: 14
            horizontalPadding: 50
            verticalPadding: 22
            cornerRadius: 40
            background: "#e6ff3b30"
            shadowColor: "#66ff3b30"
            shadowRadius: 12
            shadowOffset: 5
            onTapped: popup.session.deleteCurrentMedia()
        }
    }
}
