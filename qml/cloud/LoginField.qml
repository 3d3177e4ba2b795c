import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// One input row of the sign-in card: a grey symbol and a borderless field on
// a faint white box.
Rectangle {
    id: row
    property real u: 1
    property string symbol
    property real symbolWidth: 30
    property string placeholder
    property bool secure: false
    // An e-mail address: the keyboard offers "@" and ".", and starts no word with a capital.
    property bool email: false
    property alias text: field.text
    signal textEdited()
    signal accepted()
    // The field took the keyboard.
    signal focused()

    function forceActiveFocus() { field.forceActiveFocus() }

    Layout.fillWidth: true
    implicitHeight: 60 * u
    radius: 12 * u
    color: Qt.rgba(1, 1, 1, 0.1)

    // The whole box takes a tap for its field, its margins and symbol too.
    MouseArea {
        objectName: row.objectName + "Box"
        anchors.fill: parent
        onPressed: {
            field.forceActiveFocus()
            field.cursorPosition = field.length
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16 * row.u
        anchors.rightMargin: 16 * row.u
        spacing: 8 * row.u
        SystemSymbol {
            visible: row.symbol !== ""
            Layout.preferredWidth: row.symbolWidth * row.u
            name: row.symbol
            size: 20 * row.u
            color: "#8e8e93"
        }
        TextField {
            id: field
            objectName: row.objectName + "Input"
            Layout.fillWidth: true
            Layout.fillHeight: true
            background: null
            color: "white"
            placeholderText: row.placeholder
            placeholderTextColor: "#8e8e93"
            font.pixelSize: 17 * row.u
            echoMode: row.secure ? TextInput.Password : TextInput.Normal
            inputMethodHints: row.email ? Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                                        : Qt.ImhNone
            onTextEdited: row.textEdited()
            onAccepted: row.accepted()
            onActiveFocusChanged: if (activeFocus) row.focused()
            // A password's characters cannot be seen, so no tap can aim between
            // them (the field places its cursor under the finger, on the press
            // or the lift): its cursor stays at its end, where ⌫ takes back
            // what was typed last.
            onCursorPositionChanged: if (row.secure && cursorPosition !== length) cursorPosition = length
        }
    }
}
