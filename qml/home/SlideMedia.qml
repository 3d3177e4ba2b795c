import QtQuick
import QtMultimedia

// A picture, or a video or GIF that plays muted on a loop while it is on
// screen (a hidden one holds no player).
Item {
    id: media
    property url source
    property bool isVideo: false
    property bool isGif: false
    property int fillMode: Image.PreserveAspectFit
    property int videoFillMode: VideoOutput.PreserveAspectFit
    property color backdrop: "black"
    Image {
        anchors.fill: parent
        visible: !media.isVideo
        source: media.isVideo ? "" : media.source
        fillMode: media.fillMode
        cache: false
        asynchronous: false
    }
    LoopingVideoPlayerView {
        anchors.fill: parent
        source: media.isVideo && media.visible ? media.source : ""
        isGif: media.isGif
        fillMode: media.videoFillMode
        color: media.backdrop
    }
}
