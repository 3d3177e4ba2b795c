import QtQuick
import Qt5Compat.GraphicalEffects

// The arrow beside the selected card of the carousel.
Item {
    id: arrow
    property string systemName
    signal action()

    width: 90
    height: 90

    SystemSymbol {
        id: glyph
        anchors.centerIn: parent
        name: arrow.systemName
        size: 80
        font.bold: true
        layer.enabled: true
        layer.effect: DropShadow { radius: 8; verticalOffset: 3; color: "#59000000" }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: arrow.action()
    }
}
