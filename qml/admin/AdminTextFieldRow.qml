import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A text the operator types and confirms. The field keeps what was typed;
// whether it holds is the section model's answer.
ColumnLayout {
    id: row
    property string title
    property string text
    property string placeholderText
    property string buttonTitle: qsTranslate("Lumora", "Valider")
    property bool buttonShown: true
    property color buttonColor: AdminColor.primary
    // What the on-screen keyboard offers: digits for numbers and addresses.
    property int inputMethodHints: Qt.ImhNone
    signal submitted(string text)
    signal edited(string text)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Layout.fillWidth: true
    spacing: 8

    Text {
        visible: row.title.length > 0
        text: row.title
        color: "white"
        font.pixelSize: AdminTypography.label
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        AdminTextField {
            id: field
            objectName: "textFieldRowField"
            text: row.text
            placeholderText: row.placeholderText
            inputMethodHints: row.inputMethodHints
            Layout.fillWidth: true
            Layout.minimumWidth: 160
            onAccepted: row.submitted(field.text)
            onTextEdited: row.edited(field.text)
        }
        AdminConfirmationButton {
            objectName: "textFieldRowButton"
            text: row.buttonTitle
            visible: row.buttonShown
            fill: row.buttonColor
            rowHeight: row.touch
            Layout.fillWidth: false
            Layout.preferredWidth: 140
            onClicked: row.submitted(field.text)
        }
    }
}
