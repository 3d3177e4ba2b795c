import QtQuick
import QtQuick.Controls
import Lumora

// The QR code of a result's public page, or, until the upload has given its
// link, the upload under way (online), the reassurance that the file is kept
// and will be sent later (offline), or, for a file that will not come, that
// sharing is unavailable, without a spinner.
ResultPopup {
    id: popup
    objectName: "qrPopup"
    property string title
    // "link", "uploading", "offline" or "refused".
    property string qrState
    property var image
    property real offlineSymbolSize: 70
    signal closeRequested()
    onDimmingTapped: closeRequested()

    Text {
        objectName: "qrTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: popup.title
        color: "white"
        font.pixelSize: 45
        font.bold: true
    }
    Rectangle {
        objectName: "qrCodeTile"
        visible: popup.qrState === "link"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460; height: 460
        radius: 30
        color: "white"
        MediaThumbnailView {
            anchors.centerIn: parent
            width: 400; height: 400
            image: popup.image
            crops: false
            smooth: false
        }
    }
    Rectangle {
        objectName: "qrUploadingTile"
        visible: popup.qrState === "uploading"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400; height: 400
        radius: 30
        color: "#1affffff"
        Column {
            anchors.centerIn: parent
            spacing: 30
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
                width: 120
                height: 120
                palette.dark: "white"
                palette.text: "white"
            }
            Text {
                objectName: "qrUploadingText"
                text: qsTranslate("Lumora", "Envoi vers le Cloud...")
                color: "#ccffffff"
                font.pixelSize: 26
                font.bold: true
            }
        }
    }
    Rectangle {
        objectName: "qrOfflineTile"
        visible: popup.qrState === "offline"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400; height: 400
        radius: 30
        color: "#1affffff"
        Column {
            anchors.centerIn: parent
            spacing: 20
            SystemSymbol { anchors.horizontalCenter: parent.horizontalCenter; name: "wifi.slash"; size: popup.offlineSymbolSize; color: "orange" }
            Text {
                objectName: "qrOfflineText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Lumora", "Réseau indisponible")
                color: "white"
                font.pixelSize: 26
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Lumora", "Votre fichier est sauvegardé.\nIl sera envoyé dès le retour\nde la connexion.")
                color: "#ccffffff"
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Rectangle {
        objectName: "qrRefusedTile"
        visible: popup.qrState === "refused"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400; height: 400
        radius: 30
        color: "#1affffff"
        Column {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 20
            SystemSymbol { anchors.horizontalCenter: parent.horizontalCenter; name: "xmark.circle.fill"; size: popup.offlineSymbolSize; color: "orange" }
            Text {
                objectName: "qrRefusedText"
                width: parent.width
                text: qsTranslate("Lumora", "Partage indisponible pour ce fichier")
                color: "white"
                font.pixelSize: 26
                font.bold: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Text {
        objectName: "qrScanHint"
        visible: popup.qrState === "link" || popup.qrState === "uploading"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Scannez ce code avec votre smartphone")
        color: "#ccffffff"
        font.pixelSize: 26
    }
    LabelButton {
        objectName: "qrCloseButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Fermer")
        fontSize: 28
        textColor: "black"
        background: "white"
        horizontalPadding: 50
        verticalPadding: 20
        cornerRadius: 40
        onTapped: popup.closeRequested()
    }
}
