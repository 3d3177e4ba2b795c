import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// Whether this computer draws its own keyboard for the booth's text fields
// (sign-in, events, the panel); a booth with a keyboard of its own turns it
// off. The input method is chosen as the booth starts, so the card says when a
// change waits for the next start.
AdminSectionCard {
    objectName: "keyboardCard"
    title: qsTranslate("Lumora", "Clavier à l'écran")
    symbol: "pencil"
    subtitle: qsTranslate("Lumora", "Pour cet ordinateur, tous événements confondus. Prend effet au prochain démarrage de l'app.")

    AdminToggleRow {
        objectName: "toggle:onScreenKeyboard"
        title: qsTranslate("Lumora", "Afficher le clavier à l'écran pour chaque champ de saisie")
        isOn: OnScreenKeyboard.enabled
        onToggledTo: on => OnScreenKeyboard.setEnabled(on)
    }
    Text {
        objectName: "keyboardRestartNote"
        visible: OnScreenKeyboard.restartNeeded
        text: OnScreenKeyboard.enabled ? qsTranslate("Lumora", "Le clavier apparaîtra au prochain démarrage de l'app.")
                                       : qsTranslate("Lumora", "Le clavier disparaîtra au prochain démarrage de l'app.")
        color: AdminColor.warning
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
