import QtQuick
import QtQuick.Controls
import Lumora

// A switch on its own, a fingertip across and down around the drawn pill. It
// never flips itself: it reports the wish, and the bound setting answers.
Switch {
    id: control
    property bool isOn
    property color tint: AdminColor.primary
    signal toggledTo(bool isOn)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    checkable: false
    checked: isOn
    implicitWidth: Math.max(touch, track.implicitWidth + 8)
    implicitHeight: touch
    padding: 0
    onClicked: toggledTo(!isOn)

    indicator: AdminSwitchTrack {
        id: track
        x: (control.width - width) / 2
        y: (control.height - height) / 2
        isOn: control.isOn
        tint: control.tint
    }
    contentItem: Item {}
}
