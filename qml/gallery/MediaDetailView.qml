import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// One item of the gallery, full screen: the design, GIF or video with its
// actions (reprint, QR code, back to the grid), the QR and reprint popups,
// and the idle warning before the return to the grid.
Item {
    id: detail
    objectName: "mediaDetailView"

    Component.onDestruction: MediaDetail.hidden()

    Rectangle {
        anchors.fill: parent
        color: "#d9000000"
        MouseArea {
            anchors.fill: parent
            onPressed: MediaDetail.resetIdleTimer()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 5
            Rectangle {
                objectName: "idleProgress"
                height: parent.height
                width: parent.width * MediaDetail.idleTimeRemaining / 20
                color: MediaDetail.isGif ? "#ccaf52de" : "#ccffffff"
                Behavior on width { NumberAnimation { duration: 1000 } }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 40
            Layout.bottomMargin: 30
            Layout.leftMargin: 60
            Layout.rightMargin: 60

            MouseArea {
                anchors.fill: parent
                onPressed: MediaDetail.resetIdleTimer()
            }
            Loader {
                objectName: "mediaViewer"
                anchors.fill: parent
                sourceComponent: MediaDetail.isGif ? gifViewer : MediaDetail.isVideo ? videoViewer : photoViewer
            }
            Component {
                id: gifViewer
                AnimatedGifView { objectName: "gifViewer"; source: MediaDetail.fileUrl }
            }
            Component {
                id: videoViewer
                AutoPlayingVideoView { objectName: "videoViewer"; source: MediaDetail.fileUrl }
            }
            Component {
                id: photoViewer
                Image {
                    objectName: "photoViewer"
                    source: MediaDetail.fileUrl
                    fillMode: Image.PreserveAspectFit
                    asynchronous: false
                    cache: false
                }
            }
        }

        Rectangle {
            objectName: "actionBar"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 40
            implicitWidth: actions.implicitWidth + 80
            implicitHeight: actions.implicitHeight + 50
            radius: 50
            color: "#e61c1c1e"
            border.color: "#4dffffff"
            border.width: 1.5

            RowLayout {
                id: actions
                anchors.centerIn: parent
                spacing: 40

                DetailActionButton {
                    objectName: "printButton"
                    visible: MediaDetail.showsPrint
                    symbol: "printer.fill"
                    title: MediaDetail.printTitle
                    opacity: MediaDetail.printAllowed ? 1 : 0.5
                    onTapped: MediaDetail.tapPrint()
                }
                DetailActionButton {
                    objectName: "qrButton"
                    visible: MediaDetail.showsQRCode
                    symbol: "qrcode"
                    title: qsTranslate("Lumora", "QR Code")
                    onTapped: MediaDetail.openQRCode()
                }
                Rectangle {
                    Layout.preferredWidth: 2
                    Layout.preferredHeight: 80
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    color: "#66ffffff"
                }
                PillButton {
                    objectName: "backToGalleryButton"
                    label: qsTranslate("Lumora", "Retour Galerie")
                    symbol: "square.grid.2x2.fill"
                    fontSize: 28
                    verticalPadding: 30
                    onTapped: MediaDetail.closeDetail()
                }
            }
        }
    }

    Item {
        objectName: "qrPopup"
        anchors.fill: parent
        visible: MediaDetail.showQRCode

        PopupBackdrop {
            color: "#99000000"
            onTapped: MediaDetail.closeQRCode()
        }
        Rectangle {
            anchors.centerIn: parent
            width: qrColumn.implicitWidth + 100
            height: qrColumn.implicitHeight + 100
            radius: 40
            color: "#f21c1c1e"
            border.color: "#66ffffff"
            border.width: 1.5

            ColumnLayout {
                id: qrColumn
                anchors.centerIn: parent
                spacing: 25
                Text {
                    objectName: "qrTitle"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("Lumora", "Récupérez votre fichier")
                    color: "white"
                    font.pixelSize: 30
                    font.bold: true
                }
                Rectangle {
                    objectName: "qrLinkPanel"
                    visible: MediaDetail.qrPanel === "link"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 460
                    implicitHeight: 460
                    radius: 30
                    color: "white"
                    MediaThumbnailView {
                        anchors.fill: parent
                        anchors.margins: 30
                        crops: false
                        image: MediaDetail.qrImage
                    }
                }
                Rectangle {
                    objectName: "qrUploadingPanel"
                    visible: MediaDetail.qrPanel === "uploading"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 400
                    implicitHeight: 400
                    radius: 20
                    color: "#1affffff"
                    Column {
                        anchors.centerIn: parent
                        spacing: 20
                        BusyIndicator {
                            anchors.horizontalCenter: parent.horizontalCenter
                            running: parent.visible
                            scale: 2
                        }
                        Text {
                            objectName: "qrUploadingText"
                            text: qsTranslate("Lumora", "Envoi vers le Cloud...")
                            color: "#ccffffff"
                            font.pixelSize: 22
                            font.bold: true
                        }
                    }
                }
                Rectangle {
                    objectName: "qrOfflinePanel"
                    visible: MediaDetail.qrPanel === "offline"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 400
                    implicitHeight: 400
                    radius: 20
                    color: "#1affffff"
                    Column {
                        anchors.centerIn: parent
                        spacing: 15
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "⚠"
                            color: "orange"
                            font.pixelSize: 40
                        }
                        Text {
                            objectName: "qrOfflineTitle"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTranslate("Lumora", "Réseau indisponible")
                            color: "white"
                            font.pixelSize: 22
                            font.bold: true
                        }
                        Text {
                            objectName: "qrOfflineNotice"
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTranslate("Lumora", "Ce fichier n'a pas pu être envoyé.\nIl le sera dès le retour\nde la connexion.")
                            color: "#ccffffff"
                            font.pixelSize: 18
                        }
                    }
                }
                Rectangle {
                    objectName: "qrRefusedPanel"
                    visible: MediaDetail.qrPanel === "refused"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 400
                    implicitHeight: 400
                    radius: 20
                    color: "#1affffff"
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 40
                        spacing: 15
                        SystemSymbol { anchors.horizontalCenter: parent.horizontalCenter; name: "xmark.circle.fill"; size: 40; color: "orange" }
                        Text {
                            objectName: "qrRefusedText"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: qsTranslate("Lumora", "Partage indisponible pour ce fichier")
                            color: "white"
                            font.pixelSize: 22
                            font.bold: true
                        }
                    }
                }
                Text {
                    objectName: "qrScanHint"
                    visible: MediaDetail.qrPanel === "link" || MediaDetail.qrPanel === "uploading"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("Lumora", "Scannez ce code avec votre smartphone")
                    color: "#ccffffff"
                    font.pixelSize: 24
                }
                PillButton {
                    objectName: "qrCloseButton"
                    Layout.alignment: Qt.AlignHCenter
                    label: qsTranslate("Lumora", "Fermer")
                    fontSize: 24
                    verticalPadding: 15
                    onTapped: MediaDetail.closeQRCode()
                }
            }
        }
    }

    Item {
        objectName: "printPopup"
        anchors.fill: parent
        visible: MediaDetail.showPrintPopup

        PopupBackdrop {
            color: "#99000000"
            onTapped: MediaDetail.closePrintPopup()
        }
        Rectangle {
            anchors.centerIn: parent
            width: (MediaDetail.showPrintConfirmation ? confirmation.implicitWidth : copies.implicitWidth) + 140
            height: (MediaDetail.showPrintConfirmation ? confirmation.implicitHeight : copies.implicitHeight) + 140
            radius: 50
            color: "#f21c1c1e"
            border.color: "#66ffffff"
            border.width: 2

            ColumnLayout {
                id: copies
                anchors.centerIn: parent
                spacing: 40
                visible: !MediaDetail.showPrintConfirmation
                Text {
                    objectName: "printQuestion"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("Lumora", "Combien d'exemplaires ?")
                    color: "white"
                    font.pixelSize: 45
                    font.bold: true
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 50
                    StepperButton {
                        objectName: "minusButton"
                        glyph: "−"
                        tint: "#ff3b30"
                        enabled: MediaDetail.canDecrease
                        onTapped: MediaDetail.adjustPrintCopies(false)
                    }
                    Text {
                        objectName: "copiesWanted"
                        Layout.preferredWidth: 130
                        horizontalAlignment: Text.AlignHCenter
                        text: MediaDetail.printCopiesWanted
                        color: "white"
                        font.pixelSize: 110
                        font.weight: Font.Black
                    }
                    StepperButton {
                        objectName: "plusButton"
                        glyph: "+"
                        tint: "#34c759"
                        enabled: MediaDetail.canIncrease
                        onTapped: MediaDetail.adjustPrintCopies(true)
                    }
                }
                Text {
                    objectName: "printNotice"
                    Layout.alignment: Qt.AlignHCenter
                    text: MediaDetail.noticeText
                    color: MediaDetail.noticeTone === "error" ? "#ff3b30"
                         : MediaDetail.noticeTone === "warning" ? "orange" : "grey"
                    font.pixelSize: 26
                    font.bold: true
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 30
                    PillButton {
                        objectName: "cancelPrintButton"
                        label: qsTranslate("Lumora", "Annuler")
                        color: "#33ffffff"
                        textColor: "white"
                        radius: 35
                        onTapped: MediaDetail.closePrintPopup()
                    }
                    PillButton {
                        objectName: "confirmPrintButton"
                        label: qsTranslate("Lumora", "Imprimer (%1)").arg(MediaDetail.printCopiesWanted)
                        labelObjectName: "confirmPrintLabel"
                        radius: 35
                        enabled: MediaDetail.printButtonEnabled
                        onTapped: MediaDetail.confirmPrint()
                    }
                }
            }

            ColumnLayout {
                id: confirmation
                anchors.centerIn: parent
                spacing: 30
                visible: MediaDetail.showPrintConfirmation
                // The green tick only for sheets a print queue took.
                SystemSymbol {
                    objectName: "printOutcomeSymbol"
                    Layout.alignment: Qt.AlignHCenter
                    name: MediaDetail.printOutcome.symbol
                    size: 80
                    color: MediaDetail.printOutcome.sent ? "#34c759" : "#ff9500"
                }
                Text {
                    objectName: "printConfirmation"
                    Layout.alignment: Qt.AlignHCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: MediaDetail.printOutcome.headline
                    color: "white"
                    font.pixelSize: 40
                    font.bold: true
                }
                Text {
                    objectName: "printOutcomeDetail"
                    Layout.alignment: Qt.AlignHCenter
                    text: MediaDetail.printOutcome.detail
                    color: "grey"
                    font.pixelSize: 26
                }
                PillButton {
                    objectName: "closeConfirmationButton"
                    Layout.alignment: Qt.AlignHCenter
                    label: qsTranslate("Lumora", "Fermer")
                    color: "#33ffffff"
                    textColor: "white"
                    horizontalPadding: 50
                    radius: 35
                    onTapped: MediaDetail.closePrintPopup()
                }
            }
        }
    }

    IdleWarning {
        objectName: "detailTimeoutWarning"
        shown: MediaDetail.showTimeoutWarning
        countdownText: qsTranslate("Lumora", "Retour à la galerie dans %n seconde(s)", "", MediaDetail.idleTimeRemaining)
        onTouched: MediaDetail.resetIdleTimer()
    }
}
