import QtQuick
import Lumora

// The camera could not be brought back: the guest is asked to have it
// switched off and on by hand, and "OK" leaves the mode.
ResultPopup {
    id: alert
    objectName: "cameraRepairFailedAlert"
    property var model
    dimOpacity: 0.6
    cardSpacing: 20
    cardPadding: 50
    cornerRadius: 30
    outlineWidth: 1

    Text {
        objectName: "cameraRepairFailedTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Appareil photo injoignable")
        color: "white"
        font.pixelSize: 32
        font.bold: true
    }
    Text {
        objectName: "cameraRepairFailedMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, 700)
        text: qsTranslate("Lumora", "Veuillez éteindre et rallumer le Canon manuellement, puis vérifier le câble USB.")
        color: "#ccffffff"
        font.pixelSize: 24
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    LabelButton {
        objectName: "cameraRepairFailedOK"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "OK")
        fontSize: 26
        horizontalPadding: 70
        verticalPadding: 16
        cornerRadius: 20
        background: "#0a84ff"
        onTapped: alert.model.dismissCameraRepairFailedAlert()
    }
}
