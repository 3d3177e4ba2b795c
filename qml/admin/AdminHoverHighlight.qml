import QtQuick

// The faint light behind a kit button while the pointer rests on it.
Rectangle {
    property bool hovering
    property real cornerRadius: 8

    radius: cornerRadius
    color: Qt.rgba(1, 1, 1, hovering ? 0.06 : 0)
    Behavior on color {
        ColorAnimation { duration: 120; easing.type: Easing.InOutQuad }
    }
}
