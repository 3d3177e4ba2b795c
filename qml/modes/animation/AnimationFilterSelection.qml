import QtQuick
import Lumora

// The filter step of an animation mode, over the live camera that shows the
// chosen filter at once: the way back to the templates, the five filters and
// the start of the capture, which the mode wires (`start`).
Item {
    id: selection
    objectName: "filterSelection"
    property var model
    property string title: qsTranslate("Lumora", "Choisissez un filtre")
    property string startText: qsTranslate("Lumora", "Commencer")
    signal start()

    Rectangle { anchors.fill: parent; color: "#99000000" }
    Rectangle { anchors.fill: parent; color: "#1c1c1e"; opacity: 0.8 * 0.6 }

    LabelButton {
        objectName: "filterBackButton"
        x: 40
        y: 40
        symbol: "chevron.left"
        text: qsTranslate("Lumora", "Retour")
        fontSize: 35
        spacing: 15
        background: "#591c1c1e"
        cornerRadius: 25
        onTapped: selection.model.filterBack()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        Text {
            objectName: "filterSelectionTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 40
            text: selection.title
            color: "white"
            font.pixelSize: 45
            font.bold: true
        }
        Flickable {
            width: parent.width
            height: 200
            contentWidth: Math.max(width, filters.width)
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: filters
                x: Math.max(0, (parent.width - width) / 2)
                leftPadding: 40
                rightPadding: 40
                spacing: 35
                Repeater {
                    model: AnimationConfig.filterNames
                    delegate: Item {
                        id: entry
                        required property int index
                        required property string modelData
                        objectName: "filterCard" + index
                        width: card.width
                        height: card.height
                        AnimationFilterCard {
                            id: card
                            filter: entry.index
                            name: entry.modelData
                            isSelected: selection.model.selectedFilterIndex === entry.index
                        }
                        MouseArea { anchors.fill: parent; onClicked: selection.model.chooseFilterAt(entry.index) }
                    }
                }
            }
        }
    }

    LabelButton {
        objectName: "filterStartButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        symbol: "play.circle.fill"
        text: selection.startText
        fontSize: 35
        fontWeight: Font.Black
        spacing: 15
        horizontalPadding: 70
        verticalPadding: 30
        cornerRadius: 40
        background: "#e6af52de"
        shadowColor: "#80af52de"
        shadowRadius: 20
        shadowOffset: 10
        onTapped: selection.start()
    }
}
