import QtQuick
import Lumora

PlaceholderScreen {
    title: qsTranslate("Lumora", "Livre d'or vidéo")
}
