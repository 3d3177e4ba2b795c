import QtQuick
import QtMultimedia

// Plays a video file from the moment it is on screen, once and with its sound
// unless told to loop or keep quiet; black until the first picture. Leaving the
// screen stops it; coming back starts over.
Rectangle {
    property alias source: player.source
    property alias loops: player.loops
    property alias muted: player.muted
    property alias fillMode: player.fillMode
    color: "black"
    Video {
        id: player
        objectName: "videoPlayer"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
        Component.onCompleted: play()
        // Stopped before it goes: Qt Multimedia (6.4, over GStreamer) tearing
        // down a pipeline that still plays writes into memory already freed.
        Component.onDestruction: stop()
    }
}
