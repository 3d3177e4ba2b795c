import QtQuick
import Qt5Compat.GraphicalEffects

// A soft shadow under a dock button's face or a part of its glyph, drawn once
// and kept: the blur's last pass would otherwise run again on every frame of
// the window. The keeping layer takes in all of the blur's reach, which the
// effect's own cache cuts short.
Item {
    id: shadow
    property var source
    property real size: 180
    property color color: Qt.rgba(0, 0, 0, 0.3)
    property real radius: 0.083 * size
    property real verticalOffset: 0.044 * size
    readonly property real reach: Math.ceil(radius + Math.abs(verticalOffset)) + 1

    DropShadow {
        id: effect
        anchors.fill: parent
        source: shadow.source
        color: shadow.color
        radius: shadow.radius
        verticalOffset: shadow.verticalOffset
        transparentBorder: true
    }
    ShaderEffectSource {
        x: -shadow.reach
        y: -shadow.reach
        width: shadow.width + 2 * shadow.reach
        height: shadow.height + 2 * shadow.reach
        sourceItem: effect
        sourceRect: Qt.rect(x, y, width, height)
        hideSource: true
    }
}
