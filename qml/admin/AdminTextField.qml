import QtQuick
import QtQuick.Controls
import Lumora

// A text field in the panel's look, a fingertip high.
TextField {
    id: field
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    // A number is typed anew far more often than edited: entering the field
    // selects its whole value, so the digits typed next replace it. A later
    // tap inside places the cursor as usual.
    // A whole number that may fall below zero: the keyboard's digit pad gets a minus key.
    property bool acceptsNegative: false
    property bool selectsValueOnEntry: (inputMethodHints & (Qt.ImhDigitsOnly | Qt.ImhFormattedNumbersOnly)) !== 0

    implicitHeight: touch
    implicitWidth: touch * 3
    font.pixelSize: AdminTypography.label
    color: "white"
    placeholderTextColor: AdminColor.secondaryText
    selectionColor: AdminColor.primary
    selectedTextColor: "white"
    leftPadding: 12
    rightPadding: 12
    // Once the press that gave the focus has placed its cursor.
    onActiveFocusChanged: if (activeFocus && selectsValueOnEntry) Qt.callLater(field.selectAll)
    // A hidden code's characters cannot be told apart, so no tap can aim
    // between them: its cursor stays at its end, where ⌫ takes back the last one.
    onCursorPositionChanged: if (echoMode === TextInput.Password && cursorPosition !== length) cursorPosition = length
    background: Rectangle {
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.08)
        border.color: field.activeFocus ? AdminColor.primary : Qt.rgba(1, 1, 1, 0.15)
    }
}
