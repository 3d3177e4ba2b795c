import QtQuick
import Lumora

PlaceholderScreen {
    title: qsTranslate("Lumora", "Administration")
}
