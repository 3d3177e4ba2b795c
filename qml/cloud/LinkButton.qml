import QtQuick
import QtQuick.Controls

// A blue underlined link in caption size, on a touch-sized hit area.
AbstractButton {
    id: link
    property real u: 1
    property real minimumHeight: 60 * u

    implicitWidth: label.implicitWidth + 16 * u
    implicitHeight: minimumHeight
    contentItem: Text {
        id: label
        text: link.text
        color: "#0a84ff"
        font.pixelSize: 12 * link.u
        font.underline: true
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
    }
    background: null
}
