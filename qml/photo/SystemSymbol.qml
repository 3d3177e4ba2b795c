import QtQuick
import Lumora

// A named system symbol of the guest screens, drawn from the Material icon
// font.
Text {
    id: symbol
    property string name
    property real size: 40

    text: SymbolFont.glyph(name)
    font.family: SymbolFont.family
    font.pixelSize: size
    color: "white"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
