/*
 * Ties the generic LoadableModule to the print module's entry point and interface version, and
 * hands out its instance as a PrintBackend.
 */
#include "photo/PrintModule.h"

#include "photo/PrintBackend.h"

namespace lumora {

PrintModule::PrintModule(QStringList candidates)
    : module_(std::move(candidates), PrintBackend::entryPoint, PrintBackend::interfaceVersion,
              QStringLiteral("Module d'impression")) {}

PrintBackend* PrintModule::backend(QString* error) {
  // A null instance stays null through the cast, so callers must check it.
  return static_cast<PrintBackend*>(module_.instance(error));
}

PrintModule& PrintModule::shared() {
  static PrintModule module(LoadableModule::buildCandidates(QStringLiteral(LUMORA_PRINT_MODULE_PATH),
                                                            QStringLiteral(LUMORA_PRINT_MODULE_NAME)));
  return module;
}

}  // namespace lumora
