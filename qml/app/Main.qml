import QtQuick
import QtQuick.Window

// The booth's one window. The shell makes it frameless and full screen.
Window {
    id: window
    width: 1280
    height: 800
    visible: true
    color: "black"
    title: "Lumora"

    ContentView {
        anchors.fill: parent
    }
}
