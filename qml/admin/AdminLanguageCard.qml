import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The interface language, for the admin panel and the guest screens alike;
// a change takes a relaunch, which the operator confirms first.
AdminSectionCard {
    id: card
    objectName: "languageCard"
    title: qsTranslate("Lumora", "Langue de l'application")
    symbol: "globe"
    subtitle: qsTranslate("Lumora", "S'applique à l'admin et aux écrans des invités, après redémarrage de l'app")

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: LanguageCard.reset()

    ComboBox {
        objectName: "languageChoice"
        model: LanguageCard.rows
        currentIndex: LanguageCard.selection
        implicitHeight: card.touch
        Layout.preferredWidth: 240
        font.pixelSize: AdminTypography.label
        onActivated: index => LanguageCard.choose(index)
    }

    AdminConfirmation {
        objectName: "restartConfirm"
        shown: LanguageCard.showRestartConfirm
        title: qsTranslate("Lumora", "Redémarrer l'application ?")
        message: qsTranslate("Lumora", "La nouvelle langue s'applique au redémarrage. Toute capture en cours sera perdue.")
        confirmText: qsTranslate("Lumora", "Redémarrer")
        onCancelled: LanguageCard.cancel()
        onConfirmed: LanguageCard.confirm()
    }
}
