import QtQuick

// One dock button: its face and, underneath, its caption.
Column {
    id: item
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

    spacing: 15

    IosStyleAppIcon {
        id: face
        objectName: (item.part === "glyph" ? "dockTouch:" : "dockFace:") + item.title
        anchors.horizontalCenter: parent.horizontalCenter
        iconName: item.iconName
        customFace: item.customFace
        size: item.size
        cornerRadius: item.cornerRadius
        part: item.part
        pressedElsewhere: item.pressedElsewhere
        onTapped: item.tapped()
    }
    // The caption's box, as wide as the layout gives it.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: item.captionWidth
        height: caption.height

        Text {
            id: caption
            objectName: item.part === "glyph" ? "" : "dockCaption:" + item.title
            visible: item.part !== "glyph"
            // No wider than its words: its kept shadow is blended at every
            // frame over the live picture. On whole pixels, as the kept
            // texture would blur on half ones.
            width: Math.min(Math.ceil(implicitWidth), parent.width)
            x: Math.round((parent.width - width) / 2)
            text: qsTranslate("Lumora", item.title)
            color: "white"
            font.pixelSize: item.captionSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            layer.enabled: visible
            layer.effect: IconShadow {
                color: Qt.rgba(0, 0, 0, 0.5)
                radius: 4
                verticalOffset: 2
            }
        }
    }
}
