import QtQuick
import Lumora

// The filters of the result: one card per filter in a bottom panel; a tap
// previews the filter on the result at once, "Valider" or a tap outside
// keeps it (and saves the design again when it changed).
Item {
    id: popup
    objectName: "filterPopup"
    property PhotoSessionModel session
    // The panel sits above this much of the screen's bottom, clear of the dock.
    property real bottomClearance: 0
    anchors.fill: parent

    PopupBackdrop {
        color: "#03000000"
        onTapped: popup.session.closeAndSaveFilterPopup()
    }

    Rectangle {
        id: panel
        width: Math.min(884, popup.width - 40)
        height: content.implicitHeight + 66
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: popup.bottomClearance + 26
        radius: 39
        color: "#f21c1c1e"
        border.color: "#4dffffff"
        border.width: 1.5
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 66
            spacing: 20
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Lumora", "Appliquer un filtre")
                color: "white"
                font.pixelSize: 26
                font.bold: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 33
                Repeater {
                    model: popup.session.filterNames
                    delegate: Item {
                        id: entry
                        required property int index
                        required property string modelData
                        objectName: "filterCard" + index
                        width: card.width
                        height: card.height
                        CompactFilterCard {
                            id: card
                            filter: entry.index
                            name: entry.modelData
                            isSelected: popup.session.currentFilterIndex === entry.index
                        }
                        MouseArea { anchors.fill: parent; onClicked: popup.session.previewFilterAt(entry.index) }
                    }
                }
            }
            LabelButton {
                objectName: "filterValidateButton"
                width: parent.width
                text: qsTranslate("Lumora", "Valider")
                fontSize: 22
                textColor: "black"
                background: "white"
                verticalPadding: 18
                cornerRadius: 39
                onTapped: popup.session.closeAndSaveFilterPopup()
            }
        }
    }
}
