import QtQuick
import Lumora

PlaceholderScreen {
    objectName: "boomerangView"
    title: qsTranslate("Lumora", "Boomerang")
}
