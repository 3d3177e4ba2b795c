import QtQuick
import Lumora

// The event's logo at the top centre and the camera status dot in the top-right
// corner. It never takes a touch.
Item {
    id: layer
    enabled: false

    Image {
        id: logo
        objectName: "homeLogo"
        anchors.top: parent.top
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        visible: status === Image.Ready
        source: Home.logoSource
        sourceSize: Qt.size(400, 400)
        width: Math.min(200, 200 * implicitWidth / Math.max(implicitHeight, 1))
        height: Math.min(200, 200 * implicitHeight / Math.max(implicitWidth, 1))
        fillMode: Image.PreserveAspectFit
        cache: false
        layer.enabled: visible
        layer.effect: SoftShadow { color: Qt.rgba(0, 0, 0, 0.5); radius: 10 }
    }

    Rectangle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 15
        anchors.rightMargin: 15
        width: 16
        height: 16
        radius: 8
        color: Qt.rgba(0.1, 0.1, 0.1, 0.5)
        Rectangle {
            objectName: "cameraStatusDot"
            anchors.centerIn: parent
            width: 6
            height: 6
            radius: 3
            color: Home.cameraConnected ? Tints.green : Tints.red
        }
    }
}
