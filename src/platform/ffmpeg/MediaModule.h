#pragma once

#include "core/LoadableModule.h"

#include <QString>
#include <QStringList>

namespace lumora::media {

class MediaBackend;

// Loads the media module (the FFmpeg libraries and the code that calls them)
// the first time a caller asks for it.
class MediaModule {
 public:
  explicit MediaModule(QStringList candidates);

  // The module's backend; null, with `error` set (when given) to why, when no
  // candidate loads. The first failure is logged once.
  MediaBackend* backend(QString* error = nullptr);

  // The booth's module: the file the build made, then the same name beside
  // the program.
  static MediaModule& shared();

 private:
  LoadableModule module_;
};

}  // namespace lumora::media
