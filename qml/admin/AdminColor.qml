pragma Singleton
import QtQuick

// The admin panel's palette.
QtObject {
    // The alarm colour of destructive actions.
    readonly property color destructive: "#ff3b30"
    readonly property color warning: "#ff9500"
    readonly property color primary: "#0a84ff"
    readonly property color confirm: "#30d158"
    // The panel's dark ground and the texts over it.
    readonly property color background: "#14141c"
    readonly property color secondaryText: "#9a9aa6"
}
