import QtQuick
import Lumora

// The animation is on the event's Instagram account: confetti, the account to
// visit and "Génial ! 🙌".
InstagramSuccessPopup {
    id: popup
    property var model
    title: qsTranslate("Lumora", "Votre animation a été publiée ! 🎉")
    message: qsTranslate("Lumora", "afin de visualiser votre vidéo !\nLikez et abonnez-vous pour suivre toutes nos aventures 🚀")
    accountText: AnimationConfig.instagramHandle
    onClosed: model.closeIGSuccessPopup()
    onCardTapped: model.resetIdleTimer()
}
