import QtQuick
import QtQuick.Controls
import Lumora

PlaceholderScreen {
    title: qsTranslate("Lumora", "Accueil")
    subtitle: Settings.activeEventName
    showsHomeButton: false

    Repeater {
        model: [
            { label: qsTranslate("Lumora", "Photo"), mode: Router.photo },
            { label: qsTranslate("Lumora", "GIF"), mode: Router.gif },
            { label: qsTranslate("Lumora", "Boomerang"), mode: Router.boomerang },
            { label: qsTranslate("Lumora", "Vidéo"), mode: Router.video },
            { label: qsTranslate("Lumora", "Livre d'or"), mode: Router.videoGuestbook },
            { label: qsTranslate("Lumora", "Galerie"), mode: Router.gallery },
            { label: qsTranslate("Lumora", "Administration"), mode: Router.admin }
        ]
        delegate: Button {
            required property var modelData
            text: modelData.label
            font.pixelSize: 20
            onClicked: Router.navigate(modelData.mode)
        }
    }
}
