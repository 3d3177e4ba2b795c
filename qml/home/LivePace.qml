pragma Singleton
import QtQuick

// The pace at which the dock's icons show their motions. While the live
// camera picture arrives the window is drawn once per camera frame anyway, so
// a motion that steps on frameShown moves as smoothly as the picture and asks
// for no frame of its own. Without the picture the icons step on one slow
// clock they share, so the steps of every icon fall into the same frames and
// the window is drawn at most at the clock's rate, not at every vsync.
QtObject {
    id: pace

    // True while camera frames keep coming; false a quarter second after the last.
    readonly property bool live: quiet.running
    // How many icons move and need the clock while no camera frames come.
    property int motions: 0

    signal frameShown()
    signal ticked()

    // Called by the live preview for every frame it shows.
    function showFrame() {
        quiet.restart()
        frameShown()
    }

    property Timer quiet: Timer { interval: 250 }

    // 25 steps a second: the quickest motions (the arrows' one-second turn,
    // the flash, the shine crossing the glyph) still move smoothly at it.
    property Timer clock: Timer {
        interval: 40
        repeat: true
        running: !pace.live && pace.motions > 0
        onTriggered: pace.ticked()
    }
}
