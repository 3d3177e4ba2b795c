import QtQuick
import Lumora

// A publication that failed, told over the result: the guest reads why, taps
// "OK" and still has the print and the QR code of what they made.
ResultPopup {
    id: popup
    objectName: "instagramErrorPopup"
    property string message
    signal closed()
    dimOpacity: 0.8
    cardSpacing: 25
    cardPadding: 50
    cornerRadius: 40
    outlineWidth: 1.5
    onDimmingTapped: closed()

    SystemSymbol {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "exclamationmark.triangle.fill"
        size: 84
        color: "orange"
    }
    Text {
        objectName: "instagramErrorMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        // Graph API texts can be long: they wrap within the card.
        width: Math.min(implicitWidth, popup.width * 0.7 - 2 * popup.cardPadding)
        text: popup.message
        color: "white"
        font.pixelSize: 28
        font.bold: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    LabelButton {
        objectName: "instagramErrorOK"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "OK")
        fontSize: 28
        textColor: "black"
        background: "white"
        horizontalPadding: 60
        verticalPadding: 20
        cornerRadius: 40
        onTapped: popup.closed()
    }
}
