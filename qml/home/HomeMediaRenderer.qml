import QtQuick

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
    // Qt Multimedia loads with the first video shown, not with the home screen.
    Loader {
        anchors.fill: parent
        active: renderer.isVideo && renderer.source.toString() !== ""
        source: "HomeMediaVideo.qml"
        onLoaded: item.source = Qt.binding(() => renderer.source)
    }
}
