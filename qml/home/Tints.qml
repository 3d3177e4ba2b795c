pragma Singleton
import QtQuick

// The standard colours the home screen names.
QtObject {
    readonly property color blue: "#007aff"
    readonly property color red: "#ff3b30"
    readonly property color orange: "#ff9500"
    readonly property color grey: "#8e8e93"
    readonly property color green: "#34c759"
    readonly property color yellow: "#ffcc00"
    readonly property color panel: Qt.rgba(0.15, 0.15, 0.15, 1)

    function named(name) {
        switch (name) {
        case "blue": return blue
        case "red": return red
        case "orange": return orange
        case "grey": return grey
        case "white": return "white"
        }
        return grey
    }
}
