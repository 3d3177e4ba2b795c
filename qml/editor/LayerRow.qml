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

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    // One of the row's own actions: a square as high as the row around its icon.
    component LayerAction: Item {
        signal tapped()
        width: height
        height: parent ? parent.height : 0
        MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
    }

    objectName: "layerRow" + index
    width: ListView.view ? ListView.view.width : 260
    height: touch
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
        height: row.height
        LayerAction {
            objectName: "layerUp" + row.index
            onTapped: TemplateEditor.moveLayerUp(row.elementId)
            Text {
                anchors.centerIn: parent
                text: "▲"
                color: row.canMoveUp ? "white" : Qt.rgba(0.5, 0.5, 0.5, 0.3)
                font.pixelSize: 16
            }
        }
        LayerAction {
            objectName: "layerDown" + row.index
            onTapped: TemplateEditor.moveLayerDown(row.elementId)
            Text {
                anchors.centerIn: parent
                text: "▼"
                color: row.canMoveDown ? "white" : Qt.rgba(0.5, 0.5, 0.5, 0.3)
                font.pixelSize: 16
            }
        }
        LayerAction {
            objectName: "layerLock" + row.index
            onTapped: TemplateEditor.toggleLock(row.elementId)
            LockIcon {
                anchors.centerIn: parent
                locked: row.isLocked
                color: row.isLocked ? "red" : "white"
            }
        }
    }
}
