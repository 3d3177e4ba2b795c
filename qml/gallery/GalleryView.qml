import QtQuick
import Lumora

PlaceholderScreen {
    objectName: "galleryView"
    title: qsTranslate("Lumora", "Galerie")
}
