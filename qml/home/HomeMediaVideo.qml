import QtMultimedia

// A muted video looping forever, cropped to fill; it plays each file it is given.
Video {
    objectName: "homeMediaVideo"
    muted: true
    loops: MediaPlayer.Infinite
    fillMode: VideoOutput.PreserveAspectCrop
    onSourceChanged: if (visible) play()
    // Under the screensaver it waits where it stands rather than decoding unseen.
    onVisibleChanged: visible ? play() : pause()
    // Stopped before it goes: Qt Multimedia (6.4, over GStreamer) tearing
    // down a pipeline that still plays writes into memory already freed.
    Component.onDestruction: stop()
}
