import QtQuick
import Lumora

// "Terminer" under lead capture: another animation with the same details, or
// done. A tap on the backdrop restarts the idle countdown, which ends the
// session when nobody answers.
LeadSessionEndPopup {
    id: popup
    property var model
    message: qsTranslate("Lumora", "Voulez-vous reprendre une autre animation avec les mêmes informations ou quitter la session ?")
    anotherText: qsTranslate("Lumora", "Autre animation")
    onDimmingTapped: model.resetIdleTimer()
    onDone: model.endLeadSession()
    onAnother: model.anotherAnimation()
}
