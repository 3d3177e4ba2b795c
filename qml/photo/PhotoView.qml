import QtQuick
import Lumora

PlaceholderScreen {
    objectName: "photoView"
    title: qsTranslate("Lumora", "Photo")
}
