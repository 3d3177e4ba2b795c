import QtQuick
import Lumora

// A system symbol, drawn from the symbol font by its name.
Text {
    property string name
    text: Home.glyph(name)
    font.family: "Material Icons"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
