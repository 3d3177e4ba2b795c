import QtQuick
import QtMultimedia

// One operator media file filling its place: a muted video looping forever,
// or a still image, cropped to fill; nothing when there is no usable file.
// It never takes a touch.
Item {
    id: renderer
    property url source
    property bool isVideo: false

    Image {
        objectName: "homeMediaImage"
        anchors.fill: parent
        visible: !renderer.isVideo && renderer.source.toString() !== ""
        source: renderer.isVideo ? "" : renderer.source
        fillMode: Image.PreserveAspectCrop
        cache: false
        asynchronous: true
    }
    Loader {
        anchors.fill: parent
        active: renderer.isVideo && renderer.source.toString() !== ""
        sourceComponent: Video {
            objectName: "homeMediaVideo"
            source: renderer.source
            muted: true
            loops: MediaPlayer.Infinite
            fillMode: VideoOutput.PreserveAspectCrop
            Component.onCompleted: play()
        }
    }
}
