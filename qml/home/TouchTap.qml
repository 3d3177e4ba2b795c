import QtQuick

// A button's tap. It takes the press for itself: a handler that only watched
// the press would let it go on to whatever lies beneath, where a button could
// take it over, so a tap on a pad key would also start the mode under the pad.
// Nor does it take a press over from a control drawn above it. The tap counts
// when the finger lifts over the button, however long it rested there: a
// guest's slow finger, or a busy machine handing over the lift late, must not
// turn the tap into a long press that nothing answers.
//
// Listen to `activated` and read `down`, never `tapped` and `pressed`: Qt
// still hands a press to the handlers beneath the control that took it, marks
// them pressed although their grab was refused, and has them report the tap
// when the finger lifts. Only the handler that held the press reacts.
TapHandler {
    id: handler
    // This handler holds the current press: set when its grab is granted,
    // which comes before `pressed` turns true, and kept through the lift so
    // the tap that follows it still counts.
    property bool holdsPress: false
    readonly property bool down: pressed && holdsPress
    signal activated()

    gesturePolicy: TapHandler.ReleaseWithinBounds
    longPressThreshold: 3600
    grabPermissions: PointerHandler.CanTakeOverFromHandlersOfDifferentType | PointerHandler.ApprovesTakeOverByAnything

    onGrabChanged: (transition, point) => {
        if (transition === PointerDevice.GrabExclusive)
            holdsPress = true
        else if (transition === PointerDevice.CancelGrabExclusive || transition === PointerDevice.OverrideGrabExclusive)
            holdsPress = false
    }
    onTapped: if (holdsPress) activated()
    onPressedChanged: if (!pressed) holdsPress = false
}
