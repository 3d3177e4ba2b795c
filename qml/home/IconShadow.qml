import QtQuick
import Qt5Compat.GraphicalEffects

// The soft shadow under every part of a mode icon's glyph.
DropShadow {
    property real size: 180
    color: Qt.rgba(0, 0, 0, 0.3)
    radius: 0.083 * size
    verticalOffset: 0.044 * size
    transparentBorder: true
}
