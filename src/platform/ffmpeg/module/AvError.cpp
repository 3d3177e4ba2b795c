/*
 * Formats result codes as text followed by the number, such as "End of file (-541478725)", and
 * sets the process-wide log level once, whichever thread asks first.
 */
#include "platform/ffmpeg/module/AvError.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <mutex>

namespace lumora::media {

QString avErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(text)).arg(code);
}

void quietAvLog() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

}  // namespace lumora::media
