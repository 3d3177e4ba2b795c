import QtQuick

// The round minus or plus of the copies step; grey and inert at its bound.
Rectangle {
    id: stepper
    property string glyph
    property color tint
    property bool enabled: true
    signal tapped()
    width: 80
    height: 80
    radius: 40
    color: enabled ? tint : "#80808080"
    Text {
        anchors.centerIn: parent
        text: stepper.glyph
        color: "white"
        font.pixelSize: 56
        font.bold: true
    }
    MouseArea {
        anchors.fill: parent
        enabled: stepper.enabled
        onClicked: stepper.tapped()
    }
}
