/*
 * Opens media files for reading and works out how far a video stream must be turned for display.
 * The handle closes the file whichever way a caller leaves.
 */
#include "platform/ffmpeg/module/AvInput.h"

#include "platform/ffmpeg/module/AvError.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <cmath>

namespace lumora::media {

void AvInputCloser::operator()(AVFormatContext* context) const {
  avformat_close_input(&context);
}

AvInput openAvInput(const QString& path, QString* error) {
  quietAvLog();
  AVFormatContext* context = nullptr;
  int result = avformat_open_input(&context, path.toUtf8().constData(), nullptr, nullptr);
  // Owned from here on, so a failed stream examination also closes the file. A failed open leaves
  // `context` null, which the handle accepts.
  AvInput input(context);
  if (result >= 0) result = avformat_find_stream_info(context, nullptr);
  if (result >= 0) return input;
  if (error) *error = avErrorText(result);
  return nullptr;
}

int displayRotationOf(const AVStream* stream) {
  const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
  if (!matrix) return 0;
  // The library reads the angle back counter-clockwise.
  const double counterClockwise = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
  if (std::isnan(counterClockwise)) return 0;
  // Negated and brought into 0..359: a reading of 90 becomes -90, then 270; a reading of -90
  // becomes 90.
  const int clockwise = int(std::lround(-counterClockwise)) % 360;
  return clockwise < 0 ? clockwise + 360 : clockwise;
}

}  // namespace lumora::media
