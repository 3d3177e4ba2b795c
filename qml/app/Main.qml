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

    // Sized from the window's own size, which is known before it shows: the
    // first screen is laid out once, not again when the window system first
    // reports the window's size.
    ContentView {
        width: window.width
        height: window.height
    }
}
