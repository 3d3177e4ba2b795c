import QtQuick
import Lumora

// The QR popup of an animation's result: the code of its public link, the
// upload under way, the offline notice or the notice that sharing is
// unavailable, switching by itself as the upload queue moves. Any tap in it
// restarts the result's idle countdown.
QRCodePopup {
    id: popup
    property var model
    title: qsTranslate("Lumora", "Récupérez votre GIF")
    qrState: model.qrPanel
    image: model.qrImage
    offlineSymbolSize: 60
    onCloseRequested: model.closeQRCode()
    onCardTapped: model.resetIdleTimer()
}
