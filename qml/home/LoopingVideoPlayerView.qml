import QtQuick
import QtMultimedia
import Lumora

// One attract-loop media: a video played muted and endlessly, or an animated
// GIF running its own frames. A file that cannot be played leaves the area
// black (or, when `color` says so, see-through).
Loader {
    id: looping
    property url source
    property bool isGif: false
    property int fillMode: VideoOutput.PreserveAspectFit
    property color color: "black"
    sourceComponent: source.toString() === "" ? null : isGif ? gif : video
    // Another file is another player, started from its beginning.
    onSourceChanged: if (item) { active = false; active = true }

    Component {
        id: video
        AutoPlayingVideoView {
            source: looping.source
            loops: MediaPlayer.Infinite
            muted: true
            fillMode: looping.fillMode
            color: looping.color
        }
    }
    Component {
        id: gif
        Rectangle {
            color: looping.color
            AnimatedGifView {
                objectName: "gifPlayer"
                anchors.fill: parent
                source: looping.source
                fillMode: looping.fillMode === VideoOutput.PreserveAspectCrop ? Image.PreserveAspectCrop
                                                                              : Image.PreserveAspectFit
            }
        }
    }
}
