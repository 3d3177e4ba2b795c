import QtQuick
import Lumora

// Celebrates a publication with falling confetti and invites the guest to
// visit the account; each mode names what was published.
ResultPopup {
    id: popup
    objectName: "instagramSuccessPopup"
    property string title
    property string message
    property string accountText
    signal closed()
    dimOpacity: 0.8
    cardSpacing: 25
    cardPadding: 50
    cornerRadius: 40
    outlineWidth: 1.5
    shadowColor: "#3334c759"
    shadowRadius: 40
    shadowOffset: 20
    onDimmingTapped: closed()

    ConfettiView {
        objectName: "confetti"
        parent: popup
        anchors.fill: parent
        z: 0.5
    }

    SystemSymbol {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "checkmark.seal.fill"
        size: 84
        color: "#34c759"
    }
    Text {
        objectName: "instagramSuccessTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: popup.title
        color: "white"
        font.pixelSize: 32
        font.bold: true
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 10
        spacing: 12
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Rendez-vous vite sur la page")
            color: "gray"
            font.pixelSize: 24
        }
        Text {
            objectName: "instagramSuccessAccount"
            anchors.horizontalCenter: parent.horizontalCenter
            text: popup.accountText
            color: "white"
            font.pixelSize: 38
            font.weight: Font.Black
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "instagramSuccessMessage"
            text: popup.message
            color: "gray"
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
        }
    }
    LabelButton {
        objectName: "instagramSuccessButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Génial ! 🙌")
        fontSize: 28
        horizontalPadding: 50
        verticalPadding: 15
        cornerRadius: 30
        background: "#34c759"
        shadowColor: "#6634c759"
        shadowRadius: 10
        shadowOffset: 5
        onTapped: popup.closed()
    }
}
