import QtQuick
import QtQuick.Controls
import Lumora

PlaceholderScreen {
    objectName: "homeView"
    title: qsTranslate("Lumora", "Accueil")
    subtitle: Settings.activeEventName
    showsHomeButton: false

    Repeater {
        model: [
            { label: qsTranslate("Lumora", "Photo"), mode: Router.AppMode.photo },
            { label: qsTranslate("Lumora", "GIF"), mode: Router.AppMode.gif },
            { label: qsTranslate("Lumora", "Boomerang"), mode: Router.AppMode.boomerang },
            { label: qsTranslate("Lumora", "Vidéo"), mode: Router.AppMode.video },
            { label: qsTranslate("Lumora", "Livre d'or"), mode: Router.AppMode.videoGuestbook },
            { label: qsTranslate("Lumora", "Galerie"), mode: Router.AppMode.gallery },
            { label: qsTranslate("Lumora", "Administration"), mode: Router.AppMode.admin }
        ]
        delegate: Button {
            required property var modelData
            objectName: "modeButton:" + modelData.label
            text: modelData.label
            font.pixelSize: 20
            onClicked: Router.navigate(modelData.mode)
        }
    }
}
