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

    indicator: Rectangle {
        id: track
        x: row.width - width
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 52
        implicitHeight: 30
        radius: height / 2
        color: row.isOn ? row.tint : Qt.rgba(1, 1, 1, 0.18)
        opacity: row.enabled ? 1 : 0.4
        Rectangle {
            x: row.isOn ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            radius: 13
            color: "white"
            Behavior on x {
                NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
            }
        }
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
