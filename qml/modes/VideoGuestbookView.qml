import QtQuick
import Lumora

PlaceholderScreen {
    objectName: "videoGuestbookView"
    title: qsTranslate("Lumora", "Livre d'or vidéo")
}
