import QtQuick
import QtQuick.Controls
import Lumora

PlaceholderScreen {
    objectName: "eventSelectionView"
    title: qsTranslate("Lumora", "Choix de l'événement")
    subtitle: Settings.activeEventName
    showsHomeButton: false

    Button {
        objectName: "openHomeButton"
        text: qsTranslate("Lumora", "Ouvrir l'accueil")
        font.pixelSize: 20
        onClicked: Router.navigate(Router.AppMode.home)
    }
}
