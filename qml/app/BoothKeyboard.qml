import QtQuick
import QtQuick.Controls
import QtQuick.VirtualKeyboard
import QtQuick.VirtualKeyboard.Settings
import Lumora

// The booth's one on-screen keyboard, for every text field of the window: the
// sign-in and sign-up cards, the event selection, the admin panel, the editor
// and their sheets (the guests type on keys their own screens draw). It comes
// up whenever a text field takes the focus, by a tap or not (the booth cannot
// tell a finger from a mouse), in the booth's language, with a row of the
// address keys for an e-mail field. The field stays in sight above it: its
// scroll view moves, and where that is not enough, or nothing scrolls, the
// screen or sheet moves up whole, far enough that the sheet or card around the
// field shows whole when it fits, its buttons included; a card too tall for
// that keeps the field and the button it names in sight. Its hide key, a tap away from it and from the
// field, or Enter in a field that keeps the focus puts it away. Without the
// virtual keyboard as the run's input method it never shows.
Item {
    id: keyboard
    objectName: "boothKeyboard"

    readonly property Item field: Window.activeFocusItem
    readonly property bool fieldTakesText: field !== null && (field instanceof TextInput || field instanceof TextEdit)
                                           && !field.readOnly
    readonly property bool forEmail: fieldTakesText && (field.inputMethodHints & Qt.ImhEmailCharactersOnly) !== 0
    readonly property bool forNumber: fieldTakesText
                                      && (field.inputMethodHints & (Qt.ImhDigitsOnly | Qt.ImhFormattedNumbersOnly)) !== 0
    // A code or a pixel count takes whole numbers: the booth's own pad of
    // digits, without the keyboard's space, separators and language key. A
    // field whose value may fall below zero (a position) says so with
    // `acceptsNegative` and gets a minus key.
    readonly property bool forDigits: fieldTakesText && (field.inputMethodHints & Qt.ImhDigitsOnly) !== 0
    readonly property bool withMinus: forDigits && field.acceptsNegative === true
    // The keys above the letters: an address's, or the letters the language
    // writes that its keys hide under a hold (French's accents, German's ß),
    // each at a tap.
    readonly property var extraKeys: forEmail ? ["@", ".", "-", "_", ".com"]
                                   : fieldTakesText && !forNumber ? KeyboardFit.lettersAbove(layout)
                                   : []
    // The layout of the interface's language: the operator's choice of
    // language restarts the booth, whose keyboard then speaks it.
    readonly property string layout: KeyboardFit.layout()
    property Flickable scroller: null
    // The screen or sheet that moves up whole when its field needs it.
    property Item lifted: null

    Translate {
        id: lift
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    onFieldChanged: followField()
    function followField() {
        if (!fieldTakesText) {
            release()
            return
        }
        Qt.inputMethod.show()
        reveal()
        revealsOnNextFrame = true
    }
    // A card or sheet may reshape as its field takes the keys (a header that
    // makes way): measured again once it is laid out anew, it rises as it now stands.
    property bool revealsOnNextFrame: false
    Connections {
        target: keyboard.revealsOnNextFrame ? keyboard.Window.window : null
        function onAfterAnimating() {
            keyboard.revealsOnNextFrame = false
            keyboard.reveal()
        }
    }
    Component.onCompleted: {
        VirtualKeyboardSettings.locale = layout
        VirtualKeyboardSettings.activeLocales = [layout]
        // The booth's fields take names, addresses and numbers, which no
        // dictionary foretells: each key goes straight into the field.
        VirtualKeyboardSettings.defaultInputMethodDisabled = true
        // The keyboard is made after the window's first frame: a field may
        // have the focus already, and the layer finds its place once made.
        Qt.callLater(followField)
    }
    Component.onDestruction: release()

    function scrollerOf(item) {
        for (let p = item ? item.parent : null; p; p = p.parent) {
            if (p instanceof Flickable)
                return p
        }
        return null
    }

    // The screen (the window's content) or the sheet (a popup in the window's
    // overlay) that holds the item.
    function screenOf(item) {
        for (let p = item; p && p.parent; p = p.parent) {
            if (p.parent === Overlay.overlay || p.parent === Window.contentItem)
                return p
        }
        return null
    }

    function liftScreen(screen) {
        if (screen === lifted)
            return
        if (lifted)
            lifted.transform = []
        lift.y = 0
        lifted = screen
        if (lifted)
            lifted.transform = [lift]
    }

    // The field's scroll view gets room below its content for the keyboard and
    // moves so the field stands clear above it; what is still covered then,
    // the whole screen or sheet rises for. Measured as if nothing had risen.
    function reveal() {
        if (!panel.active || !fieldTakesText)
            return
        const keyboardTop = layer.parent.height - layer.height
        liftScreen(screenOf(field))
        const view = scrollerOf(field)
        if (scroller && scroller !== view)
            scroller.bottomMargin = 0
        scroller = view
        if (scroller) {
            scroller.bottomMargin = layer.height
            const top = field.mapToItem(null, 0, 0).y - lift.y
            const shift = KeyboardFit.revealShift(top, top + field.height, scroller.mapToItem(null, 0, 0).y - lift.y,
                                                  keyboardTop)
            const highest = scroller.contentHeight + scroller.bottomMargin - scroller.height
            scroller.contentY = Math.max(0, Math.min(highest, scroller.contentY + shift))
        }
        const top = field.mapToItem(null, 0, 0).y - lift.y
        const around = scroller ? { tops: [], bottoms: [], kept: [] } : enclosures(field, lifted)
        lift.y = -KeyboardFit.liftWith(top, top + field.height, around.tops, around.bottoms, around.kept, keyboardTop)
    }

    // Where the items between the field and its screen stand, and the item
    // the first of them to name one keeps at hand (`keptAboveKeyboard`, a
    // form's button), as if nothing had risen.
    function enclosures(item, screen) {
        const tops = [], bottoms = []
        let kept = []
        for (let p = item.parent; p && p !== screen; p = p.parent) {
            const top = p.mapToItem(null, 0, 0).y - lift.y
            tops.push(top)
            bottoms.push(top + p.height)
            if (kept.length === 0 && p.keptAboveKeyboard instanceof Item) {
                const keptTop = p.keptAboveKeyboard.mapToItem(null, 0, 0).y - lift.y
                kept = [keptTop, keptTop + p.keptAboveKeyboard.height]
            }
        }
        return { tops: tops, bottoms: bottoms, kept: kept }
    }

    // The width the keys were last laid out at.
    property real keysWidth: -1
    // The keyboard's own layouts size Shift, Enter and their row's other
    // side keys after a letter key's width, measured once as it changes:
    // laid out at one width (none, before the window has its size) and
    // stretched to another, those keys stay flat at the row's ends and the
    // letters take their place. Laid out afresh at the width it shows at,
    // each key stands where it is drawn.
    function layKeysOut() {
        if (!panel.active || keysWidth === panel.width)
            return
        keysWidth = panel.width
        const loader = panel.keyboard.keyboardLayoutLoader
        loader.active = false
        loader.active = true
        // A layout such as the digits' brings its own input method, gone with the old keys.
        panel.keyboard.updateInputMethod()
    }

    function release() {
        if (scroller)
            scroller.bottomMargin = 0
        scroller = null
        lift.y = 0
    }

    // Typing there is done: the field gives up the focus, which also hands
    // what was typed to a field that takes it when it loses the focus.
    function putAway() {
        Qt.inputMethod.hide()
        if (fieldTakesText)
            field.focus = false
    }

    // Enter moves to the next field where the form says so, or sends the
    // form; a one-line field that keeps the focus after it is done with.
    property Item enterPressedIn: null
    Connections {
        target: InputContext.inputEngine
        function onActiveKeyChanged(key) {
            if (key === Qt.Key_Return || key === Qt.Key_Enter)
                keyboard.enterPressedIn = keyboard.field
        }
        function onVirtualKeyClicked(key, text, modifiers, isAutoRepeat) {
            if (key !== Qt.Key_Return && key !== Qt.Key_Enter)
                return
            const typedIn = keyboard.enterPressedIn
            keyboard.enterPressedIn = null
            if (typedIn instanceof TextInput && keyboard.field === typedIn)
                keyboard.putAway()
        }
    }

    KeyboardTouches {
        keyboard: keys
        field: keyboard.fieldTakesText ? keyboard.field : null
        onTappedAway: keyboard.putAway()
    }

    // A popup of its own, stacked over every sheet: a modal sheet lets no touch
    // through to anything below it, the window's other popups included.
    Popup {
        id: layer
        objectName: "boothKeyboardLayer"
        parent: Overlay.overlay
        z: 1000
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height : 0
        width: parent ? KeyboardFit.width(parent.width, parent.height) : 0
        height: keys.height
        padding: 0
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        visible: panel.active
        background: null
        onHeightChanged: keyboard.reveal()

        Column {
            id: keys
            width: layer.width

            // An address takes "@" and "." often, French its accents, German its ß: they sit above the letters.
            Rectangle {
                objectName: keyboard.forEmail ? "emailKeys" : "accentKeys"
                visible: keyboard.extraKeys.length > 0
                width: parent.width
                // The accents' row is kept to a fingertip, so a sheet that rose whole above the letters still does.
                height: !visible ? 0 : keyboard.forEmail ? panel.height / 4.5
                                                         : Math.max(panel.height / 7, TouchSizes.minimum(Window.width, Window.height))
                color: "black"
                Row {
                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: 6
                    Repeater {
                        id: extraRow
                        model: keyboard.extraKeys
                        delegate: AbstractButton {
                            required property string modelData
                            objectName: (keyboard.forEmail ? "emailKey:" : "accentKey:") + modelData
                            width: (parent.width - (extraRow.count - 1) * parent.spacing) / extraRow.count
                            height: parent.height
                            focusPolicy: Qt.NoFocus
                            // An accent follows Shift and the capital a sentence starts with, as the
                            // letters do, and stays small beside the symbols, which Shift does not
                            // capitalise; ß, whose capital is two letters, stays as it is.
                            readonly property bool capital: !keyboard.forEmail && InputContext.uppercase
                                                            && !panel.keyboard.symbolMode
                                                            && modelData.toUpperCase().length === modelData.length
                            text: capital ? modelData.toUpperCase() : modelData
                            onClicked: InputContext.inputEngine.virtualKeyClick(Qt.Key_unknown, text,
                                                                                capital ? Qt.ShiftModifier : Qt.NoModifier)
                            contentItem: Text {
                                text: parent.text
                                color: "white"
                                font.pixelSize: Math.max(parent.height * 0.45, 22)
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            background: Rectangle { radius: 5; color: parent.pressed ? "#5d5b59" : "#35322f" }
                        }
                    }
                }
            }

            DigitPad {
                objectName: "digitPad"
                visible: panel.active && keyboard.forDigits
                width: parent.width
                keyHeight: Math.max(panel.height / 5, TouchSizes.minimum(Window.width, Window.height))
                withMinus: keyboard.withMinus
                onKeyTapped: (key, text) => {
                    if (key === Qt.Key_Return)
                        keyboard.enterPressedIn = keyboard.field
                    InputContext.inputEngine.virtualKeyClick(key, text, Qt.NoModifier)
                }
            }

            InputPanel {
                id: panel
                objectName: "boothKeyboardPanel"
                // The keyboard's layouts mark their comma key with a ⚙, for a menu a hold
                // opens (put the keyboard away, another language, handwriting). This keyboard
                // speaks one language, writes no handwriting and goes away by Enter or a tap
                // beside it: each page's comma is a plain comma.
                function plainKeys(item) {
                    if (!item)
                        return
                    if (item.smallText === "\u2699")
                        item.smallText = ""
                    for (let i = 0; i < item.children.length; ++i)
                        plainKeys(item.children[i])
                }
                Connections {
                    target: panel.keyboard.keyboardLayoutLoader
                    function onItemChanged() {
                        panel.plainKeys(panel.keyboard.keyboardLayoutLoader.item)
                    }
                }
                Component.onCompleted: plainKeys(panel.keyboard.keyboardLayoutLoader.item)
                // Its keys stay loaded under the pad: the input method lives in them.
                visible: !keyboard.forDigits
                width: parent.width
                onActiveChanged: {
                    Qt.callLater(keyboard.layKeysOut)
                    active ? keyboard.reveal() : keyboard.release()
                    keyboard.revealsOnNextFrame = active
                }
                onWidthChanged: Qt.callLater(keyboard.layKeysOut)
            }
        }
    }
}
