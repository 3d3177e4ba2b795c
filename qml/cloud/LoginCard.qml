import QtQuick
import Qt5Compat.GraphicalEffects

// The translucent card both sign-in panels sit on: dark glass with a faint
// white edge, lifted by a soft shadow. `slide` moves it sideways as the panels swap.
Item {
    id: card
    property real u: 1
    property real slide: 0
    // One of its fields takes the typing, on the on-screen keys: the card
    // keeps only what typing needs, on narrower margins, so that it rises
    // whole above the keys. A button or box that took the focus with a tap
    // types nothing: the card stays as it stands under the finger.
    readonly property bool typing: holdsFocus()
    readonly property real padding: (typing ? 24 : 50) * u
    // The button that sends the card: where the card cannot rise whole above
    // the on-screen keys, they leave it in sight with the field typed in.
    property Item keptAboveKeyboard: null
    default property alias content: body.data

    function holdsFocus() {
        const field = Window.activeFocusItem
        if (!(field instanceof TextInput || field instanceof TextEdit))
            return false
        for (let item = field; item; item = item.parent) {
            if (item === card)
                return true
        }
        return false
    }

    anchors.centerIn: parent
    width: 450 * u
    height: body.childrenRect.height + 2 * padding
    transform: Translate { x: card.slide }

    Rectangle {
        id: glass
        anchors.fill: parent
        radius: 30 * card.u
        color: Qt.rgba(0.11, 0.11, 0.13, 0.55)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.2)
        layer.enabled: true
        layer.effect: DropShadow {
            radius: 30
            verticalOffset: 15 * card.u
            color: Qt.rgba(0, 0, 0, 0.5)
        }
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
