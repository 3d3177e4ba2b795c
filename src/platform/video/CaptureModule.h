#pragma once

#include "core/LoadableModule.h"

#include <QString>
#include <QStringList>

namespace lumora::video {

class CaptureBackend;

// Loads the capture module (Qt Multimedia, the sound server's libraries and
// the code that calls them) the first time a caller asks for it.
class CaptureModule {
 public:
  explicit CaptureModule(QStringList candidates);

  // The module's backend; null, with `error` set (when given) to why, when no
  // candidate loads. The first failure is logged once.
  CaptureBackend* backend(QString* error = nullptr);

  // The booth's module: the file the build made, then the same name beside
  // the program.
  static CaptureModule& shared();

 private:
  LoadableModule module_;
};

}  // namespace lumora::video
