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

    AdminPicker {
        objectName: "languageChoice"
        options: LanguageCard.rows.map((text, row) => ({ value: String(row), text: text }))
        selectedValue: String(LanguageCard.selection)
        Layout.preferredWidth: 280
        onChosen: value => LanguageCard.choose(Number(value))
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
