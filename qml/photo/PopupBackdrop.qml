import QtQuick

// The dim layer behind a guest's popup: it takes every tap outside the card,
// and a tap on it closes the popup, but not one that lands in the popup's
// first moments. A quick second tap on the button that opened the popup lands
// here, and must not close what the first tap has just opened.
Rectangle {
    id: backdrop
    // A press this soon after the popup shows still belongs to the opening tap.
    readonly property int settleMs: 400
    property bool armed: false
    signal tapped()

    anchors.fill: parent
    color: "black"

    Component.onCompleted: rearm()
    onVisibleChanged: rearm()
    function rearm() {
        armed = false
        if (visible)
            arming.restart()
        else
            arming.stop()
    }
    Timer { id: arming; interval: backdrop.settleMs; onTriggered: backdrop.armed = true }

    MouseArea {
        anchors.fill: parent
        // Told at the press: a tap begun too early stays ignored up to its release.
        property bool pressedArmed: false
        onPressed: pressedArmed = backdrop.armed
        onClicked: if (pressedArmed) backdrop.tapped()
    }
}
