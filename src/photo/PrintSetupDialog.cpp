#include "photo/PrintSetupDialog.h"

#include "core/Log.h"
#include "photo/PrintBackend.h"

#include <QCoreApplication>

namespace lumora {

bool runPrintSetupDialog(PrinterSetup& printer) {
  // Asked by name: Qt Widgets stays in the print module.
  const QCoreApplication* application = QCoreApplication::instance();
  if (!application || !application->inherits("QApplication")) {
    logLine(QStringLiteral("❌ Configuration de l'imprimante impossible : aucune fenêtre de dialogue disponible"));
    return false;
  }
  return printer.runDialog();
}

}  // namespace lumora
