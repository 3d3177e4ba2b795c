/*
 * Encodes a text's UTF-8 bytes with libqrencode, then paints the returned module grid square by
 * square into a white RGB32 image.
 */
#include "photo/QRCode.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace lumora {

namespace {
constexpr int moduleSize = 10;
constexpr int quietZone = 1;
}  // namespace

std::optional<QImage> generateQRCode(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // Version 0 lets the library pick the smallest symbol that holds the bytes; the deleter frees
  // the symbol on every return path.
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                        QR_ECLEVEL_M),
      &QRcode_free);
  if (!code) return std::nullopt;

  const int modules = code->width + 2 * quietZone;
  QImage image(modules * moduleSize, modules * moduleSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QRgb black = qRgb(0, 0, 0);
  for (int row = 0; row < code->width; ++row) {
    for (int column = 0; column < code->width; ++column) {
      // Bit 0 of a module's byte is its colour, and the other bits only describe its role. Module
      // (0, 0) starts at pixel (10, 10).
      if (!(code->data[row * code->width + column] & 1)) continue;
      const int left = (column + quietZone) * moduleSize;
      const int top = (row + quietZone) * moduleSize;
      for (int y = top; y < top + moduleSize; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + left, line + left + moduleSize, black);
      }
    }
  }
  return image;
}

}  // namespace lumora
