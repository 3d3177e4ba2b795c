import QtQuick
import Lumora

// The row of mode buttons on its dark glass plate, centred in its place. The
// window decides their size: they shrink until the plate fits it.
Item {
    id: dock

    readonly property var fit: TouchSizes.dock(width, height, Home.dockButtons.length,
                                               Home.dockButtons.some(button => button.separatorBefore),
                                               Home.buttonSize)

    // Which button is held down: the glyphs' copy takes the touch and the
    // plate's copy shows the press.
    property int pressedIndex: -1

    // Plain black beneath the plate: its glass, black itself, changes nothing there.
    readonly property bool overBlack: !Home.showLiveViewOnHome && Home.backgroundSource.toString() === ""
                                      && Home.overlaySource.toString() === ""

    // The plate with the buttons' squares, shadows and captions stands still
    // while the live picture under it changes at every frame: it is drawn once
    // into one picture (again only while a button is pressed), and the window
    // blends that one picture at each frame. On whole pixels, so the picture
    // is not resampled. Over plain black that picture, whose colours are
    // already weighted by their opacity, is what blending it over black would
    // give: it is copied as it is, which costs the window less at each frame.
    Rectangle {
        id: plate
        objectName: "dockPlate"
        x: Math.round((dock.width - width) / 2)
        y: Math.round((dock.height - height) / 2)
        width: Math.ceil(row.width + 2 * dock.fit.insetX)
        height: Math.ceil(row.height + 2 * dock.fit.insetY)
        radius: 60 * dock.fit.spacing / 55
        color: Qt.rgba(0, 0, 0, 0.35)
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1
        layer.enabled: true
        layer.effect: ShaderEffect {
            property variant source
            blending: !dock.overBlack
        }

        DockButtonRow {
            id: row
            anchors.centerIn: parent
            part: "backdrop"
            dock: dock
        }
    }

    // The moving glyphs over the kept picture, laid out as the row under them.
    DockButtonRow {
        x: plate.x + row.x
        y: plate.y + row.y
        part: "glyph"
        dock: dock
    }
}
