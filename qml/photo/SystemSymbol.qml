import QtQuick

// A named system symbol of the guest screens, drawn from the Material icon
// font. Every screen names its symbols with the names below; a name without
// a glyph draws nothing.
Text {
    id: symbol
    property string name
    property real size: 40

    readonly property var glyphs: ({
        "exclamationmark.triangle.fill": "warning",
        "house.fill": "home",
        "chevron.left": "chevron_left",
        "chevron.right": "chevron_right",
        "chevron.up": "expand_less",
        "chevron.down": "expand_more",
        "camera.fill": "photo_camera",
        "checkmark": "check",
        "printer.fill": "print",
        "camera.filters": "filter_vintage",
        "antenna.radiowaves.left.and.right": "sensors",
        "qrcode": "qr_code_2",
        "checkmark.seal.fill": "verified",
        "trash.fill": "delete",
        "camera.badge.ellipsis": "add_a_photo",
        "checkmark.circle.fill": "check_circle",
        "arrow.triangle.2.circlepath.camera": "cameraswitch",
        "xmark.circle.fill": "cancel",
        "arrow.up.right": "north_east",
        "arrow.up.left": "north_west",
        "minus.circle.fill": "remove_circle",
        "plus.circle.fill": "add_circle",
        "moon.stars.fill": "nights_stay",
        "leaf.fill": "eco",
        "flame.fill": "local_fire_department",
        "clock.fill": "schedule",
        "hand.tap.fill": "touch_app",
        "person.fill.checkmark": "how_to_reg",
        "camera.macro": "local_florist",
        "paperplane.fill": "send",
        "wifi.slash": "wifi_off"
    })

    text: glyphs[name] !== undefined ? glyphs[name] : ""
    font.family: "Material Icons"
    font.pixelSize: size
    color: "white"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
