import QtQuick

// A question of the editor over its own content: a dimmed window and a card
// with a cancel and a confirm button.
Item {
    id: question
    property string title
    property string message
    property string cancelText: qsTranslate("Lumora", "Annuler")
    property string confirmText
    property color confirmTint: "red"
    signal cancelled()
    signal confirmed()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(card.implicitWidth, 560) + 80
        height: card.implicitHeight + 80
        radius: 16
        color: Qt.rgba(0.15, 0.15, 0.15, 1)

        Column {
            id: card
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 560)
            spacing: 20
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "⚠"
                color: "orange"
                font.pixelSize: 40
            }
            Text {
                objectName: question.objectName + "Title"
                anchors.horizontalCenter: parent.horizontalCenter
                text: question.title
                color: "white"
                font.pixelSize: 22
                font.bold: true
            }
            Text {
                objectName: question.objectName + "Message"
                width: 560
                text: question.message
                color: "#aaaaaa"
                font.pixelSize: 15
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                EditorButton {
                    objectName: question.objectName + "Cancel"
                    text: question.cancelText
                    tint: "grey"
                    onClicked: question.cancelled()
                }
                EditorButton {
                    objectName: question.objectName + "Confirm"
                    text: question.confirmText
                    tint: question.confirmTint
                    prominent: true
                    onClicked: question.confirmed()
                }
            }
        }
    }
}
