import QtQuick
import Lumora

// One layer: the element's kind, its orientation badge, and its up, down
// and lock icons.
Rectangle {
    id: row
    required property int index
    required property string elementId
    required property string kind
    required property string label
    required property color photoColor
    required property bool isSelected
    required property bool isLocked
    required property bool canMoveUp
    required property bool canMoveDown
    required property string expectedOrientation
    required property real cameraIconRotation

    readonly property color kindColor: kind === "photo" ? photoColor
                                     : kind === "image" ? "orange"
                                     : kind === "background" ? "purple" : "green"

    objectName: "layerRow" + index
    width: ListView.view ? ListView.view.width : 260
    height: 36
    radius: 5
    color: !isSelected ? "transparent"
         : kind === "photo" ? Qt.rgba(photoColor.r, photoColor.g, photoColor.b, 0.3)
         : Qt.rgba(0, 0, 1, 0.4)

    MouseArea {
        anchors.fill: parent
        onClicked: TemplateEditor.select(row.elementId)
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        CameraIcon {
            visible: row.kind === "photo"
            size: 13
            color: row.kindColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            visible: row.kind !== "photo"
            text: row.kind === "image" ? "◩" : row.kind === "background" ? "■" : "▣"
            color: row.kindColor
            font.pixelSize: 13
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "layerLabel" + row.index
            text: row.label
            color: row.kindColor
            font.pixelSize: 13
            font.bold: row.kind === "photo"
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            objectName: "layerBadge" + row.index
            visible: row.kind === "photo" && row.expectedOrientation !== "" && row.expectedOrientation !== "auto"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 3
            color: Qt.rgba(1, 0.65, 0, 0.15)
            CameraIcon {
                anchors.centerIn: parent
                size: 10
                rotation: row.cameraIconRotation
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Text {
            objectName: "layerUp" + row.index
            text: "▲"
            color: row.canMoveUp ? "white" : Qt.rgba(0.5, 0.5, 0.5, 0.3)
            font.pixelSize: 12
            MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: TemplateEditor.moveLayerUp(row.elementId) }
        }
        Text {
            objectName: "layerDown" + row.index
            text: "▼"
            color: row.canMoveDown ? "white" : Qt.rgba(0.5, 0.5, 0.5, 0.3)
            font.pixelSize: 12
            MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: TemplateEditor.moveLayerDown(row.elementId) }
        }
        LockIcon {
            objectName: "layerLock" + row.index
            locked: row.isLocked
            color: row.isLocked ? "red" : "white"
            MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: TemplateEditor.toggleLock(row.elementId) }
        }
    }
}
