import QtQuick

// A button's tap. It takes the press for itself: a handler that only watched
// the press would let it go on to whatever lies beneath, where a button could
// take it over, so a tap on a pad key would also start the mode under the pad.
// Nor does it take a press over from a control drawn above it. The tap counts
// when the finger lifts over the button.
TapHandler {
    gesturePolicy: TapHandler.ReleaseWithinBounds
    grabPermissions: PointerHandler.CanTakeOverFromHandlersOfDifferentType | PointerHandler.ApprovesTakeOverByAnything
}
