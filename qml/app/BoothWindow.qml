import QtQuick
import QtQuick.Window

// The booth's one window, made once its first screen is built. The shell
// makes it frameless and full screen.
Window {
    color: "black"
    title: "Lumora"
}
