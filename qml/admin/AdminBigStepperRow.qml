import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A count or limit: its title, the value in a box, a stepper within `from`
// and `to`, and the unit. A stored value outside the range shows as it is.
ColumnLayout {
    id: row
    property string title
    property int value
    property int from: 0
    property int to: 100
    property int step: 1
    property bool unlimitedAtZero: false
    property string unit: qsTranslate("Lumora", "tirages max")
    property color color: AdminColor.primary
    signal valueEdited(int value)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    spacing: 8
    Text {
        text: row.title
        color: "white"
        font.pixelSize: AdminTypography.label
    }
    RowLayout {
        spacing: 12
        AdminValueBox {
            objectName: "stepperValue"
            value: row.value
            unlimitedAtZero: row.unlimitedAtZero
            tint: row.color
        }
        AdminIconButton {
            objectName: "stepperDown"
            symbol: "minus.circle.fill"
            size: row.touch
            color: "white"
            enabled: row.value > row.from
            onClicked: row.valueEdited(Math.max(row.from, Math.min(row.to, row.value - row.step)))
        }
        AdminIconButton {
            objectName: "stepperUp"
            symbol: "plus.circle.fill"
            size: row.touch
            color: "white"
            enabled: row.value < row.to
            onClicked: row.valueEdited(Math.min(row.to, Math.max(row.from, row.value + row.step)))
        }
        Text {
            objectName: "stepperCaption"
            text: row.unlimitedAtZero && row.value === 0 ? qsTranslate("Lumora", "aucune limite appliquée") : row.unit
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
        }
        Item { Layout.fillWidth: true }
    }
}
