import QtQuick
import QtQuick.Layouts
import Lumora

// A chosen picture, small, only while its file is there.
Image {
    // One entry of HomeSection.assets.
    property var asset

    visible: asset.exists
    source: asset.url
    sourceSize.height: 80
    fillMode: Image.PreserveAspectFit
    cache: false
    asynchronous: true
    Layout.preferredHeight: 40
    Layout.preferredWidth: 80
}
