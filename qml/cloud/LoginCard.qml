import QtQuick
import Qt5Compat.GraphicalEffects

// The translucent card both sign-in panels sit on: dark glass with a faint
// white edge, lifted by a soft shadow. `slide` moves it sideways as the panels swap.
Item {
    id: card
    property real u: 1
    property real slide: 0
    default property alias content: body.data

    anchors.centerIn: parent
    width: 450 * u
    height: body.childrenRect.height + 100 * u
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
        anchors.margins: 50 * card.u
    }
}
