/*
 * Opens a media file and reads its stream information, handing back an owning handle, or null with
 * the error text.
 */
#include "platform/ffmpeg/AvInput.h"

#include "platform/ffmpeg/AvError.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace lumora::media {

void AvInputCloser::operator()(AVFormatContext* context) const {
  avformat_close_input(&context);
}

AvInput openAvInput(const QString& path, QString* error) {
  quietAvLog();
  AVFormatContext* context = nullptr;
  int result = avformat_open_input(&context, path.toUtf8().constData(), nullptr, nullptr);
  // Takes ownership before the result is checked, so a failed stream search still closes the
  // context.
  AvInput input(context);
  if (result >= 0) result = avformat_find_stream_info(context, nullptr);
  if (result >= 0) return input;
  if (error) *error = avErrorText(result);
  return nullptr;
}

}  // namespace lumora::media
