import QtQuick
import Lumora

// One dock button: its face and, underneath, its caption.
Column {
    id: container
    property string title
    property string iconName
    property url customFace
    property real size: 180
    property real cornerRadius: 0.2237 * size
    property real captionSize: 0.13 * size
    property real captionWidth: 1.2 * size
    // As the face's: the glyph copy keeps the caption's room but draws none.
    property string part: "whole"
    property bool pressedElsewhere: false
    readonly property bool pressed: face.isPressed
    signal tapped()

    // Both copies of the row take the same room whatever they draw: the
    // glyphs' copy has an empty caption box, which the column would leave
    // out of its width, and its glyphs would drift off their faces.
    width: Math.max(size, captionWidth)
    spacing: 15

    IosStyleAppIcon {
        id: face
        objectName: (container.part === "glyph" ? "dockTouch:" : "dockFace:") + container.title
        anchors.horizontalCenter: parent.horizontalCenter
        iconName: container.iconName
        customFace: container.customFace
        size: container.size
        cornerRadius: container.cornerRadius
        part: container.part
        pressedElsewhere: container.pressedElsewhere
        onTapped: container.tapped()
    }
    // The caption's box, as wide as the layout gives it. The glyphs' copy
    // leaves it empty.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: container.captionWidth
        height: caption.height

        Loader {
            id: caption
            // No wider than its words: its kept shadow is blended at every
            // frame over the live picture. On whole pixels, as the kept
            // shadow would blur on half ones.
            x: Math.round((container.captionWidth - width) / 2)
            active: container.part !== "glyph"
            sourceComponent: Text {
                id: words
                objectName: "dockCaption:" + container.title
                width: Math.min(Math.ceil(implicitWidth), container.captionWidth)
                text: qsTranslate("Lumora", container.title)
                color: "white"
                font.pixelSize: container.captionSize
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap

                TextShadow {
                    z: -1
                    anchors.fill: parent
                    text: words.text
                    font: words.font
                    color: Qt.rgba(0, 0, 0, 0.5)
                    radius: 4
                    verticalOffset: 2
                }
            }
        }
    }
}
