import QtQuick

// The translucent bar of a result's actions: one row of controls, centred,
// scrolling sideways when it is wider than the bar. The bar spans the width
// given less its side margins, or, when it fits its row, only hugs the row.
Rectangle {
    id: barFrame
    property real availableWidth: parent ? parent.width : 0
    property real sideMargin: 40
    property bool fitsRow: false
    property real cornerRadius: 50
    property alias row: rowItem
    default property alias controls: rowItem.data
    property real rowSpacing: 39
    property real rowPaddingH: 52
    property real rowPaddingV: 33
    readonly property real widest: availableWidth - 2 * sideMargin
    x: fitsRow ? (availableWidth - width) / 2 : sideMargin
    width: fitsRow ? Math.min(rowItem.width, widest) : widest
    height: rowItem.height
    radius: cornerRadius
    color: "#b31c1c1e"
    border.color: "#4dffffff"
    border.width: 1.5
    Flickable {
        anchors.fill: parent
        contentWidth: Math.max(width, rowItem.width)
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: rowItem
            x: Math.max(0, (parent.width - width) / 2)
            spacing: barFrame.rowSpacing
            leftPadding: barFrame.rowPaddingH
            rightPadding: barFrame.rowPaddingH
            topPadding: barFrame.rowPaddingV
            bottomPadding: barFrame.rowPaddingV
        }
    }
}
