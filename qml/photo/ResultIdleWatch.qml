import QtQuick

// What a result's idle countdown needs from its screen: the moment the guest
// can first see it, and every touch on it. A loaded machine draws a new screen
// seconds after the switch to it, so the countdown counts from the screen's
// first frame. A touch counts as the finger lands, wherever it lands and
// whichever control takes it: the watch lies above the screen's layers and
// turns every press down, so the press goes on to what lies beneath as if the
// watch were not there.
Item {
    id: watch
    anchors.fill: parent
    z: 100000
    // Off while a layer answers every touch itself: the idle warning would
    // close under the finger, and its buttons with it.
    property bool watchesTouches: true
    signal firstFrameDrawn()
    signal touched()

    // The first frame that holds this screen is the first synchronised after it was made.
    property bool synchronised: false
    property bool drawn: false

    Connections {
        target: watch.drawn ? null : watch.Window.window
        function onBeforeSynchronizing() { watch.synchronised = true }
        function onFrameSwapped() {
            if (!watch.synchronised) return
            watch.drawn = true
            watch.firstFrameDrawn()
        }
    }

    // A handler that kept even a passive grab would outlive a screen that a
    // tap closes: a refused press holds nothing.
    MouseArea {
        anchors.fill: parent
        enabled: watch.watchesTouches
        onPressed: (mouse) => {
            watch.touched()
            mouse.accepted = false
        }
    }
}
