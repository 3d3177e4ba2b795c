import QtQuick
import Lumora

// The dock's buttons in a row, with the separator before the gallery. The
// dock lays out two copies of it, one over the other: `part` says which parts
// of the buttons this copy draws (see IosStyleAppIcon).
Row {
    id: row
    property string part: "whole"
    // The dock: its sizes, and which button is held down.
    property Item dock
    readonly property var fit: dock.fit

    objectName: part === "glyph" ? "" : "dockRow"
    spacing: fit.spacing

    Repeater {
        model: Home.dockButtons
        delegate: Row {
            id: slot
            required property var modelData
            required property int index
            // The separator sits closer to its neighbours than buttons do.
            readonly property real closer: 15 * row.fit.spacing / 55
            spacing: row.fit.spacing - closer
            leftPadding: modelData.separatorBefore ? -closer : 0

            Rectangle {
                objectName: slot.modelData.separatorBefore && row.part !== "glyph" ? "dockSeparator" : ""
                visible: slot.modelData.separatorBefore
                // The glyphs' copy keeps the separator's room without drawing it.
                opacity: row.part === "glyph" ? 0 : 1
                anchors.verticalCenter: parent.verticalCenter
                width: 2
                height: row.fit.separatorHeight
                radius: 2
                color: Qt.rgba(1, 1, 1, 0.3)
            }
            DockItemContainer {
                title: slot.modelData.title
                iconName: slot.modelData.iconName
                customFace: slot.modelData.customFace
                size: row.fit.faceSize
                cornerRadius: row.fit.cornerRadius
                captionSize: row.fit.captionSize
                captionWidth: row.fit.captionWidth
                part: row.part
                pressedElsewhere: row.part === "backdrop" && row.dock.pressedIndex === slot.index
                onPressedChanged: {
                    if (row.part !== "glyph")
                        return
                    if (pressed)
                        row.dock.pressedIndex = slot.index
                    else if (row.dock.pressedIndex === slot.index)
                        row.dock.pressedIndex = -1
                }
                onTapped: Home.tapDockButton(slot.index)
            }
        }
    }
}
