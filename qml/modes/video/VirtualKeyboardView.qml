import QtQuick
import Lumora

// The letter keyboard of a touch screen without a physical one: capital
// letters in the event's layout, a backspace and "VALIDER". It edits the text
// its owner binds to `text` and says `commit()` when "VALIDER" is tapped.
Rectangle {
    id: keyboard
    objectName: "virtualKeyboard"
    property alias text: keys.text
    // The raw value of the event's keyboard layout.
    property alias layout: keys.layout
    signal commit()

    VirtualKeyboardModel {
        id: keys
        onCommitted: keyboard.commit()
    }

    implicitWidth: rows.implicitWidth + 40
    implicitHeight: rows.implicitHeight + 40
    width: implicitWidth
    height: implicitHeight
    radius: 30
    color: Qt.rgba(0, 0, 0, 0.5)

    Column {
        id: rows
        anchors.centerIn: parent
        spacing: 12

        Repeater {
            model: keys.rows
            Row {
                id: row
                required property var modelData
                required property int index
                objectName: "keyRow" + index
                anchors.horizontalCenter: rows.horizontalCenter
                spacing: 12
                Repeater {
                    model: row.modelData
                    KeyboardButton {
                        required property string modelData
                        objectName: "key" + modelData
                        title: modelData
                        onTapped: keys.type(modelData)
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: rows.horizontalCenter
            spacing: 15

            Rectangle {
                objectName: "backspaceKey"
                width: 100
                height: 60
                radius: 15
                color: Qt.rgba(1, 1, 1, 0.3)
                opacity: backspacePress.pressed ? 0.6 : 1
                Text {
                    anchors.centerIn: parent
                    text: "⌫"
                    color: "white"
                    font.pixelSize: 24
                }
                MouseArea {
                    id: backspacePress
                    anchors.fill: parent
                    onClicked: keys.backspace()
                }
            }

            Rectangle {
                objectName: "validateKey"
                readonly property bool active: keys.canCommit
                width: 200
                height: 60
                radius: 15
                color: active ? "#ff2d55" : "#8e8e93"
                opacity: validatePress.pressed ? 0.6 : 1
                Text {
                    objectName: "validateLabel"
                    anchors.centerIn: parent
                    text: qsTranslate("Lumora", "VALIDER")
                    color: "white"
                    font.pixelSize: 20
                    font.bold: true
                }
                MouseArea {
                    id: validatePress
                    anchors.fill: parent
                    enabled: parent.active
                    onClicked: keys.commit()
                }
            }
        }
    }
}
