import QtQuick

// Takes every touch on its area, so that nothing beneath it reacts: a
// MouseArea would let a button beneath take the press over from it. Buttons
// drawn over the shield still take their own taps.
Item {
    id: shield
    signal tapped()

    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        grabPermissions: PointerHandler.TakeOverForbidden
        // A finger resting on the shield still dismisses what it closes.
        longPressThreshold: 3600
        onTapped: shield.tapped()
    }
}
