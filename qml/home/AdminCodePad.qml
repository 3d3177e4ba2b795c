import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Asks the admin code; a wrong entry is cleared 0.3 s later, without a message.
Rectangle {
    id: pad
    objectName: "adminCodePad"
    color: Qt.rgba(0, 0, 0, 0.8)

    signal submitted(string code)
    signal cancelled()
    property string entry: ""

    onVisibleChanged: entry = ""

    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: 320
        height: keys.implicitHeight + 40
        radius: 20
        color: Qt.rgba(0.15, 0.15, 0.15, 1)

        ColumnLayout {
            id: keys
            anchors.fill: parent
            anchors.margins: 20
            spacing: 12
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("Lumora", "Code administrateur")
                color: "white"
                font.pixelSize: 20
                font.bold: true
            }
            Text {
                objectName: "adminCodeEntry"
                Layout.alignment: Qt.AlignHCenter
                text: "●".repeat(pad.entry.length)
                color: "white"
                font.pixelSize: 26
                Layout.preferredHeight: 32
            }
            GridLayout {
                columns: 3
                Layout.alignment: Qt.AlignHCenter
                rowSpacing: 10
                columnSpacing: 10
                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "⌫"]
                    delegate: Button {
                        objectName: "adminCodeKey" + modelData
                        implicitWidth: 80
                        implicitHeight: 60
                        font.pixelSize: 24
                        text: modelData
                        visible: modelData !== ""
                        onClicked: {
                            if (modelData === "⌫") {
                                pad.entry = pad.entry.slice(0, -1)
                                return
                            }
                            pad.entry += modelData
                        }
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 20
                Button {
                    objectName: "adminCodeCancel"
                    text: qsTranslate("Lumora", "Annuler")
                    onClicked: pad.cancelled()
                }
                Button {
                    objectName: "adminCodeValidate"
                    text: qsTranslate("Lumora", "Valider")
                    highlighted: true
                    onClicked: {
                        pad.submitted(pad.entry)
                        clear.restart()
                    }
                }
            }
        }
    }

    Timer { id: clear; interval: 300; onTriggered: pad.entry = "" }
}
