import QtQuick

// A rounded touch button with one line of text: black on white by default.
Rectangle {
    id: button
    property string label
    property string labelObjectName
    property int fontSize: 26
    property int horizontalPadding: 40
    property int verticalPadding: 20
    property color textColor: "black"
    property bool enabled: true
    signal tapped()

    implicitWidth: text.implicitWidth + 2 * horizontalPadding
    implicitHeight: text.implicitHeight + 2 * verticalPadding
    width: implicitWidth
    height: implicitHeight
    radius: Math.min(40, height / 2)
    color: "white"
    opacity: enabled ? 1 : 0.5

    Text {
        id: text
        objectName: button.labelObjectName
        anchors.centerIn: parent
        text: button.label
        color: button.textColor
        font.pixelSize: button.fontSize
        font.bold: true
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.tapped()
    }
}
