import QtQuick
import Lumora

// The webcam preview as the screens place it: black until the first frame.
Item {
    id: root

    required property real zoom
    required property bool isPortrait
    required property bool isCameraInverted
    required property bool isMirrorEffectEnabled
    required property bool fillScreen
    // The shots come from a camera body, which stands them upright by itself.
    property bool isUprightSource: false

    clip: true

    LivePreviewView {
        objectName: "livePreview"
        anchors.fill: parent
        zoom: root.zoom
        isPortrait: root.isPortrait
        isCameraInverted: root.isCameraInverted
        isMirrorEffectEnabled: root.isMirrorEffectEnabled
        fillScreen: root.fillScreen
        isUprightSource: root.isUprightSource
    }
}
