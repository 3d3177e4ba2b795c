import QtQuick

// A white mark on a coloured disc, in a gallery cell's top right corner.
Rectangle {
    property string glyph
    property color tint
    width: 44
    height: 44
    radius: 22
    color: tint
    Text {
        anchors.centerIn: parent
        text: parent.glyph
        color: "white"
        font.pixelSize: parent.glyph.length > 1 ? 14 : 22
        font.bold: true
    }
}
