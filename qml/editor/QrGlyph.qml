import QtQuick

// The look of a QR code in the editor, stretched to its frame: the three
// finder squares and a few modules.
Item {
    id: glyph
    property color color: "black"

    Repeater {
        model: [Qt.point(0, 0), Qt.point(0.65, 0), Qt.point(0, 0.65)]
        delegate: Rectangle {
            required property point modelData
            x: modelData.x * glyph.width
            y: modelData.y * glyph.height
            width: glyph.width * 0.35
            height: glyph.height * 0.35
            color: "transparent"
            border.color: glyph.color
            border.width: Math.max(1, Math.min(glyph.width, glyph.height) * 0.05)
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.45
                height: parent.height * 0.45
                color: glyph.color
            }
        }
    }
    Repeater {
        model: [Qt.point(0.45, 0.45), Qt.point(0.7, 0.5), Qt.point(0.55, 0.75), Qt.point(0.8, 0.8), Qt.point(0.45, 0.1), Qt.point(0.1, 0.45)]
        delegate: Rectangle {
            required property point modelData
            x: modelData.x * glyph.width
            y: modelData.y * glyph.height
            width: glyph.width * 0.12
            height: glyph.height * 0.12
            color: glyph.color
        }
    }
}
