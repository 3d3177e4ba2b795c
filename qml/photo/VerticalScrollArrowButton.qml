import QtQuick
import Qt5Compat.GraphicalEffects

// The up and down arrows of the vertical template list.
Item {
    id: arrow
    property string systemName
    property bool isEnabled: true
    signal action()

    width: 150
    height: 150
    opacity: isEnabled ? 1 : 0.3

    SystemSymbol {
        anchors.centerIn: parent
        name: arrow.systemName
        size: 150
        font.bold: true
        layer.enabled: true
        layer.effect: DropShadow { radius: 10; verticalOffset: 4; color: "#59000000" }
    }
    MouseArea {
        anchors.fill: parent
        enabled: arrow.isEnabled
        onClicked: arrow.action()
    }
}
