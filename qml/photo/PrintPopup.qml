import QtQuick
import Lumora

// How many copies to print: a stepper bounded by the event's quota and the
// photo's own limit, a note on the bound or the paper rule, and the print
// button; then the outcome of the job, which closes by itself.
ResultPopup {
    id: popup
    objectName: "printPopup"
    property PhotoSessionModel session
    readonly property var state: session.printPopup
    readonly property var noteColors: ({ "red": "#ff3b30", "orange": "#ff9500", "gray": "#8e8e93" })

    cardSpacing: session.showPrintConfirmation ? 30 : 40
    onDimmingTapped: session.closePrintPopup()

    // The choice.
    Text {
        objectName: "printTitle"
        visible: !popup.session.showPrintConfirmation
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Combien d'exemplaires ?")
        color: "white"
        font.pixelSize: 45
        font.bold: true
    }
    Row {
        visible: !popup.session.showPrintConfirmation
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 50
        Item {
            objectName: "copiesMinus"
            anchors.verticalCenter: parent.verticalCenter
            width: 96; height: 96
            SystemSymbol {
                anchors.centerIn: parent
                name: "minus.circle.fill"
                size: 96
                color: popup.state.canDecrease ? "#ff3b30" : "#808e8e93"
            }
            MouseArea { anchors.fill: parent; enabled: popup.state.canDecrease; onClicked: popup.session.adjustPrintCopies(false) }
        }
        Text {
            objectName: "copiesCount"
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            horizontalAlignment: Text.AlignHCenter
            text: popup.session.printCopiesWanted
            color: "white"
            font.pixelSize: 110
            font.weight: Font.Black
        }
        Item {
            objectName: "copiesPlus"
            anchors.verticalCenter: parent.verticalCenter
            width: 96; height: 96
            SystemSymbol {
                anchors.centerIn: parent
                name: "plus.circle.fill"
                size: 96
                color: popup.state.canIncrease ? "#34c759" : "#808e8e93"
            }
            MouseArea { anchors.fill: parent; enabled: popup.state.canIncrease; onClicked: popup.session.adjustPrintCopies(true) }
        }
    }
    Text {
        objectName: "printNote"
        visible: !popup.session.showPrintConfirmation
        anchors.horizontalCenter: parent.horizontalCenter
        text: popup.state.note
        color: popup.noteColors[popup.state.noteTone]
        font.pixelSize: 26
        font.bold: true
    }
    Row {
        visible: !popup.session.showPrintConfirmation
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 30
        LabelButton {
            objectName: "printCancelButton"
            text: qsTranslate("Lumora", "Annuler")
            onTapped: popup.session.closePrintPopup()
        }
        LabelButton {
            objectName: "printConfirmButton"
            symbol: "printer.fill"
            text: qsTranslate("Lumora", "Imprimer (%1)").arg(popup.session.printCopiesWanted)
            textColor: "black"
            background: "white"
            enabled: !popup.state.photoAtLimit && !popup.state.printing
            opacity: enabled ? 1 : 0.5
            onTapped: popup.session.confirmPrint()
        }
    }

    // The outcome, as the print engine reported it: the green tick only for
    // sheets a print queue took.
    readonly property var outcome: session.printOutcome
    SystemSymbol {
        objectName: "printOutcomeSymbol"
        visible: popup.session.showPrintConfirmation
        anchors.horizontalCenter: parent.horizontalCenter
        name: popup.outcome.symbol
        size: 96
        color: popup.outcome.sent ? "#34c759" : "#ff9500"
    }
    Text {
        objectName: "printConfirmationText"
        visible: popup.session.showPrintConfirmation
        anchors.horizontalCenter: parent.horizontalCenter
        text: popup.outcome.headline
        color: "white"
        font.pixelSize: 40
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        objectName: "printOutcomeDetail"
        visible: popup.session.showPrintConfirmation
        anchors.horizontalCenter: parent.horizontalCenter
        text: popup.outcome.detail
        color: "gray"
        font.pixelSize: 26
    }
    LabelButton {
        objectName: "printCloseButton"
        visible: popup.session.showPrintConfirmation
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Fermer")
        horizontalPadding: 50
        onTapped: popup.session.closePrintPopup()
    }
}
