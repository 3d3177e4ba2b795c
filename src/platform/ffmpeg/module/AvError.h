#pragma once

#include <QString>

namespace lumora::media {

// The library's own words for an FFmpeg result code, with the code.
QString avErrorText(int code);

// Keeps the libraries' own console chatter to errors; our log lines say the rest.
void quietAvLog();

}  // namespace lumora::media
