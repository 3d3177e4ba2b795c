import QtQuick
import Lumora

// The row of mode buttons on its dark glass plate, centred in its place.
Item {
    id: dock

    Rectangle {
        objectName: "dockPlate"
        anchors.centerIn: parent
        width: row.width + 130
        height: row.height + 50
        radius: 60
        color: Qt.rgba(0, 0, 0, 0.35)
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1

        Row {
            id: row
            objectName: "dockRow"
            anchors.centerIn: parent
            spacing: 55

            Repeater {
                model: Home.dockButtons
                delegate: Row {
                    id: slot
                    required property var modelData
                    required property int index
                    // The separator sits 15 points closer to its neighbours than buttons do.
                    spacing: 55 - 15
                    leftPadding: modelData.separatorBefore ? -15 : 0

                    Rectangle {
                        objectName: slot.modelData.separatorBefore ? "dockSeparator" : ""
                        visible: slot.modelData.separatorBefore
                        anchors.verticalCenter: parent.verticalCenter
                        width: 2
                        height: Home.separatorHeight
                        radius: 2
                        color: Qt.rgba(1, 1, 1, 0.3)
                    }
                    DockItemContainer {
                        title: slot.modelData.title
                        iconName: slot.modelData.iconName
                        customFace: slot.modelData.customFace
                        size: Home.faceSize
                        cornerRadius: Home.faceCornerRadius
                        captionSize: Home.captionSize
                        captionWidth: Home.captionWidth
                        onTapped: Home.tapDockButton(slot.index)
                    }
                }
            }
        }
    }
}
