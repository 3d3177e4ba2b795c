import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// A template drawn read-only and scaled down, as a guest chooses it: a white
// page with a drop shadow, every element in place, and in the photo slots a
// camera placeholder or the live camera. It takes all the space it is given.
Item {
    id: preview
    // The template, as PhotoSessionModel presents it.
    property var design: ({})
    property bool showLivePreview: false
    property string photoSource
    property bool canonEvfEnabled: false
    property real liveViewZoom: 1
    property bool isMirrorEffectEnabled: false
    property bool isCameraInverted: false

    readonly property var page: PhotoGeometry.templatePreview(design, width, height)

    RectangularGlow {
        anchors.fill: sheet
        anchors.topMargin: 5
        anchors.bottomMargin: -5
        glowRadius: 5
        color: "#4d000000"
    }

    // Nothing clips the elements to the page.
    Item {
        id: sheet
        objectName: "previewPage"
        width: preview.page.pageWidth
        height: preview.page.pageHeight
        anchors.centerIn: parent

        Rectangle {
            anchors.fill: parent
            color: "white"
        }
        Repeater {
            model: preview.design.elements !== undefined ? preview.design.elements : []
            delegate: PreviewElementView {
                required property var modelData
                element: modelData
                previewScale: preview.page.scale
                showLivePreview: preview.showLivePreview
                photoSource: preview.photoSource
                canonEvfEnabled: preview.canonEvfEnabled
                liveViewZoom: preview.liveViewZoom
                isMirrorEffectEnabled: preview.isMirrorEffectEnabled
                isCameraInverted: preview.isCameraInverted
            }
        }
    }
}
