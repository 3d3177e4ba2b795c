import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The selected element's position and size, alignment, rotation, for a
// background its transparency and colour, fitting to the canvas and deletion.
Column {
    id: panel
    readonly property var selected: TemplateEditor.selected
    // A locked layer changes only by unlocking it: its controls are greyed.
    readonly property bool editable: selected.exists === true && !selected.isLocked
    readonly property var palette: [
        { hex: "FFFFFF", name: qsTranslate("Lumora", "Blanc") },
        { hex: "000000", name: qsTranslate("Lumora", "Noir") },
        { hex: "808080", name: qsTranslate("Lumora", "Gris") },
        { hex: "1A1A2E", name: qsTranslate("Lumora", "Nuit") }
    ]

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    objectName: "propertiesPanel"
    spacing: 10
    padding: 8

    component GroupTitle: Text {
        color: "grey"
        font.pixelSize: 11
    }
    component Card: Rectangle {
        default property alias content: inner.data
        width: panel.width - 16
        height: inner.implicitHeight + 20
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.3)
        Column {
            id: inner
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 8
        }
    }
    component WideButton: Rectangle {
        id: wide
        property string text
        property color tint
        signal clicked()
        width: panel.width - 16
        height: panel.touch
        radius: 8
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.8)
        enabled: panel.editable
        opacity: enabled ? 1 : 0.35
        Text { anchors.centerIn: parent; text: wide.text; color: "white"; font.pixelSize: 13 }
        MouseArea { anchors.fill: parent; onClicked: wide.clicked() }
    }
    component NumberField: Row {
        id: numberField
        property string label
        property string field
        spacing: 4
        Text { width: 15; text: numberField.label; color: "grey"; font.pixelSize: 10; anchors.verticalCenter: parent.verticalCenter }
        AdminTextField {
            id: input
            // Set as the field takes the focus, so the release of the tap that entered it selects the value.
            property bool enteredByTap: false
            objectName: "field_" + numberField.field
            width: Math.max(80, panel.touch)
            height: panel.touch
            leftPadding: 8
            rightPadding: 8
            inputMethodHints: Qt.ImhDigitsOnly
            // A layer may stand partly off the canvas; its size never goes below zero.
            acceptsNegative: numberField.field === "x" || numberField.field === "y"
            enabled: panel.editable
            opacity: enabled ? 1 : 0.45
            text: Math.round(panel.selected[numberField.field] ?? 0).toString()
            // The whole value is selected on entering, so typed digits replace it.
            onActiveFocusChanged: {
                enteredByTap = activeFocus
                if (activeFocus) Qt.callLater(input.selectAll)
            }
            onReleased: if (enteredByTap) { enteredByTap = false; selectAll() }
            onTextEdited: TemplateEditor.typeField(numberField.field, text)
            onEditingFinished: TemplateEditor.commitField()
        }
    }
    component IconButton: EditorButton {
        property string alignment
        objectName: "align_" + alignment
        fontSize: 15
        enabled: panel.editable
        onClicked: TemplateEditor.align(alignment)
    }

    Card {
        visible: panel.selected.exists === true
        GroupTitle { text: qsTranslate("Lumora", "Position & Taille (Pixels)") }
        Row { spacing: 8; NumberField { label: "X:"; field: "x" } NumberField { label: "Y:"; field: "y" } }
        Row {
            spacing: 8
            NumberField { label: qsTranslate("Lumora", "L:"); field: "width" }
            NumberField { label: qsTranslate("Lumora", "H:"); field: "height" }
        }
    }

    Column {
        spacing: 5
        anchors.horizontalCenter: parent.horizontalCenter
        GroupTitle { text: qsTranslate("Lumora", "Alignement"); anchors.horizontalCenter: parent.horizontalCenter }
        Row { spacing: 6; anchors.horizontalCenter: parent.horizontalCenter
            IconButton { text: "↖"; alignment: "topLeft" }
            IconButton { text: "↗"; alignment: "topRight" }
        }
        Row { spacing: 6; anchors.horizontalCenter: parent.horizontalCenter
            IconButton { text: "↔"; alignment: "centerHorizontal" }
            IconButton { text: "✛"; alignment: "center" }
            IconButton { text: "↕"; alignment: "centerVertical" }
        }
        Row { spacing: 6; anchors.horizontalCenter: parent.horizontalCenter
            IconButton { text: "↙"; alignment: "bottomLeft" }
            IconButton { text: "↘"; alignment: "bottomRight" }
        }
    }

    Column {
        spacing: 5
        anchors.horizontalCenter: parent.horizontalCenter
        GroupTitle { text: qsTranslate("Lumora", "Rotation"); anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            spacing: 6
            Repeater {
                model: [0, 90, 180, 270]
                delegate: EditorButton {
                    required property int modelData
                    objectName: "rotate" + modelData
                    text: modelData + "°"
                    enabled: panel.editable
                    onClicked: TemplateEditor.setRotation(modelData)
                }
            }
        }
    }

    Column {
        visible: panel.selected.isBackground === true
        spacing: 10
        WideButton {
            objectName: "transparencyButton"
            text: panel.selected.isTransparent ? qsTranslate("Lumora", "Fond non transparent")
                                               : qsTranslate("Lumora", "Fond transparent")
            tint: panel.selected.isTransparent ? "grey" : "purple"
            onClicked: TemplateEditor.toggleBackgroundTransparency()
        }
        Card {
            objectName: "backgroundColourCard"
            visible: !panel.selected.isTransparent && !panel.selected.hasImage
            enabled: panel.editable
            opacity: enabled ? 1 : 0.45
            GroupTitle { text: qsTranslate("Lumora", "Couleur du fond") }
            Flow {
                width: parent.width
                spacing: 6
                Repeater {
                    model: panel.palette
                    delegate: Column {
                        id: swatch
                        required property var modelData
                        readonly property bool current: panel.selected.colorHex === modelData.hex
                        spacing: 2
                        Rectangle {
                            objectName: "swatch_" + swatch.modelData.hex
                            width: panel.touch
                            height: panel.touch
                            radius: 5
                            color: "#" + swatch.modelData.hex
                            border.width: 1.5
                            border.color: swatch.current ? "#007AFF" : Qt.rgba(1, 1, 1, 0.15)
                            Text {
                                objectName: "swatchCheck_" + swatch.modelData.hex
                                anchors.centerIn: parent
                                visible: swatch.current
                                text: "✓"
                                font.bold: true
                                font.pixelSize: 15
                                color: swatch.modelData.hex === "FFFFFF" ? "black" : "white"
                            }
                            MouseArea { anchors.fill: parent; onClicked: TemplateEditor.setBackgroundColor(swatch.modelData.hex) }
                        }
                        Text { text: swatch.modelData.name; color: "grey"; font.pixelSize: 8; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                }
                Column {
                    spacing: 2
                    Rectangle {
                        id: well
                        objectName: "colourWell"
                        width: panel.touch
                        height: panel.touch
                        radius: 5
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: "#ff0000" }
                            GradientStop { position: 0.17; color: "#ffff00" }
                            GradientStop { position: 0.33; color: "#00ff00" }
                            GradientStop { position: 0.5; color: "#00ffff" }
                            GradientStop { position: 0.67; color: "#0000ff" }
                            GradientStop { position: 0.83; color: "#ff00ff" }
                            GradientStop { position: 1.0; color: "#ff0000" }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 5
                            gradient: Gradient {
                                GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.8) }
                                GradientStop { position: 0.5; color: "transparent" }
                                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.9) }
                            }
                        }
                        // A pick lasts from press to release, however far the pointer wanders.
                        MouseArea {
                            anchors.fill: parent
                            preventStealing: true
                            function pick(mouse) {
                                const h = Math.min(Math.max(mouse.x / width, 0), 1)
                                const v = Math.min(Math.max(mouse.y / height, 0), 1)
                                const colour = v < 0.5 ? Qt.hsla(h % 1, 1, 1 - v, 1) : Qt.hsva(h % 1, 1, 2 - 2 * v, 1)
                                TemplateEditor.pickBackgroundColor(colour)
                            }
                            onPressed: (mouse) => pick(mouse)
                            onPositionChanged: (mouse) => pick(mouse)
                            onReleased: TemplateEditor.endColorPick()
                            onCanceled: TemplateEditor.endColorPick()
                        }
                    }
                    Text { text: qsTranslate("Lumora", "Palette"); color: "grey"; font.pixelSize: 8; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
        }
    }

    WideButton {
        objectName: "fitButton"
        text: "⤢ " + qsTranslate("Lumora", "Ajuster à la toile")
        tint: "#007AFF"
        onClicked: TemplateEditor.fitToCanvas()
    }
    WideButton {
        objectName: "deleteButton"
        text: qsTranslate("Lumora", "Supprimer")
        tint: "red"
        onClicked: TemplateEditor.deleteSelected()
    }
}
