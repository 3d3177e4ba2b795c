pragma Singleton
import QtQuick

// The pace of the live camera picture under the screens. While it arrives the
// window is drawn once per camera frame anyway, so a motion that steps on
// frameShown moves as smoothly as the picture and asks for no frame of its own.
QtObject {
    // True while camera frames keep coming; false a quarter second after the last.
    readonly property bool live: quiet.running

    signal frameShown()

    // Called by the live preview for every frame it shows.
    function showFrame() {
        quiet.restart()
        frameShown()
    }

    property Timer quiet: Timer { interval: 250 }
}
