import QtQuick

// A small camera body with its lens, drawn upright before any turn.
Item {
    id: icon
    property color color: "orange"
    property real size: 12
    width: size
    height: size * 0.8

    Rectangle {
        x: icon.width * 0.3
        width: icon.width * 0.4
        height: icon.height * 0.25
        radius: 1
        color: icon.color
    }
    Rectangle {
        y: icon.height * 0.2
        width: icon.width
        height: icon.height * 0.8
        radius: icon.width * 0.12
        color: icon.color
        Rectangle {
            anchors.centerIn: parent
            width: parent.height * 0.55
            height: width
            radius: width / 2
            color: "black"
            opacity: 0.55
        }
    }
}
