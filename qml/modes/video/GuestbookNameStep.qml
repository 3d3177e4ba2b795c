import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The guestbook's first step: the guest types a first name on the on-screen
// keyboard. The name belongs to the visit; this step shows it and reports
// every edit and the "VALIDER" tap.
Item {
    id: step
    objectName: "nameStep"
    property string guestName
    // The raw value of the event's keyboard layout.
    property string keyboardLayout
    signal back()
    signal nameEdited(string name)
    signal commit()

    OpacityAnimator on opacity { from: 0; to: 1; duration: 300 }

    LabelButton {
        objectName: "backButton"
        anchors { top: parent.top; left: parent.left; topMargin: 40; leftMargin: 40 }
        symbol: "chevron.left"
        text: qsTranslate("Lumora", "Retour")
        fontSize: 28
        fontWeight: Font.DemiBold
        horizontalPadding: 25
        verticalPadding: 15
        cornerRadius: 20
        spacing: 8
        background: Qt.rgba(0.12, 0.12, 0.14, 0.55)
        onTapped: step.back()
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, keyboardSlot.width + 200)
        spacing: 30

        Column {
            width: parent.width
            spacing: 15
            SystemSymbol {
                objectName: "guestbookSymbol"
                anchors.horizontalCenter: parent.horizontalCenter
                name: "envelope.open.fill"
                size: 50
                color: "#ff2d55"
                layer.enabled: true
                layer.effect: DropShadow {
                    color: Qt.rgba(1, 0.18, 0.33, 0.5)
                    radius: 10
                    verticalOffset: 5
                    transparentBorder: true
                }
            }
            Text {
                objectName: "screenTitle"
                width: parent.width
                text: qsTranslate("Lumora", "Livre d'Or Vidéo")
                color: "white"
                font.pixelSize: 45
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "guestbookSubtitle"
                width: parent.width
                text: qsTranslate("Lumora", "Laissez un message secret aux mariés ! 🤫")
                color: "#8e8e93"
                font.pixelSize: 28
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        Rectangle {
            objectName: "nameField"
            readonly property bool hasName: step.guestName !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(600, parent.width)
            height: nameText.implicitHeight + 50
            radius: 20
            color: Qt.rgba(0, 0, 0, 0.3)
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, hasName ? 0.8 : 0.2)
            Text {
                id: nameText
                objectName: "nameText"
                anchors.centerIn: parent
                width: parent.width - 40
                text: parent.hasName ? step.guestName : qsTranslate("Lumora", "Quel est votre prénom ?")
                color: parent.hasName ? "white" : Qt.rgba(0.56, 0.56, 0.58, 0.5)
                font.pixelSize: 40
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                // A long name shows its end, where the guest is typing.
                elide: Text.ElideLeft
            }
        }

        Item {
            id: keyboardSlot
            anchors.horizontalCenter: parent.horizontalCenter
            width: keyboard.width
            height: keyboard.height + 20
            VirtualKeyboardView {
                id: keyboard
                anchors.bottom: parent.bottom
                text: step.guestName
                layout: step.keyboardLayout
                onTextChanged: step.nameEdited(text)
                onCommit: step.commit()
            }
        }
    }
}
