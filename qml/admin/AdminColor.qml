pragma Singleton
import QtQuick

// The admin panel's palette.
QtObject {
    // The alarm colour of destructive actions.
    readonly property color destructive: "#ff3b30"
    readonly property color warning: "#ff9500"
}
