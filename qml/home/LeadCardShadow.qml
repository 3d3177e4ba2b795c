import QtQuick
import Qt5Compat.GraphicalEffects

// The lead card's soft shadow under it: the card's rounded square in black at
// its opacity, blurred and moved down. It is loaded only while the gate
// shows, so the graphical effects stay out of the booth's start.
Item {
    id: shadow

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: 50
        color: Qt.rgba(0, 0, 0, 0.4 * 0.85)
        visible: false
    }
    GaussianBlur {
        y: 20
        width: parent.width
        height: parent.height
        source: shape
        radius: 40
        transparentBorder: true
    }
}
