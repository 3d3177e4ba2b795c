import QtQuick

// An open or closed padlock.
Item {
    id: icon
    property bool locked: false
    property color color: "white"
    width: 12
    height: 15

    Rectangle {
        x: icon.locked ? 2 : 5
        width: 8
        height: 10
        radius: 4
        color: "transparent"
        border.color: icon.color
        border.width: 2
    }
    Rectangle {
        y: 6
        width: icon.width
        height: 9
        radius: 2
        color: icon.color
    }
}
