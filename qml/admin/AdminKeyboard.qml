import QtQuick
import QtQuick.Controls
import QtQuick.VirtualKeyboard
import QtQuick.VirtualKeyboard.Settings
import Lumora

// The panel's on-screen keyboard: Qt's virtual keyboard drawn in the booth's
// own window, above the panel's sections. It comes up whenever a text field takes
// the focus, by a tap or not (the booth cannot tell a finger from a mouse), in
// the booth's language, and moves the field's scroll view so the field stays in
// sight. Its hide key puts it away. Without the virtual keyboard as the run's
// input method it never shows.
Item {
    id: keyboard
    objectName: "adminKeyboard"
    anchors.fill: parent
    z: 1000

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
                                                   keyboard.height - panel.height)
        const highest = scroller.contentHeight + scroller.bottomMargin - scroller.height
        scroller.contentY = Math.max(0, Math.min(highest, scroller.contentY + shift))
    }

    function release() {
        if (scroller)
            scroller.bottomMargin = 0
        scroller = null
    }

    InputPanel {
        id: panel
        objectName: "adminKeyboardPanel"
        width: parent.width
        y: active ? parent.height - height : parent.height
        visible: active
        onActiveChanged: active ? keyboard.reveal() : keyboard.release()
        onHeightChanged: keyboard.reveal()
    }
}
