import QtQuick

// The translucent bar of a result's actions: one row of controls, centred,
// drawn smaller when it is wider than the bar, so that every action shows on a
// small screen, or taller than `availableHeight`. The bar spans the width
// given less its side margins, or, when it fits its row, only hugs the row.
Rectangle {
    id: barFrame
    property real availableWidth: parent ? parent.width : 0
    property real availableHeight: Number.POSITIVE_INFINITY
    property real sideMargin: 40
    property bool fitsRow: false
    property real cornerRadius: 50
    property alias row: rowItem
    default property alias controls: rowItem.data
    property real rowSpacing: 39
    property real rowPaddingH: 52
    property real rowPaddingV: 33
    readonly property real widest: availableWidth - 2 * sideMargin
    readonly property real rowScale: Math.min(1, widest / Math.max(1, rowItem.width),
                                              availableHeight / Math.max(1, rowItem.height))
    x: fitsRow ? (availableWidth - width) / 2 : sideMargin
    width: fitsRow ? Math.min(rowItem.width * rowScale, widest) : widest
    height: rowItem.height * rowScale
    radius: cornerRadius
    color: "#b31c1c1e"
    border.color: "#4dffffff"
    border.width: 1.5
    Flickable {
        anchors.fill: parent
        contentWidth: Math.max(width, rowItem.width * barFrame.rowScale)
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: rowItem
            x: Math.max(0, (parent.width - width * scale) / 2)
            scale: barFrame.rowScale
            transformOrigin: Item.TopLeft
            spacing: barFrame.rowSpacing
            leftPadding: barFrame.rowPaddingH
            rightPadding: barFrame.rowPaddingH
            topPadding: barFrame.rowPaddingV
            bottomPadding: barFrame.rowPaddingV
        }
    }
}
