import QtQuick
import Lumora

// "Are you still there?" five seconds before the result goes home by itself:
// any tap stays, "Retour à l'accueil" leaves at once.
ResultPopup {
    id: popup
    objectName: "idleWarning"
    property int secondsLeft
    signal stay()
    signal goHome()
    cardSpacing: 35
    cardPadding: 80
    outlineOpacity: 0.3
    shadowRadius: 30
    shadowOffset: 10
    onDimmingTapped: stay()
    onCardTapped: stay()

    Text {
        objectName: "idleWarningTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Êtes-vous toujours là ?")
        color: "white"
        font.pixelSize: 55
        font.bold: true
    }
    Text {
        objectName: "idleWarningCountdown"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Retour à l'accueil automatique dans %n seconde(s)", "", popup.secondsLeft)
        color: "#ccffffff"
        font.pixelSize: 30
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 10
        spacing: 25
        LabelButton {
            objectName: "idleStayButton"
            symbol: "hand.tap.fill"
            text: qsTranslate("Lumora", "Je suis là !")
            fontSize: 32
            fontWeight: Font.Black
            spacing: 12
            textColor: "black"
            background: "white"
            horizontalPadding: 50
            verticalPadding: 22
            cornerRadius: 40
            shadowColor: "#4dffffff"
            shadowRadius: 15
            shadowOffset: 5
            onTapped: popup.stay()
        }
        LabelButton {
            objectName: "idleHomeButton"
            symbol: "house.fill"
            text: qsTranslate("Lumora", "Retour à l'accueil")
            fontSize: 28
            fontWeight: Font.Black
            spacing: 12
            background: "#e6ff3b30"
            horizontalPadding: 40
            verticalPadding: 22
            cornerRadius: 40
            shadowColor: "#66ff3b30"
            shadowRadius: 12
            shadowOffset: 5
            onTapped: popup.goHome()
        }
    }
}
