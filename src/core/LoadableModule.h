#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <mutex>

namespace lumora {

// A module of the booth that is loaded the first time a caller asks for it,
// from the first of its candidate files that loads, so its libraries stay out
// of the start. The module exports one function, `entryPoint`, that takes the
// interface version the caller was built for and returns the module's one
// instance as a void* made from the interface's pointer (`void* entry(int)`,
// the one type the loader calls), or null for a version it was not built for. Safe from any thread;
// the module stays loaded for the process's life, as the objects it made may
// outlive any caller.
class LoadableModule {
 public:
  // `label` names the module in the error, as in "<label> indisponible (…)".
  LoadableModule(QStringList candidates, const char* entryPoint, int interfaceVersion, QString label);
  LoadableModule(const LoadableModule&) = delete;
  LoadableModule& operator=(const LoadableModule&) = delete;

  // The module's instance; null, with `error` set (when given) to why, when
  // no candidate loads. The first failure is logged once.
  void* instance(QString* error = nullptr);

  // The file the build made, then the same name beside the program.
  static QStringList buildCandidates(const QString& builtPath, const QString& fileName);

 private:
  void load();

  QStringList candidates_;
  const char* entryPoint_;
  int interfaceVersion_;
  QString label_;
  std::once_flag once_;
  QLibrary library_;
  void* instance_ = nullptr;
  QString error_;
};

}  // namespace lumora
