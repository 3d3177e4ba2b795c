import QtQuick
import Lumora

// A large round action of the detail screen: a symbol of the icon font on a
// disc, its title below.
Column {
    id: action
    property string symbol
    property string title
    signal tapped()
    spacing: 8

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 117
        height: 117
        radius: width / 2
        color: "#33ffffff"
        border.color: "#80ffffff"
        border.width: 2
        SystemSymbol {
            objectName: action.objectName + "Symbol"
            anchors.centerIn: parent
            name: action.symbol
            size: 56
        }
        MouseArea {
            anchors.fill: parent
            onClicked: action.tapped()
        }
    }
    Text {
        objectName: action.objectName + "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        text: action.title
        color: "white"
        font.pixelSize: 22
        font.bold: true
    }
}
