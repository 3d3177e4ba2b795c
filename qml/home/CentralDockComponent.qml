import QtQuick
import Lumora

// The row of mode buttons on its dark glass plate, centred in its place. The
// window decides their size: they shrink until the plate fits it.
Item {
    id: dock

    readonly property var fit: TouchSizes.dock(width, height, Home.dockButtons.length,
                                               Home.dockButtons.some(button => button.separatorBefore),
                                               Home.buttonSize)

    Rectangle {
        objectName: "dockPlate"
        anchors.centerIn: parent
        width: row.width + 2 * dock.fit.insetX
        height: row.height + 2 * dock.fit.insetY
        radius: 60 * dock.fit.spacing / 55
        color: Qt.rgba(0, 0, 0, 0.35)
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1

        Row {
            id: row
            objectName: "dockRow"
            anchors.centerIn: parent
            spacing: dock.fit.spacing

            Repeater {
                model: Home.dockButtons
                delegate: Row {
                    id: slot
                    required property var modelData
                    required property int index
                    // The separator sits closer to its neighbours than buttons do.
                    readonly property real closer: 15 * dock.fit.spacing / 55
                    spacing: dock.fit.spacing - closer
                    leftPadding: modelData.separatorBefore ? -closer : 0

                    Rectangle {
                        objectName: slot.modelData.separatorBefore ? "dockSeparator" : ""
                        visible: slot.modelData.separatorBefore
                        anchors.verticalCenter: parent.verticalCenter
                        width: 2
                        height: dock.fit.separatorHeight
                        radius: 2
                        color: Qt.rgba(1, 1, 1, 0.3)
                    }
                    DockItemContainer {
                        title: slot.modelData.title
                        iconName: slot.modelData.iconName
                        customFace: slot.modelData.customFace
                        size: dock.fit.faceSize
                        cornerRadius: dock.fit.cornerRadius
                        captionSize: dock.fit.captionSize
                        captionWidth: dock.fit.captionWidth
                        onTapped: Home.tapDockButton(slot.index)
                    }
                }
            }
        }
    }
}
