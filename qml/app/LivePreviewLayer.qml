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

    // The preview item is the effect's texture as it stands: the window draws
    // once per camera frame. (A ShaderEffectSource in between would draw every
    // frame a second time for its own texture.)
    ShaderEffect {
        anchors.fill: parent
        visible: preview.item !== null
        property variant source: preview.item
        property real grayscale: Root.liveFilter.grayscale
        property vector3d multiply: Root.liveFilter.multiply
        property real saturation: Root.liveFilter.saturation
        property real contrast: Root.liveFilter.contrast
        property real saturationAfterContrast: Root.liveFilter.saturationAfterContrast
        property real brightness: Root.liveFilter.brightness
        fragmentShader: "qrc:/qt/qml/Lumora/app/shaders/livefilter.frag.qsb"
    }
}
