import QtQuick
import Lumora

// The live camera inside a template's photo slot: the Canon live view or the
// webcam preview, filling the slot, seen through a capture filter when one is
// given.
Item {
    id: camera
    property bool usesCanon: false
    property real zoom: 1
    property bool isPortrait: false
    property bool isCameraInverted: false
    property bool isMirrorEffectEnabled: false
    property bool isUprightSource: false
    // LiveFilterEffects, or null to show the camera as it is.
    property var filterEffects: null
    // How many times larger than its own size the slot is drawn on screen (a
    // page zoomed on it): the filter samples the feed at that size.
    property real magnification: 1

    clip: true

    Loader {
        id: feed
        anchors.fill: parent
        sourceComponent: camera.usesCanon ? canonFeed : webcamFeed
    }

    Component {
        id: canonFeed
        CanonEvfPreviewView {
            objectName: "slotCanonPreview"
            zoom: camera.zoom
            isPortrait: camera.isPortrait
            isCameraInverted: camera.isCameraInverted
            isMirrorEffectEnabled: camera.isMirrorEffectEnabled
            isUprightSource: camera.isUprightSource
            fillScreen: true
        }
    }

    Component {
        id: webcamFeed
        LivePreviewView {
            objectName: "slotWebcamPreview"
            zoom: camera.zoom
            isPortrait: camera.isPortrait
            isCameraInverted: camera.isCameraInverted
            isMirrorEffectEnabled: camera.isMirrorEffectEnabled
            isUprightSource: camera.isUprightSource
            fillScreen: true
        }
    }

    // With a filter, the feed is seen only through it.
    ShaderEffectSource {
        id: filtered
        sourceItem: camera.filterEffects !== null ? feed.item : null
        textureSize: Qt.size(Math.ceil(camera.width * camera.magnification),
                             Math.ceil(camera.height * camera.magnification))
        hideSource: true
        visible: false
    }

    Loader {
        anchors.fill: parent
        active: camera.filterEffects !== null
        sourceComponent: LiveFilterEffect {
            source: filtered
            effects: camera.filterEffects
        }
    }
}
