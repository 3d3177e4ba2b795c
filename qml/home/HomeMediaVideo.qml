import QtMultimedia

// A muted video looping forever, cropped to fill; it plays each file it is given.
Video {
    objectName: "homeMediaVideo"
    muted: true
    loops: MediaPlayer.Infinite
    fillMode: VideoOutput.PreserveAspectCrop
    onSourceChanged: play()
}
