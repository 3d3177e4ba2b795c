#pragma once

#include "devbackend/DevHttp.h"

#include <functional>
#include <optional>

namespace lumora::dev {

// An ntfy server's publishing side under /ntfy/<topic>: each message is
// printed with its title (raw UTF-8 or RFC 2047), priority, tags and body,
// and answered with ntfy's JSON of the published message.
class DevNtfyService {
 public:
  using Print = std::function<void(const QString& line)>;

  explicit DevNtfyService(Print print) : print_(std::move(print)) {}

  // None for a path outside /ntfy.
  std::optional<DevResponse> handle(const DevRequest& request);

  // A header's text: RFC 2047 encoded words ("=?UTF-8?B?...?=", "=?UTF-8?Q?...?=") decoded, raw UTF-8 as it is.
  static QString headerText(const QByteArray& value);

 private:
  Print print_;
};

}  // namespace lumora::dev
