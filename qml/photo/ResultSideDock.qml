import QtQuick
import Lumora

// The standard dock's actions in a column beside a strip: the round actions
// two by two, then "Nouvelle photo" and "Terminer", in the same translucent
// bar, drawn smaller when the column is taller than `availableHeight`.
Item {
    id: dock
    objectName: "resultSideDock"
    property PhotoSessionModel session
    property real availableHeight: 0

    width: bar.width
    height: bar.height

    ActionBar {
        id: bar
        // It hugs its column, at its left edge.
        x: 0
        availableWidth: Number.POSITIVE_INFINITY
        availableHeight: dock.availableHeight
        sideMargin: 0
        fitsRow: true
        cornerRadius: 40
        rowSpacing: 0
        rowPaddingH: 36
        rowPaddingV: 36

        Column {
            id: column
            spacing: 30
            ResultActionSet {
                anchors.horizontalCenter: parent.horizontalCenter
                session: dock.session
                columnCount: 2
                prefix: "side"
            }
            ResultEndButtons {
                anchors.horizontalCenter: parent.horizontalCenter
                session: dock.session
                stacked: true
                prefix: "side"
                wiggles: dock.visible
            }
        }
    }
}
