import QtQuick
import QtQuick.Controls
import QtQuick.VirtualKeyboard
import QtQuick.VirtualKeyboard.Settings
import Lumora

// The panel's on-screen keyboard: Qt's virtual keyboard drawn in the booth's
// own window, above the panel, the editor and their sheets. It comes up
// whenever a text field takes the focus, by a tap or not (the booth cannot
// tell a finger from a mouse), in the booth's language, and moves the field's
// scroll view so the field stays in sight. Its hide key or a tap away from it
// and from the field puts it away. Without the virtual keyboard as the run's
// input method it never shows.
Item {
    id: keyboard
    objectName: "adminKeyboard"

    readonly property Item field: Window.activeFocusItem
    readonly property bool fieldTakesText: field !== null && (field instanceof TextInput || field instanceof TextEdit)
                                           && !field.readOnly
    // The layout of the interface's language; French (AZERTY) unless the booth speaks English or German.
    readonly property string layout: ({ "en": "en_US", "de": "de_DE" })[Qt.locale().name.substring(0, 2)] || "fr_FR"
    property Flickable scroller: null

    onFieldChanged: {
        release()
        if (!fieldTakesText)
            return
        Qt.inputMethod.show()
        reveal()
    }
    Component.onCompleted: {
        VirtualKeyboardSettings.locale = layout
        VirtualKeyboardSettings.activeLocales = [layout]
        // The panel's fields take names, addresses and numbers, which no
        // dictionary foretells: each key goes straight into the field.
        VirtualKeyboardSettings.defaultInputMethodDisabled = true
    }
    Component.onDestruction: release()

    function scrollerOf(item) {
        for (let p = item ? item.parent : null; p; p = p.parent) {
            if (p instanceof Flickable)
                return p
        }
        return null
    }

    // The scroll view gets room below its content for the keyboard, and moves
    // so the field stands clear above it.
    function reveal() {
        if (!panel.active || !fieldTakesText)
            return
        scroller = scrollerOf(field)
        if (!scroller)
            return
        scroller.bottomMargin = panel.height
        const top = field.mapToItem(null, 0, 0).y
        const shift = AdminKeyboardFit.revealShift(top, top + field.height, scroller.mapToItem(null, 0, 0).y,
                                                   layer.parent.height - panel.height)
        const highest = scroller.contentHeight + scroller.bottomMargin - scroller.height
        scroller.contentY = Math.max(0, Math.min(highest, scroller.contentY + shift))
    }

    function release() {
        if (scroller)
            scroller.bottomMargin = 0
        scroller = null
    }

    // Typing there is done: the field gives up the focus, which also hands
    // what was typed to a field that takes it when it loses the focus.
    function putAway() {
        Qt.inputMethod.hide()
        if (fieldTakesText)
            field.focus = false
    }

    AdminKeyboardTouches {
        keyboard: panel
        field: keyboard.fieldTakesText ? keyboard.field : null
        onTappedAway: keyboard.putAway()
    }

    // A popup of its own, stacked over every sheet: a modal sheet lets no touch
    // through to anything below it, the window's other popups included.
    Popup {
        id: layer
        objectName: "adminKeyboardLayer"
        parent: Overlay.overlay
        z: 1000
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height : 0
        width: parent ? AdminKeyboardFit.width(parent.width, parent.height) : 0
        height: panel.height
        padding: 0
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        visible: panel.active
        background: null

        InputPanel {
            id: panel
            objectName: "adminKeyboardPanel"
            width: layer.width
            onActiveChanged: active ? keyboard.reveal() : keyboard.release()
            onHeightChanged: keyboard.reveal()
        }
    }
}
