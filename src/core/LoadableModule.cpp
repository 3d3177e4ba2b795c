/*
 * Loads a plug-in library on first use and keeps the one instance its entry point returns. The
 * first call to instance runs load, which tries the candidates in order and gathers a reason for
 * each failure; later calls return the stored outcome.
 */
#include "core/LoadableModule.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QDir>

namespace lumora {

LoadableModule::LoadableModule(QStringList candidates, const char* entryPoint, int interfaceVersion, QString label)
    : candidates_(std::move(candidates)),
      entryPoint_(entryPoint),
      interfaceVersion_(interfaceVersion),
      label_(std::move(label)) {}

void* LoadableModule::instance(QString* error) {
  // A failure is final too: load is not tried again. Both fields are written only inside load, so
  // they can be read after this line without a lock.
  std::call_once(once_, [this] { load(); });
  if (!instance_ && error) *error = error_;
  return instance_;
}

void LoadableModule::load() {
  using Entry = void* (*)(int);
  QStringList reasons;
  for (const QString& candidate : std::as_const(candidates_)) {
    library_.setFileName(candidate);
    if (!library_.load()) {
      reasons << library_.errorString();
      continue;
    }
    const auto entry = reinterpret_cast<Entry>(library_.resolve(entryPoint_));
    instance_ = entry ? entry(interfaceVersion_) : nullptr;
    if (instance_) return;
    // The same QLibrary object serves the next candidate, so this file is released first.
    library_.unload();
    reasons << QStringLiteral("%1 : version du module incompatible").arg(candidate);
  }
  if (candidates_.isEmpty()) reasons << QStringLiteral("aucun fichier à charger");
  error_ = QStringLiteral("%1 indisponible (%2)").arg(label_, reasons.join(QStringLiteral(" ; ")));
  logLine(QStringLiteral("⚠️ %1").arg(error_));
}

QStringList LoadableModule::buildCandidates(const QString& builtPath, const QString& fileName) {
  QStringList candidates{builtPath};
  // The program's folder is known only once the application object exists.
  if (QCoreApplication::instance()) candidates << QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
  return candidates;
}

}  // namespace lumora
