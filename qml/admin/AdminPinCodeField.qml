import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A masked field for a four-digit code of the event. Only digits stay as they
// are typed; the code is stored once four are there. The stored code is never
// shown back: the field only tells that one is set.
ColumnLayout {
    id: codeField
    // An AdminPinCodeEntry.
    property var entry
    property string placeholder
    property real fieldWidth: 200
    // The code may be removed, leaving the guarded screen open.
    property bool clearable: false
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    spacing: 6
    Layout.fillWidth: true

    RowLayout {
        spacing: 12
        AdminTextField {
            id: input
            objectName: codeField.objectName + "Input"
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            placeholderText: codeField.entry.isSet ? "••••" : codeField.placeholder
            Layout.preferredWidth: codeField.fieldWidth
            onTextEdited: {
                const digits = codeField.entry.digitsTyped(text)
                if (digits !== text)
                    text = digits
                codeField.entry.edit(digits)
            }
        }
        AdminIconButton {
            objectName: codeField.objectName + "Clear"
            visible: codeField.clearable && codeField.entry.isSet
            symbol: "trash.fill"
            color: AdminColor.destructive
            onClicked: {
                input.clear()
                codeField.entry.clear()
            }
        }
    }
    Text {
        objectName: codeField.objectName + "Message"
        visible: text.length > 0
        text: codeField.entry.warning.length > 0 ? codeField.entry.warning
                                                 : codeField.entry.isSaved ? qsTranslate("Lumora", "✅ Code enregistré") : ""
        color: codeField.entry.warning.length > 0 ? AdminColor.warning : AdminColor.confirm
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
