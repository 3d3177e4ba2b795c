import QtQuick

// A small white spinner for status pills.
Item {
    id: dot
    width: 16
    height: 16
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.35)
    }
    Rectangle {
        width: 4
        height: 4
        radius: 2
        color: "white"
        x: parent.width / 2 - 2
        y: 0
        transformOrigin: Item.Center
    }
    RotationAnimation on rotation {
        running: dot.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
