import QtMultimedia

// A muted video looping forever, cropped to fill; it plays each file it is given.
Video {
    objectName: "homeMediaVideo"
    muted: true
    loops: MediaPlayer.Infinite
    fillMode: VideoOutput.PreserveAspectCrop
    onSourceChanged: play()
    // Stopped before it goes: Qt Multimedia (6.4, over GStreamer) tearing
    // down a pipeline that still plays writes into memory already freed.
    Component.onDestruction: stop()
}
