import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A choice among named values in a pop-up list. A stored value that is none
// of them (a printer since unplugged) shows the placeholder and no row as
// chosen, and stays stored until the operator picks.
ComboBox {
    id: picker
    // Each option: { value: string, text: string }.
    property var options: []
    property string selectedValue
    property string placeholder: qsTranslate("Lumora", "Choisir…")
    signal chosen(string value)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    model: options
    textRole: "text"
    valueRole: "value"
    displayText: currentIndex < 0 ? placeholder : currentText
    implicitHeight: touch
    Layout.preferredWidth: 320
    font.pixelSize: AdminTypography.label
    onActivated: index => {
        const value = valueAt(index)
        // Back to the stored value: the model decides whether the choice holds.
        showStoredValue()
        chosen(value)
    }

    // The box moves its own row when its options are replaced or first
    // complete, after any binding of ours has run: look the stored value up
    // again once it is done.
    function showStoredValue() {
        currentIndex = indexOfValue(selectedValue)
    }
    onSelectedValueChanged: showStoredValue()
    onCountChanged: Qt.callLater(showStoredValue)
    onModelChanged: Qt.callLater(showStoredValue)
    Component.onCompleted: showStoredValue()

    background: Rectangle {
        radius: 10
        color: Qt.rgba(1, 1, 1, picker.pressed ? 0.14 : 0.08)
        border.color: Qt.rgba(1, 1, 1, 0.15)
    }
    contentItem: Text {
        objectName: "pickerText"
        leftPadding: 12
        rightPadding: picker.indicator.width + 12
        text: picker.displayText
        color: picker.currentIndex < 0 ? AdminColor.secondaryText : "white"
        font: picker.font
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: SystemSymbol {
        x: picker.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.down"
        size: 22
        color: AdminColor.secondaryText
    }
    popup.background: Rectangle {
        radius: 10
        color: "#2a2a34"
        border.color: Qt.rgba(1, 1, 1, 0.15)
    }

    delegate: ItemDelegate {
        required property var modelData
        required property int index
        objectName: "pickerOption" + index
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: picker.touch
        text: modelData.text
        font.pixelSize: AdminTypography.label
        highlighted: picker.highlightedIndex === index
        contentItem: Text {
            text: modelData.text
            color: "white"
            font.pixelSize: AdminTypography.label
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: parent.highlighted || parent.pressed ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        }
    }
}
