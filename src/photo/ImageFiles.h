#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace lumora {

// The largest image the booth makes or reads back: 1 GB of pixels, far above
// a 20x30 page at 600 dpi (about 135 MB). A larger canvas is refused rather
// than left to exhaust the memory.
constexpr qint64 maxImageBytes = qint64(1024) * 1024 * 1024;
bool fitsImageLimit(QSizeF pixels);
// A page the booth can lay out and print: at least one pixel each way, within the limit.
bool fitsCanvas(QSizeF pixels);

// A new, uninitialised image for a print canvas. Large ones live in memory the
// system may back with huge pages: the first drawing into a fresh 600 dpi page
// otherwise pays one page fault every 4 KB, which costs more than the drawing.
// Null when the memory cannot be had.
QImage makeCanvasImage(int width, int height, QImage::Format format);

// What a guest takes home has no transparency: a JPEG, a GIF, a video or the
// result screen shows a rendered design on paper, so what no element covers
// is white. The image itself when it is already opaque.
QImage flattenedOnPaper(const QImage& image);

// The most pixels a file may decode to: well above a 45-megapixel camera
// original or the largest page the booth prints, far below what a few bytes
// of forged header can claim.
constexpr qint64 maxDecodedPixels = 100'000'000;

// Reads the file at `path` as a raster image (JPEG, PNG, BMP, GIF, WebP or
// TIFF, told by its content); anything else, or a file that does not decode,
// gives none. A file whose header claims more than `maxDecodedPixels` is
// refused with a log line before anything is decoded.
std::optional<QImage> readImageFile(const QString& path);

// Writes `image` as a JPEG of quality 90 in one step: the file either keeps
// its old content or holds the whole new picture. False when it cannot be written.
bool writeJpegFile(const QImage& image, const QString& path);

// The print resolution an image carries, in dots per inch; `fallback` when it
// carries none.
double embeddedDPI(const QImage& image, double fallback);
void setEmbeddedDPI(QImage& image, double dpi);

}  // namespace lumora
