import QtQuick
import Lumora

// The QR popup of an animation's result: the code of its public link, or the
// upload under way, or the offline notice, switching by itself as the upload
// queue moves. Any tap in it restarts the result's idle countdown.
QRCodePopup {
    id: popup
    property var model
    // The panels in the order of the model's QrPanel: link, uploading, offline.
    readonly property var panels: ["code", "uploading", "offline"]
    title: qsTranslate("Lumora", "Récupérez votre GIF")
    qrState: panels[model.qrPanel]
    image: model.qrImage
    offlineSymbolSize: 60
    onCloseRequested: model.closeQRCode()
    onCardTapped: model.resetIdleTimer()
}
