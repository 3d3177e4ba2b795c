import QtQuick
import QtQuick.Controls
import Lumora

// A question the panel asks over its sections, in the middle of the window:
// nothing beneath it reacts until it is answered. While the on-screen keyboard
// shows, the sheet stands above it, so the field being typed in stays in sight.
Popup {
    property real touch: 44
    property real preferredWidth: 460

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(preferredWidth, parent ? parent.width - 40 : preferredWidth)
    bottomMargin: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height + 16 : -1
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 24
    background: Rectangle { radius: 16; color: "#23232e"; border.color: Qt.rgba(1, 1, 1, 0.15) }
}
