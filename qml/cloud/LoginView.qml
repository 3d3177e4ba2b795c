import QtQuick
import QtQuick.Controls
import Lumora

PlaceholderScreen {
    objectName: "loginView"
    title: qsTranslate("Lumora", "Connexion")
    subtitle: qsTranslate("Lumora", "La connexion au compte arrive bientôt. Vous pouvez continuer en invité.")
    showsHomeButton: false

    Button {
        objectName: "guestLoginButton"
        text: qsTranslate("Lumora", "Continuer en invité")
        font.pixelSize: 20
        onClicked: Auth.loginAsGuest()
    }
}
