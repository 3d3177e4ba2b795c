import QtQuick

// A template's picture (an image layer or a background's picture) drawn as the
// composed design draws it: stretched to its frame, proportions not kept, so
// a screen shows it exactly where and as it prints.
Image {
    fillMode: Image.Stretch
    cache: false
}
