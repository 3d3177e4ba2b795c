import QtQuick
import Lumora

// Confirms the deletion of an animation. The sizes default to the GIF's
// compact card; a mode with a larger card sets its own.
DeletePopup {
    id: popup
    property var model
    title: qsTranslate("Lumora", "Supprimer ce GIF ?")
    message: qsTranslate("Lumora", "Êtes-vous sûr de vouloir supprimer cette animation ?\nCette action est irréversible et le fichier sera effacé de la galerie.")
    cardSpacing: 30
    cardPadding: 50
    cornerRadius: 40
    outlineWidth: 1.5
    shadowRadius: 40
    iconSize: 72
    titleSize: 30
    messageSize: 22
    textSpacing: 30
    buttonFontSize: 22
    buttonHorizontalPadding: 30
    buttonVerticalPadding: 15
    buttonCornerRadius: 30
    buttonSpacing: 20
    onCancelled: model.cancelDeleteConfirmation()
    onConfirmed: model.deleteCurrentMedia()
    onCardTapped: model.resetIdleTimer()
}
