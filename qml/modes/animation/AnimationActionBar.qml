import QtQuick
import Lumora

// The actions of an animation's result, as the event enables them: AirDrop,
// QR code, Instagram, a divider, delete and "Terminer", in a translucent bar
// at least as wide as the screen that scrolls sideways when it is wider.
Item {
    id: actions
    objectName: "actionBar"
    property var model
    // Margin on each side of the bar; the bar hugs its controls when `fitsRow`.
    property real sideMargin: 20
    property bool fitsRow: true
    property real finishSpacing: 15
    readonly property real buttonSize: AnimationConfig.dockButtonSize

    height: bar.height * AnimationConfig.actionBarScale

    ActionBar {
        id: bar
        availableWidth: actions.width
        sideMargin: actions.sideMargin
        fitsRow: actions.fitsRow
        scale: AnimationConfig.actionBarScale
        transformOrigin: Item.Top

        PremiumActionButton {
            objectName: "airDropButton"
            visible: actions.model.showAirDropAction
            icon: "antenna.radiowaves.left.and.right"
            title: "AirDrop"
            buttonSize: actions.buttonSize
            onAction: actions.model.triggerDirectAirDrop()
        }
        PremiumActionButton {
            objectName: "qrButton"
            visible: actions.model.showQRCodeAction
            icon: "qrcode"
            title: qsTranslate("Lumora", "QR Code")
            buttonSize: actions.buttonSize
            onAction: actions.model.openQRCode()
        }
        PremiumActionButton {
            objectName: "instagramButton"
            visible: actions.model.showInstagramAction
            icon: actions.model.showIGSuccess ? "checkmark.seal.fill" : "camera.macro"
            title: actions.model.showIGSuccess ? qsTranslate("Lumora", "Publié !") : "Instagram"
            isActive: actions.model.showIGSuccess
            customColor: actions.model.showIGSuccess ? "#34c759" : "white"
            useInstagramRing: true
            enabled: !actions.model.isSharingToIG && !actions.model.showIGSuccess
            opacity: actions.model.isSharingToIG ? 0.5 : 1
            buttonSize: actions.buttonSize
            onAction: actions.model.instagramAction()
        }
        Item {
            objectName: "actionDivider"
            visible: actions.model.showActionDivider
            anchors.verticalCenter: parent.verticalCenter
            width: 21
            height: 80
            Rectangle { anchors.centerIn: parent; width: 1; height: parent.height; color: "#66ffffff" }
        }
        PremiumActionButton {
            objectName: "deleteButton"
            icon: "trash.fill"
            title: qsTranslate("Lumora", "Supprimer")
            customColor: "#ff3b30"
            buttonSize: actions.buttonSize
            onAction: actions.model.openDeleteConfirmation()
        }
        LabelButton {
            objectName: "finishButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "checkmark.circle.fill"
            symbolAfterText: true
            text: qsTranslate("Lumora", "Terminer")
            fontSize: 30
            fontWeight: Font.Black
            spacing: actions.finishSpacing
            textColor: "black"
            background: "white"
            horizontalPadding: 44
            verticalPadding: 33
            cornerRadius: 44
            shadowColor: "#33000000"
            shadowRadius: 12
            shadowOffset: 6
            onTapped: actions.model.finish()
        }
    }
}
