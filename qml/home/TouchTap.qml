import QtQuick

// A button's tap. It takes the press for itself: a handler that only watched
// the press would let it go on to whatever lies beneath, where a button could
// take it over, so a tap on a pad key would also start the mode under the pad.
// Nor does it take a press over from a control drawn above it. The tap counts
// when the finger lifts over the button, however long it rested there: a
// guest's slow finger, or a busy machine handing over the lift late, must not
// turn the tap into a long press that nothing answers.
TapHandler {
    gesturePolicy: TapHandler.ReleaseWithinBounds
    longPressThreshold: 3600
    grabPermissions: PointerHandler.CanTakeOverFromHandlersOfDifferentType | PointerHandler.ApprovesTakeOverByAnything
}
