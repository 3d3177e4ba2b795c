import QtQuick
import Lumora

// The background camera preview seen through the capture filter. The preview
// item is rebuilt whenever Root.previewGeneration moves on.
Item {
    id: previewLayer
    property bool active: true
    // Black over the picture at this opacity, laid by whatever draws the
    // picture in the same pass: the preview itself, or the filter.
    property real dimming: 0
    // Without a filter the preview draws itself; a shader pass would change nothing.
    readonly property bool filtered: !Root.liveFilter.isNeutral
    // The picture, or the filter over it, is opaque and fills the layer:
    // nothing beneath needs drawing.
    readonly property bool coversLayer: visible && preview.item !== null

    Loader {
        id: preview
        anchors.fill: parent
        active: previewLayer.active
        sourceComponent: Root.usesCanonPreview ? canonPreview : webcamPreview
        property int generation: Root.previewGeneration
        onGenerationChanged: { active = false; active = Qt.binding(() => previewLayer.active) }
    }

    Component {
        id: canonPreview
        CanonEvfPreviewView {
            objectName: "canonEvfPreview"
            dimming: previewLayer.filtered ? 0 : previewLayer.dimming
            zoom: Root.previewZoom
            isPortrait: Root.previewPortrait
            isCameraInverted: Root.previewInverted
            isMirrorEffectEnabled: Root.previewMirrored
            isUprightSource: Root.previewUprightSource
            fillScreen: Root.previewFillsScreen
        }
    }

    Component {
        id: webcamPreview
        LivePreviewView {
            objectName: "webcamPreview"
            dimming: previewLayer.filtered ? 0 : previewLayer.dimming
            zoom: Root.previewZoom
            isPortrait: Root.previewPortrait
            isCameraInverted: Root.previewInverted
            isMirrorEffectEnabled: Root.previewMirrored
            isUprightSource: Root.previewUprightSource
            fillScreen: Root.previewFillsScreen
        }
    }

    // Motions elsewhere on screen take their steps on the camera's frames,
    // while those frames are seen.
    Connections {
        target: preview.item
        enabled: previewLayer.visible
        function onFrameChanged() { LivePace.showFrame() }
    }

    // With a filter, the preview is seen only through it: drawn into a
    // texture the filter samples, and not on screen itself.
    ShaderEffectSource {
        id: filtered
        sourceItem: previewLayer.filtered ? preview.item : null
        hideSource: true
        visible: false
    }

    LiveFilterEffect {
        anchors.fill: parent
        visible: previewLayer.filtered && preview.item !== null
        source: filtered
        effects: Root.liveFilter
        dimming: previewLayer.dimming
    }

    // The simulated camera's drawn scene says so, in the bottom-left corner,
    // which the screens over the preview leave clear at every window shape:
    // home's dock stands in the middle and its gear in the other corner, a
    // template card in the middle and its button at the foot, centred.
    Rectangle {
        objectName: "simulatedCameraTag"
        visible: preview.item !== null && (Root.previewSimulated || preview.item.simulated === true)
        readonly property real margin: Math.round(Math.min(previewLayer.width, previewLayer.height) * 0.015)
        x: margin
        y: previewLayer.height - height - margin
        width: tagText.implicitWidth + 2 * tagText.font.pixelSize
        height: tagText.implicitHeight * 1.6
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        Text {
            id: tagText
            anchors.centerIn: parent
            text: qsTranslate("Lumora", "Caméra simulée")
            color: Qt.rgba(1, 1, 1, 0.85)
            font.pixelSize: Math.max(14, Math.round(Math.min(previewLayer.width, previewLayer.height) * 0.022))
            font.bold: true
        }
    }
}
