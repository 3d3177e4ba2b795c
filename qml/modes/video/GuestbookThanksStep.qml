import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The end of a guestbook visit: the guest is thanked by name; the message is
// private, so nothing else is offered but the way home.
Item {
    id: step
    objectName: "resultStep"
    property string guestName
    signal goHome()

    Column {
        anchors.centerIn: parent
        width: parent.width - 80
        spacing: 30

        SystemSymbol {
            objectName: "thanksSymbol"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "heart.circle.fill"
            size: 100
            color: "#ff2d55"
            layer.enabled: true
            layer.effect: DropShadow {
                color: Qt.rgba(1, 0.18, 0.33, 0.5)
                radius: 20
                samples: 41
                verticalOffset: 10
                transparentBorder: true
            }
        }
        Text {
            objectName: "thanksTitle"
            width: parent.width
            text: qsTranslate("Lumora", "Merci %1 ! ❤️").arg(step.guestName)
            color: "white"
            font.pixelSize: 55
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "thanksMessage"
            width: parent.width
            text: qsTranslate("Lumora", "Votre message vidéo a été envoyé en toute\nconfidentialité dans le livre d'or numérique.")
            color: "#8e8e93"
            font.pixelSize: 34
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        // The way home sits a further 30 pt lower.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: homeButton.width
            height: homeButton.height + 30
            LabelButton {
                id: homeButton
                objectName: "thanksHomeButton"
                anchors.bottom: parent.bottom
                text: qsTranslate("Lumora", "Retour à l'accueil")
                fontSize: 28
                textColor: "black"
                background: "white"
                horizontalPadding: 50
                verticalPadding: 20
                cornerRadius: 30
                onTapped: step.goHome()
            }
        }
    }
}
