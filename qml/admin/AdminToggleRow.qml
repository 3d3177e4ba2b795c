import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A switch with its title and, when given, a line under it.
RowLayout {
    id: row
    property string title
    property string subtitle
    property bool isOn
    property color tint: AdminColor.primary
    signal toggled(bool on)

    Layout.fillWidth: true
    Layout.minimumHeight: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    spacing: 12

    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true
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
    Switch {
        id: toggle
        objectName: "toggleSwitch"
        checked: row.isOn
        palette.highlight: row.tint
        implicitHeight: row.Layout.minimumHeight
        onToggled: row.toggled(checked)
    }
}
