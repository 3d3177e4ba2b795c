import QtQuick
import QtQuick.Controls
import Lumora

// The actions of the result screen: a translucent bar of round actions with
// "Nouvelle photo" and "Terminer" (standard dock), or two wide buttons above
// a bar of larger actions (portrait dock). Which actions show comes from the
// session's `dock`.
Item {
    id: dock
    objectName: "resultDock"
    property PhotoSessionModel session
    property real resultScreenWidth: width
    readonly property var state: session.dock
    // A portrait screen has no room for the standard dock's single row.
    readonly property bool portrait: state.portrait === true || Window.height > Window.width
    readonly property real buttonSize: state.buttonSize

    height: portrait ? portraitDock.height + 60 : bar.height + 60

    ActionBar {
        id: bar
        visible: !dock.portrait
        availableWidth: dock.width

        ResultActionSet {
            session: dock.session
        }
        ResultEndButtons {
            anchors.verticalCenter: parent.verticalCenter
            session: dock.session
        }
    }

    Column {
        id: portraitDock
        visible: dock.portrait
        width: parent.width
        spacing: 14

        Row {
            x: 40
            width: parent.width - 80
            spacing: 12
            readonly property int shown: (dock.state.autoPrintBadge || dock.state.printButton ? 1 : 0) + (dock.state.qrButton ? 1 : 0)
            readonly property real share: shown > 0 ? (width - spacing * (shown - 1)) / shown : 0
            LabelButton {
                objectName: "portraitPrintButton"
                visible: dock.state.autoPrintBadge || dock.state.printButton
                width: parent.share
                symbol: "printer.fill"
                text: dock.state.autoPrintBadge ? qsTranslate("Lumora", "Impression Auto")
                      : dock.state.printAvailable ? qsTranslate("Lumora", "Imprimer") : qsTranslate("Lumora", "Limite atteinte")
                fontSize: 26
                fontWeight: Font.Black
                verticalPadding: 22
                cornerRadius: 28
                background: dock.state.autoPrintBadge || dock.state.printAvailable ? "#d90a84ff" : "#808e8e93"
                opacity: dock.state.autoPrintBadge || dock.state.printAvailable ? 1 : 0.5
                onTapped: dock.state.autoPrintBadge ? dock.session.resetIdleTimer() : dock.session.printTapped()
            }
            LabelButton {
                objectName: "portraitQRButton"
                visible: dock.state.qrButton
                width: parent.share
                symbol: "qrcode"
                text: qsTranslate("Lumora", "Télécharger la photo")
                fontSize: 24
                fontWeight: Font.Black
                textColor: "black"
                background: "white"
                verticalPadding: 22
                cornerRadius: 28
                onTapped: dock.session.openQRCode()
            }
        }

        ActionBar {
            availableWidth: dock.width
            cornerRadius: 40
            rowSpacing: 20
            rowPaddingH: 30
            rowPaddingV: 20
            PremiumActionButton {
                objectName: "portraitDeleteButton"
                icon: "trash.fill"; title: qsTranslate("Lumora", "Supprimer"); customColor: "#ff3b30"
                buttonSize: 1.3 * dock.buttonSize
                onAction: dock.session.openDeleteConfirmation()
            }
            PremiumActionButton {
                objectName: "portraitFilterButton"
                visible: dock.state.filterButton
                icon: "camera.filters"; title: qsTranslate("Lumora", "Filtres")
                buttonSize: 1.3 * dock.buttonSize
                onAction: dock.session.openFilterPopup()
            }
            PremiumActionButton {
                objectName: "portraitInstagramButton"
                visible: dock.state.instagramButton
                icon: dock.session.showIGSuccess ? "checkmark.seal.fill" : "camera.macro"
                title: dock.session.showIGSuccess ? qsTranslate("Lumora", "Publié !") : "Instagram"
                isActive: dock.session.showIGSuccess
                customColor: dock.session.showIGSuccess ? "#34c759" : "white"
                useInstagramRing: true
                enabled: !dock.session.isSharingToIG
                buttonSize: 1.3 * dock.buttonSize
                onAction: dock.session.openInstagramConfirmation()
            }
            PremiumActionButton {
                objectName: "portraitNewPhotoButton"
                icon: "arrow.triangle.2.circlepath.camera"; title: qsTranslate("Lumora", "Nouvelle photo"); customColor: "#30b0c7"
                buttonSize: 1.3 * dock.buttonSize
                onAction: dock.session.startNewPhoto()
            }
            PremiumActionButton {
                objectName: "portraitFinishButton"
                icon: "checkmark.circle.fill"; title: qsTranslate("Lumora", "Terminer"); customColor: "#34c759"
                buttonSize: 1.3 * dock.buttonSize
                onAction: dock.session.finishSession()
            }
        }
    }
}
