/*
 * Creates, reads, flattens and writes the raster images used for pages and photos, with limits on
 * their size. Reading checks the format and the claimed dimensions before it decodes. Writing
 * flattens transparency first, on a canvas from makeCanvasImage(), and replaces the target file
 * only once the encoding has succeeded.
 */
#include "photo/ImageFiles.h"

#include "core/Log.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <sys/mman.h>

#include <cmath>
#include <cstdlib>
#include <mutex>

namespace lumora {

namespace {

constexpr double metresPerInch = 0.0254;

// Qt refuses to read images above 256 MB by default; the pixel budget is the
// limit here, and Qt's own stays as a backstop for headers that lie about size.
constexpr int allocationLimitMB = static_cast<int>(maxDecodedPixels * 4 / (1024 * 1024)) + 1;

bool isRasterFormat(const QByteArray& format) {
  static const QList<QByteArray> accepted{"jpeg", "jpg", "png", "bmp", "gif", "webp", "tiff", "tif"};
  return accepted.contains(format.toLower());
}

constexpr std::size_t hugePageBytes = std::size_t(2) * 1024 * 1024;

}  // namespace

QImage flattenedOnPaper(const QImage& image) {
  if (image.isNull() || !image.hasAlphaChannel()) return image;
  // RGB32 has no alpha, and the canvas arrives uninitialised, so the white fill must come before
  // the drawing.
  QImage flat = makeCanvasImage(image.width(), image.height(), QImage::Format_RGB32);
  if (flat.isNull()) return {};
  flat.fill(Qt::white);
  // A new image does not inherit the source's resolution; without these lines embeddedDPI() would
  // lose the print size.
  flat.setDotsPerMeterX(image.dotsPerMeterX());
  flat.setDotsPerMeterY(image.dotsPerMeterY());
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  return flat;
}

bool fitsImageLimit(QSizeF pixels) {
  // Counts four bytes per pixel: 16384×16384 is exactly 1 GB and still fits.
  return pixels.width() >= 0 && pixels.height() >= 0 && pixels.width() * pixels.height() * 4 <= maxImageBytes;
}

bool fitsCanvas(QSizeF pixels) {
  return pixels.width() >= 1 && pixels.height() >= 1 && fitsImageLimit(pixels);
}

QImage makeCanvasImage(int width, int height, QImage::Format format) {
  if (width <= 0 || height <= 0) return {};
  const qsizetype bytesPerLine = qsizetype(width) * 4;
  const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
  // The hand-made buffer assumes four bytes per pixel, so other depths, and images under 2 MB, use
  // Qt's own allocation.
  if (bytes < hugePageBytes || QImage::toPixelFormat(format).bitsPerPixel() != 32) return QImage(width, height, format);
  // aligned_alloc wants a multiple of the alignment: 1000×1000 pixels need 4,000,000 bytes and get
  // 4,194,304.
  const std::size_t rounded = (bytes + hugePageBytes - 1) / hugePageBytes * hugePageBytes;
  void* memory = std::aligned_alloc(hugePageBytes, rounded);
  if (!memory) return {};
  // This is a hint; if the system declines it, the memory still works with ordinary pages.
  madvise(memory, rounded, MADV_HUGEPAGE);
  return QImage(
      static_cast<uchar*>(memory), width, height, bytesPerLine, format, [](void* p) { std::free(p); }, memory);
}

std::optional<QImage> readImageFile(const QString& path) {
  static std::once_flag limitRaised;
  // The limit is process-wide, so it is set once, before the first read.
  std::call_once(limitRaised, [] { QImageReader::setAllocationLimit(allocationLimitMB); });

  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  if (!isRasterFormat(reader.format())) return std::nullopt;
  const QSize claimed = reader.size();
  if (!claimed.isValid()) return std::nullopt;
  // The 64-bit product keeps huge claimed dimensions from overflowing before the comparison.
  if (qint64(claimed.width()) * claimed.height() > maxDecodedPixels) {
    logLine(QStringLiteral("⚠️ Image refusée, trop grande pour être lue (%1×%2 pixels) : %3")
                .arg(claimed.width())
                .arg(claimed.height())
                .arg(path));
    return std::nullopt;
  }
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return image;
}

bool writeJpegFile(const QImage& image, const QString& path) {
  if (image.isNull()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, "jpeg");
  writer.setQuality(90);
  if (!writer.write(flattenedOnPaper(image))) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

double embeddedDPI(const QImage& image, double fallback) {
  if (image.isNull() || image.dotsPerMeterX() <= 0) return fallback;
  // Rounding to two decimals undoes the whole-number storage: 300 dpi is stored as 11811 dots per
  // metre, which reads back as 299.9994 and rounds to 300.
  return std::round(image.dotsPerMeterX() * metresPerInch * 100.0) / 100.0;
}

void setEmbeddedDPI(QImage& image, double dpi) {
  const int dotsPerMeter = static_cast<int>(std::lround(dpi / metresPerInch));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
}

}  // namespace lumora
