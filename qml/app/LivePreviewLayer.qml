import QtQuick
import Lumora

// The background camera preview seen through the capture filter. The preview
// item is rebuilt whenever Root.previewGeneration moves on.
Item {
    id: layer
    property bool active: true
    // Black over the picture at this opacity. The window under the layer is
    // black, so the picture is drawn at the remaining opacity instead: one
    // pass over the window rather than two.
    property real dimming: 0
    // Without a filter the preview draws itself; a shader pass would change nothing.
    readonly property bool filtered: !Root.liveFilter.isNeutral

    Loader {
        id: preview
        anchors.fill: parent
        // With a filter, seen only through it: the filter samples it as a texture.
        opacity: layer.filtered ? 0 : 1 - layer.dimming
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
        visible: layer.filtered && preview.item !== null
        source: preview.item
        effects: Root.liveFilter
        dimming: layer.dimming
    }
}
