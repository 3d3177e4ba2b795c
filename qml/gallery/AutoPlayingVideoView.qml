import QtQuick
import QtMultimedia

// Plays a video file once, with its sound, from the moment it is on screen;
// black until the first picture. Leaving the screen stops it; coming back
// starts over.
Rectangle {
    property url source
    color: "black"
    Video {
        objectName: "videoPlayer"
        anchors.fill: parent
        source: parent.source
        fillMode: VideoOutput.PreserveAspectFit
        Component.onCompleted: play()
    }
}
