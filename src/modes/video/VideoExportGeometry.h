#pragma once

#include "platform/ffmpeg/ClipCropExporter.h"

#include <QRect>
#include <QSize>

namespace lumora {

// The live-view zoom the admin slider offers.
constexpr double minimumVideoZoom = 1.0;
constexpr double maximumVideoZoom = 1.5;

// The largest 3:2 rectangle inside the centre 1/zoom of a picture, its sides
// brought to even numbers about the centre. The zoom is held within the
// slider's range; one that is not a positive number counts as 1.
QRect centredThreeByTwoCrop(QSize source, double zoom);

// A video message's export: the centred 3:2 crop at the event's zoom, turned
// a quarter clockwise in portrait (anticlockwise with the camera upside down),
// a half turn in landscape with the camera upside down.
media::ClipExportGeometry videoMessageGeometry(QSize source, double zoom, bool isPortrait, bool isCameraInverted);

// A guestbook message's export: the whole frame zoomed about its centre (a
// zoom below 1 leaves a black border; one that is not a positive number
// counts as 1), mirrored left to right before the turn, then turned a quarter
// anticlockwise in portrait (clockwise with the camera upside down), a half
// turn in landscape with the camera upside down.
media::ClipExportGeometry guestbookGeometry(QSize source, double zoom, bool isPortrait, bool isInverted,
                                            bool isMirrored);

}  // namespace lumora
