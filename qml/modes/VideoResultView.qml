import QtQuick
import QtQuick.Controls
import QtMultimedia
import Lumora

// The video message's result: the time left, the player, the actions, and the
// QR code and delete popups. Any touch restarts the 30 s before home.
Item {
    id: result
    required property var model

    ResultIdleWatch {
        onFirstFrameDrawn: result.model.resultScreenDrawn()
        onTouched: result.model.resetResultTimer()
    }

    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.85 }

    MouseArea { anchors.fill: parent }

    Rectangle {
        objectName: "timeoutBar"
        anchors { top: parent.top; left: parent.left }
        height: 5
        color: "#ccff0000"
        // Full at once, then emptied linearly over the timeout once the model starts it.
        property real shown: result.model.timeoutProgress
        width: parent.width * shown
        Behavior on shown {
            enabled: result.model.timeoutBarRunning
            NumberAnimation { duration: result.model.resultTimeoutDuration * 1000; easing.type: Easing.Linear }
        }
    }

    Item {
        id: playerArea
        anchors {
            top: parent.top; topMargin: 5 + 30
            bottom: actionBar.top; bottomMargin: 40
            left: parent.left; leftMargin: 50
            right: parent.right; rightMargin: 50
        }
        readonly property real ratio: result.model.isPortrait ? 2 / 3 : 3 / 2

        Rectangle {
            id: playerFrame
            objectName: "resultPlayer"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height * playerArea.ratio)
            height: width / playerArea.ratio
            color: "black"

            MediaPlayer {
                id: player
                source: result.model.finalVideoFileUrl
                videoOutput: output
                audioOutput: AudioOutput {}
                // Stopped before it goes: Qt Multimedia (6.4, over GStreamer)
                // tearing down a pipeline that still plays writes into memory
                // already freed.
                Component.onDestruction: stop()
            }
            VideoOutput {
                id: output
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectFit
            }
            // The message's first picture, from the file as saved, until it
            // plays: the guest sees the message at once.
            MediaThumbnailView {
                objectName: "firstFrame"
                anchors.fill: parent
                visible: player.playbackState !== MediaPlayer.PlayingState && player.position === 0
                image: result.model.firstFrame
                crops: false
            }
            // A tap on the clip plays it, or pauses it while it plays.
            MouseArea {
                objectName: "playerSurface"
                anchors.fill: parent
                onClicked: playerFrame.playOrPause()
            }
            function playOrPause() {
                result.model.resetResultTimer()
                if (player.playbackState === MediaPlayer.PlayingState)
                    player.pause()
                else
                    player.play()
            }
            // A small control bar of our own: play or pause, and how far the clip has run.
            Row {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
                spacing: 20
                PillButton {
                    id: playButton
                    objectName: "playButton"
                    label: player.playbackState === MediaPlayer.PlayingState ? "❚❚" : "▶"
                    fontSize: 26
                    horizontalPadding: 24
                    verticalPadding: 12
                    // Small beside the clip, yet a finger's size on every screen.
                    readonly property real touchMinimum: TouchSizes.minimum(result.width, result.height)
                    width: Math.max(touchMinimum, implicitWidth)
                    height: Math.max(touchMinimum, implicitHeight)
                    color: "#99000000"
                    textColor: "white"
                    onTapped: playerFrame.playOrPause()
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - playButton.width - parent.spacing
                    height: 8
                    radius: 4
                    color: "#4dffffff"
                    Rectangle {
                        objectName: "playerPosition"
                        width: player.duration > 0 ? parent.width * player.position / player.duration : 0
                        height: parent.height
                        radius: 4
                        color: "white"
                    }
                }
            }
        }
    }

    Rectangle {
        id: actionBar
        objectName: "actionBar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: actionRow.implicitWidth + 80
        height: actionRow.implicitHeight + 50
        radius: 50
        color: "#99202024"
        scale: result.model.isPortrait ? 1.2 : 1

        Row {
            id: actionRow
            anchors.centerIn: parent
            spacing: 40

            DetailActionButton {
                objectName: "qrButton"
                visible: result.model.showsQRCodeButton
                symbol: "qrcode"
                title: qsTranslate("Lumora", "QR Code")
                onTapped: result.model.openQRCode()
            }
            DetailActionButton {
                objectName: "deleteButton"
                symbol: "trash.fill"
                title: qsTranslate("Lumora", "Supprimer")
                onTapped: result.model.openDeleteConfirmation()
            }
            Rectangle {
                objectName: "actionDivider"
                visible: result.model.showsDivider
                anchors.verticalCenter: parent.verticalCenter
                width: 1 + 2 * 10
                height: 70
                color: "transparent"
                Rectangle { anchors.centerIn: parent; width: 1; height: parent.height; color: "#66ffffff" }
            }
            PillButton {
                objectName: "finishButton"
                anchors.verticalCenter: parent.verticalCenter
                label: qsTranslate("Lumora", "Terminer") + "  ✔"
                fontSize: 24
                onTapped: result.model.resetAndGoHome()
            }
        }
    }

    // ------------------------------------------------------ QR code popup
    Item {
        objectName: "qrPopup"
        anchors.fill: parent
        z: 2
        visible: opacity > 0
        opacity: result.model.showQRCode ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }

        PopupBackdrop {
            opacity: 0.6
            onTapped: result.model.closePopups()
        }
        Rectangle {
            anchors.centerIn: parent
            width: qrColumn.implicitWidth + 100
            height: qrColumn.implicitHeight + 100
            radius: 40
            color: "#f21c1c1e"
            scale: result.model.showQRCode ? 1 : 0.8
            Behavior on scale { NumberAnimation { duration: 250 } }
            MouseArea { anchors.fill: parent }

            Column {
                id: qrColumn
                anchors.centerIn: parent
                spacing: 25
                Text {
                    objectName: "qrTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Lumora", "Récupérez votre Vidéo")
                    color: "white"
                    font.pixelSize: 30
                    font.bold: true
                }
                Rectangle {
                    objectName: "qrCodePanel"
                    visible: result.model.qrPanel === "link"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 250 + 40
                    height: 250 + 40
                    radius: 20
                    color: "white"
                    MediaThumbnailView {
                        anchors.fill: parent
                        anchors.margins: 20
                        crops: false
                        image: result.model.qrImage
                    }
                }
                Rectangle {
                    objectName: "qrUploadingPanel"
                    visible: result.model.qrPanel === "uploading"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 250
                    height: 250
                    radius: 20
                    color: "#1affffff"
                    Column {
                        anchors.centerIn: parent
                        spacing: 20
                        BusyIndicator {
                            anchors.horizontalCenter: parent.horizontalCenter
                            running: parent.visible
                            scale: 2
                            palette.dark: "white"
                            palette.text: "white"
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
                    visible: result.model.qrPanel === "offline"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 250
                    height: 250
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
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            leftPadding: 10
                            rightPadding: 10
                            text: qsTranslate("Lumora", "Votre fichier est sauvegardé.\nIl sera envoyé dès le retour\nde la connexion.")
                            color: "#ccffffff"
                            font.pixelSize: 17
                        }
                    }
                }
                Rectangle {
                    objectName: "qrRefusedPanel"
                    visible: result.model.qrPanel === "refused"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 250
                    height: 250
                    radius: 20
                    color: "#1affffff"
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 30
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
                    visible: result.model.qrPanel === "link" || result.model.qrPanel === "uploading"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Lumora", "Scannez ce code avec votre smartphone")
                    color: "#ccffffff"
                    font.pixelSize: 24
                }
                PillButton {
                    objectName: "qrCloseButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: qsTranslate("Lumora", "Fermer")
                    fontSize: 24
                    verticalPadding: 15
                    radius: 30
                    onTapped: result.model.closePopups()
                }
            }
        }
    }

    // ---------------------------------------------------- delete popup
    Item {
        objectName: "deletePopup"
        anchors.fill: parent
        z: 5
        visible: opacity > 0
        opacity: result.model.showDeleteConfirmation ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }

        PopupBackdrop {
            opacity: 0.8
            onTapped: result.model.closePopups()
        }
        Rectangle {
            anchors.centerIn: parent
            width: deleteColumn.implicitWidth + 100
            height: deleteColumn.implicitHeight + 100
            radius: 40
            color: "#f21c1c1e"
            border.color: "#66ffffff"
            border.width: 1.5
            scale: result.model.showDeleteConfirmation ? 1 : 0.8
            Behavior on scale { NumberAnimation { duration: 250 } }
            MouseArea { anchors.fill: parent }

            Column {
                id: deleteColumn
                anchors.centerIn: parent
                spacing: 30
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "⚠"
                    color: "red"
                    font.pixelSize: 60
                }
                Text {
                    objectName: "deleteTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Lumora", "Supprimer cette vidéo ?")
                    color: "white"
                    font.pixelSize: 30
                    font.bold: true
                }
                Text {
                    objectName: "deleteMessage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    leftPadding: 20
                    rightPadding: 20
                    text: qsTranslate("Lumora", "Êtes-vous sûr de vouloir supprimer cette vidéo ?") + "\n"
                          + qsTranslate("Lumora", "Cette action est irréversible et le fichier sera effacé de la galerie.")
                    color: "#8e8e93"
                    font.pixelSize: 26
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20
                    PillButton {
                        objectName: "deleteCancelButton"
                        label: qsTranslate("Lumora", "Annuler")
                        fontSize: 26
                        horizontalPadding: 30
                        verticalPadding: 15
                        radius: 30
                        color: "#33ffffff"
                        textColor: "white"
                        onTapped: result.model.closePopups()
                    }
                    PillButton {
                        objectName: "deleteConfirmButton"
                        label: qsTranslate("Lumora", "Oui, supprimer")
                        fontSize: 26
                        horizontalPadding: 30
                        verticalPadding: 15
                        radius: 30
                        color: "#e6ff0000"
                        textColor: "white"
                        onTapped: result.model.confirmDelete()
                    }
                }
            }
        }
    }
}
