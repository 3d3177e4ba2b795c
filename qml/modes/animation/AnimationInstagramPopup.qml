import QtQuick
import Lumora

// The Instagram popup of an animation's result: the guest's consent to a
// public video on the event's account, then the publication under way, when
// neither its backdrop nor "Refuser" closes it.
InstagramConfirmationPopup {
    id: popup
    property var model
    isSharing: model.isSharingToIG
    consentText: AnimationConfig.instagramConsentText
    accountText: AnimationConfig.instagramHandle
    onRefused: model.dismissIGConfirmation()
    onPublish: model.shareToInstagram()
    onCardTapped: model.resetIdleTimer()
}
