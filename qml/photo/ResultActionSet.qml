import QtQuick
import Lumora

// The round actions of the standard result dock, as the event enables them:
// print (or the automatic-print badge), filters, AirDrop, QR code, Instagram,
// a divider and delete; in one row, or in `columnCount` columns when the
// dock stands beside the design, where the divider is left out. A `prefix` names
// the controls of the dock beside ("sidePrintButton").
Grid {
    id: set
    property PhotoSessionModel session
    property int columnCount: 0
    property string prefix
    readonly property var config: session.dock
    readonly property real buttonSize: config.buttonSize
    readonly property bool inRow: set.columnCount <= 0

    function named(name) { return prefix === "" ? name : prefix + name.charAt(0).toUpperCase() + name.slice(1) }

    columns: inRow ? Math.max(1, children.length) : set.columnCount
    columnSpacing: 39
    rowSpacing: 20
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter

    PremiumActionButton {
        objectName: set.named("autoPrintBadge")
        visible: set.config.autoPrintBadge
        icon: "printer.fill"; title: qsTranslate("Lumora", "Impression Auto"); isActive: true
        buttonSize: set.buttonSize
        onAction: set.session.resetIdleTimer()
    }
    PremiumActionButton {
        objectName: set.named("printButton")
        visible: set.config.printButton
        icon: "printer.fill"
        title: set.config.printAvailable ? qsTranslate("Lumora", "Imprimer") : qsTranslate("Lumora", "Limite atteinte")
        opacity: set.config.printAvailable ? 1 : 0.5
        buttonSize: set.buttonSize
        onAction: set.session.printTapped()
    }
    PremiumActionButton {
        objectName: set.named("filterButton")
        visible: set.config.filterButton
        icon: "camera.filters"; title: qsTranslate("Lumora", "Filtres")
        buttonSize: set.buttonSize
        onAction: set.session.openFilterPopup()
    }
    PremiumActionButton {
        objectName: set.named("airDropButton")
        visible: set.config.airDropButton
        icon: set.session.isAirDropLoading ? "" : "antenna.radiowaves.left.and.right"
        title: set.session.isAirDropLoading ? qsTranslate("Lumora", "Ouverture...") : "AirDrop"
        isActive: set.session.isAirDropLoading
        customColor: set.session.isAirDropLoading ? "#0a84ff" : "white"
        enabled: !set.session.isAirDropLoading
        buttonSize: set.buttonSize
        onAction: set.session.triggerDirectAirDrop()
    }
    PremiumActionButton {
        objectName: set.named("qrButton")
        visible: set.config.qrButton
        icon: "qrcode"; title: qsTranslate("Lumora", "QR Code")
        buttonSize: set.buttonSize
        onAction: set.session.openQRCode()
    }
    PremiumActionButton {
        objectName: set.named("instagramButton")
        visible: set.config.instagramButton
        icon: set.session.showIGSuccess ? "checkmark.seal.fill" : "camera.macro"
        title: set.session.showIGSuccess ? qsTranslate("Lumora", "Publié !") : "Instagram"
        isActive: set.session.showIGSuccess
        customColor: set.session.showIGSuccess ? "#34c759" : "white"
        useInstagramRing: true
        enabled: !set.session.isSharingToIG
        buttonSize: set.buttonSize
        onAction: set.session.openInstagramConfirmation()
    }
    Rectangle {
        objectName: set.named("dockSeparator")
        visible: set.config.separator && set.inRow
        width: 1 + 20
        height: 80
        color: "transparent"
        Rectangle { anchors.centerIn: parent; width: 1; height: parent.height; color: "#66ffffff" }
    }
    PremiumActionButton {
        objectName: set.named("deleteButton")
        icon: "trash.fill"; title: qsTranslate("Lumora", "Supprimer"); customColor: "#ff3b30"
        buttonSize: set.buttonSize
        onAction: set.session.openDeleteConfirmation()
    }
}
