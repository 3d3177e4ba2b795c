// lumora-dev-backend: the development backend on this machine (see --help).
#include "devbackend/program/DevBackendProgram.h"

#include <QCoreApplication>
#include <QTextStream>

// Options refused by parse end the program with status 2, after the reason went to stderr;
// otherwise the exit status is whatever run returns.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("lumora-dev-backend"));
  QTextStream err(stderr);
  const auto options = lumora::dev::DevBackendProgram::parse(QCoreApplication::arguments(), err);
  if (!options) return 2;
  return lumora::dev::DevBackendProgram::run(*options);
}
