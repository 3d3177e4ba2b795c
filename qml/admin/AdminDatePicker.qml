import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A day chosen on a month's calendar. Dates travel as "yyyy-MM-dd" text, so
// no time zone moves them a day; the caller gives the text shown.
AdminPressableButtonStyle {
    id: picker
    property string isoDate
    property string shownText: isoDate
    signal picked(string isoDate)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    readonly property var parts: isoDate.split("-").map(Number)
    property int shownYear: parts.length === 3 && parts[0] > 0 ? parts[0] : new Date().getFullYear()
    property int shownMonth: parts.length === 3 && parts[1] > 0 ? parts[1] - 1 : new Date().getMonth()

    function iso(year, month, day) {
        return String(year).padStart(4, "0") + "-" + String(month + 1).padStart(2, "0") + "-" + String(day).padStart(2, "0")
    }
    function turn(months) {
        const index = shownYear * 12 + shownMonth + months
        shownYear = Math.floor(index / 12)
        shownMonth = index % 12
    }

    implicitHeight: touch
    implicitWidth: Math.max(220, label.implicitWidth + 64)
    onClicked: calendar.open()

    contentItem: Rectangle {
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.08)
        border.color: Qt.rgba(1, 1, 1, 0.15)
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            SystemSymbol {
                name: "calendar"
                size: 20
                color: AdminColor.primary
            }
            Text {
                id: label
                objectName: "datePickerText"
                text: picker.shownText
                color: "white"
                font.pixelSize: AdminTypography.label
                Layout.fillWidth: true
            }
        }
    }

    Popup {
        id: calendar
        objectName: "datePickerPopup"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 16
        background: Rectangle {
            radius: 16
            color: "#2a2a34"
            border.color: Qt.rgba(1, 1, 1, 0.15)
        }
        contentItem: ColumnLayout {
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                AdminIconButton {
                    objectName: "previousMonth"
                    symbol: "chevron.left"
                    color: "white"
                    size: picker.touch
                    onClicked: picker.turn(-1)
                }
                Text {
                    objectName: "monthTitle"
                    text: grid.title
                    color: "white"
                    font.pixelSize: AdminTypography.cardTitle
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                AdminIconButton {
                    objectName: "nextMonth"
                    symbol: "chevron.right"
                    color: "white"
                    size: picker.touch
                    onClicked: picker.turn(1)
                }
            }
            DayOfWeekRow {
                Layout.fillWidth: true
                delegate: Text {
                    required property string shortName
                    text: shortName
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            MonthGrid {
                id: grid
                objectName: "monthGrid"
                year: picker.shownYear
                month: picker.shownMonth
                Layout.fillWidth: true
                implicitWidth: picker.touch * 7
                delegate: AdminPressableButtonStyle {
                    required property var model
                    objectName: "day:" + picker.iso(model.year, model.month, model.day)
                    implicitHeight: picker.touch
                    implicitWidth: picker.touch
                    readonly property bool chosen: picker.iso(model.year, model.month, model.day) === picker.isoDate
                    onClicked: {
                        calendar.close()
                        picker.picked(picker.iso(model.year, model.month, model.day))
                    }
                    contentItem: Rectangle {
                        radius: width / 2
                        color: parent.chosen ? AdminColor.primary : "transparent"
                        Text {
                            anchors.centerIn: parent
                            text: model.day
                            color: "white"
                            opacity: model.month === grid.month ? 1 : 0.35
                            font.pixelSize: AdminTypography.label
                        }
                    }
                }
            }
        }
    }
}
