import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The sharing buttons of the result screens and the Instagram set-up. The
// token is typed, confirmed and kept in the keyring; the field never shows it back.
ColumnLayout {
    id: section
    objectName: "shareSection"
    spacing: 20

    readonly property var config: Settings.activeConfig
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: Share.open()

    component Caption: Text {
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component GroupTitle: Text {
        color: "white"
        font.pixelSize: AdminTypography.label
        font.bold: true
        Layout.fillWidth: true
    }
    component Field: AdminTextField {
        Layout.fillWidth: true
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Options de Partage (Écran Résultat)")
        symbol: "square.and.arrow.up"
        AdminToggleRow {
            objectName: "toggle:enableManualPrint"
            title: qsTranslate("Lumora", "Bouton Imprimer (Si manuel)")
            isOn: section.config.enableManualPrint === true
            onToggledTo: on => Share.write("enableManualPrint", on)
        }
        MenuSeparator { Layout.fillWidth: true }
        AdminToggleRow {
            objectName: "toggle:enableQRCode"
            title: qsTranslate("Lumora", "Bouton QR Code (Galerie Cloud)")
            subtitle: qsTranslate("Lumora", "Permet aux invités de récupérer leur photo via leur smartphone sans internet.")
            isOn: section.config.enableQRCode === true
            onToggledTo: on => Share.write("enableQRCode", on)
        }
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Partage Automatique Instagram")
        symbol: "camera.macro"
        AdminToggleRow {
            objectName: "toggle:enableInstagramShare"
            title: qsTranslate("Lumora", "Activer le bouton de partage Instagram")
            isOn: section.config.enableInstagramShare === true
            onToggledTo: on => Share.write("enableInstagramShare", on)
        }
        MenuSeparator {
            visible: section.config.enableInstagramShare === true
            Layout.fillWidth: true
        }
        AdminAdvancedDisclosure {
            objectName: "instagramDisclosure"
            visible: section.config.enableInstagramShare === true
            title: qsTranslate("Lumora", "Configurer le compte Instagram")
            ColumnLayout {
                width: parent ? parent.width : 0
                spacing: 12

                GroupTitle { text: qsTranslate("Lumora", "1. Identifiants API") }
                Caption { text: qsTranslate("Lumora", "Renseignez l'Account ID et le Token d'accès de la page Facebook liée.") }
                Field {
                    objectName: "instagramAccountIDField"
                    text: section.config.instagramAccountID
                    placeholderText: "Instagram Account ID"
                    inputMethodHints: Qt.ImhDigitsOnly
                    onEditingFinished: Share.submitAccountID(text)
                }
                Caption {
                    objectName: "accountIDMessage"
                    visible: Share.accountIDMessage.length > 0
                    text: Share.accountIDMessage
                    color: AdminColor.destructive
                }
                RowLayout {
                    spacing: 12
                    Layout.fillWidth: true
                    Field {
                        objectName: "instagramTokenField"
                        echoMode: TextInput.Password
                        placeholderText: Share.hasToken ? qsTranslate("Lumora", "Token enregistré (saisir pour remplacer)")
                                                        : "Access Token (Long-Lived)"
                        onEditingFinished: {
                            Share.submitToken(text)
                            clear()
                        }
                    }
                    AdminIconButton {
                        objectName: "clearTokenButton"
                        visible: Share.hasToken
                        symbol: "trash.fill"
                        color: AdminColor.destructive
                        onClicked: Share.clearToken()
                    }
                }
                Caption {
                    objectName: "tokenState"
                    text: Share.hasToken ? qsTranslate("Lumora", "✅ Un token est enregistré dans le trousseau.")
                                         : qsTranslate("Lumora", "Aucun token enregistré.")
                }
                Caption { text: qsTranslate("Lumora", "Nom du compte affiché aux invités (ex: @Mariage) :") }
                Field {
                    objectName: "instagramHandleField"
                    text: section.config.instagramAccountHandle
                    placeholderText: "@MonCompte"
                    onTextEdited: Share.write("instagramAccountHandle", text)
                }

                GroupTitle { text: qsTranslate("Lumora", "2. Type de publication") }
                RowLayout {
                    spacing: 0
                    Repeater {
                        model: [
                            { value: "story", text: qsTranslate("Lumora", "Story Instagram") },
                            { value: "post", text: qsTranslate("Lumora", "Post sur le Feed") }
                        ]
                        AdminPressableButtonStyle {
                            required property var modelData
                            required property int index
                            readonly property bool selected: Share.shareTypeIndex === index
                            objectName: "shareType:" + modelData.value
                            implicitHeight: section.touch
                            implicitWidth: Math.max(180, label.implicitWidth + 32)
                            onClicked: Share.write("instagramShareType", modelData.value)
                            contentItem: Rectangle {
                                radius: 10
                                color: parent.selected ? AdminColor.primary : Qt.rgba(1, 1, 1, 0.08)
                                border.color: Qt.rgba(1, 1, 1, 0.15)
                                Text {
                                    id: label
                                    anchors.centerIn: parent
                                    text: modelData.text
                                    color: "white"
                                    font.pixelSize: AdminTypography.label
                                }
                            }
                        }
                    }
                }

                GroupTitle { text: qsTranslate("Lumora", "3. Calque Superposé (Overlay)") }
                Caption { text: qsTranslate("Lumora", "Importez un fichier PNG transparent qui sera fusionné avec l'image.") }
                Flow {
                    spacing: 16
                    Layout.fillWidth: true
                    AdminPressableButtonStyle {
                        objectName: "importOverlayButton"
                        enabled: !Share.overlayImport.isImporting
                        implicitHeight: section.touch
                        implicitWidth: importRow.implicitWidth + 32
                        onClicked: overlayChooser.open()
                        contentItem: Rectangle {
                            radius: 10
                            color: Qt.rgba(1, 1, 1, 0.08)
                            border.color: Qt.rgba(1, 1, 1, 0.2)
                            RowLayout {
                                id: importRow
                                anchors.centerIn: parent
                                spacing: 8
                                SystemSymbol { name: "photo.badge.plus"; size: 24; color: "white" }
                                Text {
                                    text: qsTranslate("Lumora", "Importer un PNG")
                                    color: "white"
                                    font.pixelSize: AdminTypography.label
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "noOverlayText"
                        visible: Share.overlayPath.length === 0
                        height: section.touch
                        verticalAlignment: Text.AlignVCenter
                        text: qsTranslate("Lumora", "Aucun calque sélectionné")
                        color: AdminColor.warning
                        font.pixelSize: AdminTypography.label
                    }
                    Rectangle {
                        objectName: "overlayThumbnail"
                        visible: Share.overlayExists
                        width: Math.max(40, thumbnail.paintedWidth)
                        height: 60
                        radius: 5
                        color: "transparent"
                        border.color: Qt.rgba(1, 1, 1, 0.25)
                        Image {
                            id: thumbnail
                            anchors.fill: parent
                            source: Share.overlayUrl
                            fillMode: Image.PreserveAspectFit
                            cache: false
                            asynchronous: true
                        }
                    }
                    AdminIconButton {
                        objectName: "clearOverlayButton"
                        visible: Share.overlayPath.length > 0
                        symbol: "trash.fill"
                        color: AdminColor.destructive
                        onClicked: Share.clearOverlay()
                    }
                }
                Caption {
                    objectName: "overlayImportMessage"
                    visible: Share.overlayImport.message.length > 0
                    text: Share.overlayImport.message
                    color: AdminColor.destructive
                }
            }
        }
    }

    TouchFilePicker {
        id: overlayChooser
        title: qsTranslate("Lumora", "Choisir une image")
        onChosen: file => Share.importOverlay(file)
    }
}
