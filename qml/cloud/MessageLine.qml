import QtQuick
import QtQuick.Layouts
import Lumora

// The account's message under a form: green for a success notice, red
// otherwise, shown only while there is one.
Text {
    id: line
    property real u: 1

    objectName: "messageLine"
    Layout.fillWidth: true
    text: Auth.errorMessage
    visible: opacity > 0
    opacity: Auth.errorMessage !== "" ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    color: Auth.errorMessageIsSuccess ? "#30d158" : "#ff453a"
    font.pixelSize: 12 * u
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignLeft
}
