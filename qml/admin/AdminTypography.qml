pragma Singleton
import QtQuick

// The admin panel's type sizes, in pixels.
QtObject {
    readonly property int sectionTitle: 24
    readonly property int cardTitle: 19
    readonly property int label: 16
    readonly property int bigValue: 30
    readonly property int caption: 14
}
