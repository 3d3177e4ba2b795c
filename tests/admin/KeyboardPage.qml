import QtQuick
import Lumora

// The admin panel as the booth's window holds it: the window's one keyboard over it.
Item {
    AdminView {
        anchors.fill: parent
    }
    BoothKeyboard {}
}
