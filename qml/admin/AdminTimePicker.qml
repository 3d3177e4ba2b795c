import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// An hour and a minute on two wheels; the time is reported once a wheel
// comes to rest.
RowLayout {
    id: picker
    property int hour
    property int minute
    signal picked(int hour, int minute)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    function report() {
        const hour = hours.currentIndex
        const minute = minutes.currentIndex
        // Back to the stored time: the model decides whether the choice holds.
        hours.currentIndex = Qt.binding(() => picker.hour)
        minutes.currentIndex = Qt.binding(() => picker.minute)
        if (hour !== picker.hour || minute !== picker.minute)
            picker.picked(hour, minute)
    }

    spacing: 4

    component Wheel: Tumbler {
        id: wheel
        visibleItemCount: 3
        implicitWidth: 72
        implicitHeight: picker.touch * 3
        delegate: Component {
            Text {
                required property int index
                required property var modelData
                text: String(modelData).padStart(2, "0")
                color: "white"
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
                font.pixelSize: AdminTypography.bigValue
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        onMovingChanged: if (!moving) picker.report()
    }

    Wheel {
        id: hours
        objectName: "hourWheel"
        model: 24
        currentIndex: picker.hour
    }
    Text {
        text: ":"
        color: "white"
        font.pixelSize: AdminTypography.bigValue
        font.bold: true
    }
    Wheel {
        id: minutes
        objectName: "minuteWheel"
        model: 60
        currentIndex: picker.minute
    }
}
