import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A setting that is on or off: its title, an optional explanation, and a
// switch in the section's tint. The whole row is the switch. The row never
// flips itself: it reports the wish, and the bound setting answers.
Switch {
    id: row
    property string title
    property string subtitle
    property bool isOn
    property color tint: AdminColor.primary
    signal toggledTo(bool isOn)

    Layout.fillWidth: true
    checkable: false
    checked: isOn
    implicitHeight: Math.max(44, TouchSizes.minimum(Window.width, Window.height),
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 0
    rightPadding: track.width + 12
    onClicked: toggledTo(!isOn)

    indicator: AdminSwitchTrack {
        id: track
        x: row.width - width
        anchors.verticalCenter: parent.verticalCenter
        isOn: row.isOn
        tint: row.tint
    }

    contentItem: ColumnLayout {
        spacing: 2
        opacity: row.enabled ? 1 : 0.5
        Text {
            objectName: "toggleTitle"
            text: row.title
            color: "white"
            font.pixelSize: AdminTypography.label
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "toggleSubtitle"
            visible: row.subtitle.length > 0
            text: row.subtitle
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
