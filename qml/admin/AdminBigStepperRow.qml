import QtQuick
import QtQuick.Layouts
import Lumora

// A count or a limit set by steps: its title, the value in large digits, and
// a minus and a plus. A step never leaves from..to; a stored value already
// outside stays shown as it is until the operator steps.
ColumnLayout {
    id: row
    property string title
    property int value
    property int from: 0
    property int to: 100
    property int step: 1
    property bool unlimitedAtZero
    property string unit: qsTranslate("Lumora", "tirages max")
    property color color: AdminColor.primary
    signal moved(int value)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    function stepBy(delta) {
        const next = delta > 0 ? Math.min(row.to, row.value + delta) : Math.max(row.from, row.value + delta)
        if ((delta > 0 && next > row.value) || (delta < 0 && next < row.value))
            row.moved(next)
    }

    Layout.fillWidth: true
    spacing: 8

    Text {
        objectName: "stepperTitle"
        text: row.title
        color: "white"
        font.pixelSize: AdminTypography.label
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        AdminValueBox {
            objectName: "stepperValue"
            value: row.value
            unlimitedAtZero: row.unlimitedAtZero
            color: row.color
        }
        AdminIconButton {
            objectName: "stepperDown"
            symbol: "minus"
            color: "white"
            size: row.touch
            // Held, it keeps stepping: 400 to "Illimité" in one press.
            autoRepeat: true
            onClicked: row.stepBy(-row.step)
        }
        AdminIconButton {
            objectName: "stepperUp"
            symbol: "plus"
            color: "white"
            size: row.touch
            autoRepeat: true
            onClicked: row.stepBy(row.step)
        }
        Text {
            objectName: "stepperCaption"
            text: row.unlimitedAtZero && row.value === 0 ? qsTranslate("Lumora", "aucune limite appliquée") : row.unit
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
