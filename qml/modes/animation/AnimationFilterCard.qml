import QtQuick
import Lumora

// One filter of the filter step: a disc with the filter's symbol and its
// name below, purple when chosen.
Column {
    id: card
    // The filter's position in the filters' order; the first is no filter.
    property int filter: 0
    property string name
    property bool isSelected: false
    readonly property color purple: "#af52de"

    spacing: 15

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 100
        radius: 50
        color: card.isSelected ? card.purple : "#1affffff"
        SystemSymbol {
            anchors.centerIn: parent
            name: card.filter === 0 ? "camera" : "camera.filters"
            size: 48
            color: card.isSelected ? "white" : "gray"
        }
    }
    Text {
        objectName: "filterName"
        anchors.horizontalCenter: parent.horizontalCenter
        text: card.name
        color: card.isSelected ? card.purple : "white"
        font.pixelSize: 18
        font.bold: true
    }
}
