import QtQuick
import Lumora

// A rounded touch button with one line of text, and perhaps a symbol of the
// icon font after it: black on white by default.
Rectangle {
    id: button
    property string label
    property string symbol
    property string labelObjectName
    property int fontSize: 26
    property int horizontalPadding: 40
    property int verticalPadding: 20
    property color textColor: "black"
    property bool enabled: true
    signal tapped()

    implicitWidth: content.implicitWidth + 2 * horizontalPadding
    implicitHeight: content.implicitHeight + 2 * verticalPadding
    width: implicitWidth
    height: implicitHeight
    radius: Math.min(40, height / 2)
    color: "white"
    opacity: enabled ? 1 : 0.5

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 15
        Text {
            objectName: button.labelObjectName
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            color: button.textColor
            font.pixelSize: button.fontSize
            font.bold: true
        }
        SystemSymbol {
            objectName: button.objectName + "Symbol"
            anchors.verticalCenter: parent.verticalCenter
            visible: button.symbol !== ""
            name: button.symbol
            size: button.fontSize * 1.2
            color: button.textColor
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.tapped()
    }
}
