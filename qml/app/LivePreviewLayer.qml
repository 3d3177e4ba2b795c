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
        active: layer.active
        sourceComponent: Root.usesCanonPreview ? canonPreview : webcamPreview
        property int generation: Root.previewGeneration
        onGenerationChanged: { active = false; active = Qt.binding(() => layer.active) }
    }

    Component {
        id: canonPreview
        CanonEvfPreview {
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

    ShaderEffectSource {
        id: previewTexture
        sourceItem: preview
        hideSource: true
        live: true
    }

    ShaderEffect {
        anchors.fill: parent
        property variant source: previewTexture
        property real grayscale: Root.liveFilter.grayscale
        property vector3d multiply: Root.liveFilter.multiply
        property real saturation: Root.liveFilter.saturation
        property real contrast: Root.liveFilter.contrast
        property real saturationAfterContrast: Root.liveFilter.saturationAfterContrast
        property real brightness: Root.liveFilter.brightness
        fragmentShader: "qrc:/qt/qml/Lumora/app/shaders/livefilter.frag.qsb"
    }
}
