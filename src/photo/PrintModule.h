#pragma once

#include "core/LoadableModule.h"

#include <QString>
#include <QStringList>

namespace lumora {

class PrintBackend;

// Loads the print module (CUPS, Qt Print Support, Qt Widgets and the code
// that calls them) the first time a caller asks for it.
class PrintModule {
 public:
  explicit PrintModule(QStringList candidates);

  // The module's backend; null, with `error` set (when given) to why, when no
  // candidate loads. The first failure is logged once.
  PrintBackend* backend(QString* error = nullptr);

  // The booth's module: the file the build made, then the same name beside
  // the program.
  static PrintModule& shared();

 private:
  LoadableModule module_;
};

}  // namespace lumora
