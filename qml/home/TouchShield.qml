import QtQuick

// Takes every touch on its area, so that nothing beneath it reacts: a
// MouseArea would let a button beneath take the press over from it. Buttons
// drawn over the shield still take their own taps, and a tap one of them
// took does not reach the shield.
Item {
    id: shield
    signal tapped()

    TouchTap {
        gesturePolicy: TapHandler.WithinBounds
        grabPermissions: PointerHandler.TakeOverForbidden
        onActivated: shield.tapped()
    }
}
