import QtQuick
import QtQuick.Layouts
import Lumora

// One line of the touch file picker: a folder, or a picture with its
// thumbnail, or a video; the whole line takes the tap.
AdminPressableButtonStyle {
    id: row
    required property int index
    required property string name
    required property bool isFolder
    required property bool isVideo
    required property string thumbnail
    property real size

    objectName: "pickerRow:" + name
    implicitHeight: size
    background: Rectangle {
        radius: 10
        color: row.pressed ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(1, 1, 1, 0.05)
    }
    contentItem: RowLayout {
        spacing: 18
        Item {
            Layout.leftMargin: 10
            Layout.preferredWidth: row.size - 16
            Layout.preferredHeight: row.size - 16
            Image {
                id: picture
                anchors.fill: parent
                // A file that yields no thumbnail comes back as a single pixel.
                visible: status === Image.Ready && implicitWidth > 1
                source: row.thumbnail
                sourceSize: Qt.size(row.size, row.size)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: false
            }
            SystemSymbol {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: picture.visible && row.isVideo
                name: "film.fill"
                size: parent.height * 0.35
                color: "white"
                style: Text.Outline
                styleColor: "black"
            }
            SystemSymbol {
                anchors.centerIn: parent
                visible: !picture.visible
                name: row.isFolder ? "folder.fill" : row.isVideo ? "film.fill" : "photo.on.rectangle.fill"
                size: parent.height * 0.7
                color: row.isFolder ? AdminColor.primary : AdminColor.secondaryText
            }
        }
        Text {
            text: row.name
            color: "white"
            font.pixelSize: AdminTypography.label + 4
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }
        SystemSymbol {
            visible: row.isFolder
            name: "chevron.right"
            size: row.size * 0.4
            color: AdminColor.secondaryText
            Layout.rightMargin: 16
        }
    }
}
