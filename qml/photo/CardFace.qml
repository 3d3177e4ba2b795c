import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// A design's miniature clipped to a rounded card, with its outline.
Item {
    id: face
    property real radius: 16
    property var design: ({})
    property bool showLivePreview: false
    property string photoSource
    property bool canonEvfEnabled: false
    property real liveViewZoom: 1
    property bool isMirrorEffectEnabled: false
    property bool isCameraInverted: false
    property color borderColor: "#40ffffff"
    property real borderWidth: 1.5

    TemplatePreviewView {
        id: miniature
        anchors.fill: parent
        visible: false
        design: face.design
        showLivePreview: face.showLivePreview
        photoSource: face.photoSource
        canonEvfEnabled: face.canonEvfEnabled
        liveViewZoom: face.liveViewZoom
        isMirrorEffectEnabled: face.isMirrorEffectEnabled
        isCameraInverted: face.isCameraInverted
    }
    Rectangle {
        id: roundMask
        anchors.fill: parent
        radius: face.radius
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: miniature
        maskSource: roundMask
    }
    Rectangle {
        anchors.fill: parent
        radius: face.radius
        color: "transparent"
        border.color: face.borderColor
        border.width: face.borderWidth
    }
}
