import QtQuick
import Lumora

PlaceholderScreen {
    objectName: "gifView"
    title: qsTranslate("Lumora", "GIF")
}
