import QtQuick

// A panel over the screen that a tap anywhere else dismisses.
Item {
    id: popover
    default property alias content: panel.data
    // Where the panel's top-left corner sits, in this item's coordinates.
    property real panelX: (width - panel.width) / 2
    property real panelY: (height - panel.height) / 2
    signal dismissed()

    TouchShield {
        anchors.fill: parent
        onTapped: popover.dismissed()
    }
    Item {
        id: panel
        // Kept whole on screen, whatever the anchor asks.
        x: Math.max(0, Math.min(popover.panelX, popover.width - width))
        y: Math.max(0, Math.min(popover.panelY, popover.height - height))
        width: childrenRect.width
        height: childrenRect.height
    }
}
