#pragma once

#include <QString>

#include <memory>

struct AVFormatContext;
struct AVStream;

namespace lumora::media {

struct AvInputCloser {
  void operator()(AVFormatContext* context) const;
};
// A media file opened for reading, its streams already examined.
using AvInput = std::unique_ptr<AVFormatContext, AvInputCloser>;

// Null with `error` set (when given) when the file cannot be read as media.
AvInput openAvInput(const QString& path, QString* error = nullptr);

// The clockwise turn (0, 90, 180 or 270) a video stream asks the player to
// make through its display matrix.
int displayRotationOf(const AVStream* stream);

}  // namespace lumora::media
