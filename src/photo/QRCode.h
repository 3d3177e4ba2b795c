#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace lumora {

// The QR code of `text` (its UTF-8 bytes, medium error correction), black
// modules on white with a one-module quiet zone, each module 10 x 10 pixels.
// None when the text cannot be encoded (too long for a QR code).
std::optional<QImage> generateQRCode(const QString& text);

}  // namespace lumora
