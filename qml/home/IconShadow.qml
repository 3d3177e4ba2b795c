import QtQuick

// A soft shadow under a dock button's face, its caption or a part of its glyph, drawn once
// and kept: the blur's last pass would otherwise run again on every frame of
// the window. The keeping layer takes in all of the blur's reach, which the
// effect's own cache cuts short, and no more: the blur reaches its radius
// round the source, moved down by the offset.
Item {
    id: shadow
    property var source
    property real size: 180
    property color color: Qt.rgba(0, 0, 0, 0.3)
    property real radius: 0.083 * size
    property real verticalOffset: 0.044 * size
    readonly property real reachAcross: Math.ceil(radius) + 1
    readonly property real reachUp: Math.ceil(Math.max(0, radius - verticalOffset)) + 1
    readonly property real reachDown: Math.ceil(Math.max(0, radius + verticalOffset)) + 1

    SoftShadow {
        id: effect
        anchors.fill: parent
        source: shadow.source
        color: shadow.color
        radius: shadow.radius
        verticalOffset: shadow.verticalOffset
    }
    ShaderEffectSource {
        x: -shadow.reachAcross
        y: -shadow.reachUp
        width: shadow.width + 2 * shadow.reachAcross
        height: shadow.height + shadow.reachUp + shadow.reachDown
        sourceItem: effect
        sourceRect: Qt.rect(x, y, width, height)
        hideSource: true
    }
}
