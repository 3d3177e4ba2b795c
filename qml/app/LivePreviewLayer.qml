import QtQuick
import Lumora

// The background camera preview seen through the capture filter. The preview
// item is rebuilt whenever Root.previewGeneration moves on.
Item {
    id: layer
    property bool active: true

    Loader {
        id: preview
        anchors.fill: parent
        // Seen only through the filter below, which samples it as a texture.
        opacity: 0
        active: layer.active
        sourceComponent: Root.usesCanonPreview ? canonPreview : webcamPreview
        property int generation: Root.previewGeneration
        onGenerationChanged: { active = false; active = Qt.binding(() => layer.active) }
    }

    Component {
        id: canonPreview
        CanonEvfPreviewView {
            objectName: "canonEvfPreview"
            zoom: Root.previewZoom
            isPortrait: Root.previewPortrait
            isCameraInverted: Root.previewInverted
            isMirrorEffectEnabled: Root.previewMirrored
            fillScreen: Root.previewFillsScreen
        }
    }

    Component {
        id: webcamPreview
        LivePreviewView {
            objectName: "webcamPreview"
            zoom: Root.previewZoom
            isPortrait: Root.previewPortrait
            isCameraInverted: Root.previewInverted
            isMirrorEffectEnabled: Root.previewMirrored
            fillScreen: Root.previewFillsScreen
        }
    }

    // Motions elsewhere on screen take their steps on the camera's frames.
    Connections {
        target: preview.item
        function onFrameChanged() { LivePace.showFrame() }
    }

    LiveFilterEffect {
        anchors.fill: parent
        source: preview.item
        effects: Root.liveFilter
    }
}
