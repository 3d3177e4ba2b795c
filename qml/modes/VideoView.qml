import QtQuick
import Lumora

PlaceholderScreen {
    objectName: "videoView"
    title: qsTranslate("Lumora", "Message vidéo")
}
