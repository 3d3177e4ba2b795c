import QtQuick
import QtQuick.Layouts
import Lumora

// The two maintenance cards as the diagnostics section hosts them; their
// messages land in `messages`, as the section's alert would show them.
Rectangle {
    id: root
    color: AdminColor.background
    property var messages: []

    function keep(message) { root.messages = root.messages.concat([message]) }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 16
        columns: root.width > root.height ? 2 : 1
        columnSpacing: 20
        rowSpacing: 20

        AdminCoolingCard {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1
            onFeedback: message => root.keep(message)
        }
        AdminManualActionsCard {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1
            onFeedback: message => root.keep(message)
        }
        Item { Layout.fillHeight: true }
    }
}
