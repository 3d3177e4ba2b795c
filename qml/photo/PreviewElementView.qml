import QtQuick
import Lumora

// One element of a template in the read-only template preview, in its frame
// at the preview's scale, clipped to it and turned about its centre.
Item {
    id: preview
    // One element of a presented design.
    property var element: ({})
    // Preview points per print pixel (Item's own `scale` stays the visual one).
    property real previewScale: 1
    property bool showLivePreview: false
    property string photoSource
    property bool canonEvfEnabled: false
    property real liveViewZoom: 1
    property bool isMirrorEffectEnabled: false
    property bool isCameraInverted: false

    readonly property string kind: element.kind !== undefined ? element.kind : ""

    objectName: "previewElement:" + kind
    x: element.x * previewScale
    y: element.y * previewScale
    width: element.width * previewScale
    height: element.height * previewScale
    rotation: element.rotation !== undefined ? element.rotation : 0
    clip: true

    Rectangle {
        anchors.fill: parent
        visible: preview.kind === "background"
        color: preview.element.color !== undefined ? preview.element.color : "transparent"
    }
    DesignPicture {
        // Not `visible`: a card draws this preview through a mask from a
        // hidden copy, where every item reads as not visible.
        readonly property bool shows: preview.kind === "background" || preview.kind === "image"
        objectName: "previewPicture"
        anchors.fill: parent
        visible: shows
        source: shows && preview.element.imageUrl ? preview.element.imageUrl : ""
    }
    Rectangle {
        anchors.fill: parent
        visible: preview.kind === "qrCode"
        color: "white"
        SystemSymbol {
            anchors.fill: parent
            anchors.margins: 10 * preview.previewScale
            name: "qrcode"
            size: Math.max(1, Math.min(width, height))
            color: "black"
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: preview.kind === "photo" && !preview.showLivePreview
        color: "#4d808080"
        // Light on a dark disc: it shows on a light design and on a dark one.
        Rectangle {
            anchors.centerIn: parent
            width: Math.max(1, Math.min(parent.width, parent.height) * 0.4)
            height: width
            radius: width / 2
            color: "#59000000"
            SystemSymbol {
                objectName: "emptySlotSymbol"
                anchors.centerIn: parent
                name: "camera.fill"
                size: Math.max(1, parent.width * 0.6)
                color: "#e6ffffff"
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: preview.kind === "photo" && preview.showLivePreview
        sourceComponent: SlotLiveCamera {
            usesCanon: preview.photoSource === "canon" && preview.canonEvfEnabled
            zoom: preview.liveViewZoom
            isPortrait: preview.element.height > preview.element.width
            isCameraInverted: preview.isCameraInverted
            isMirrorEffectEnabled: preview.isMirrorEffectEnabled
        }
    }
}
