#include "photo/PrintSetupDialog.h"

#include "core/Log.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace lumora {

bool runPrintSetupDialog(QPrinter& printer) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    logLine(QStringLiteral("❌ Configuration de l'imprimante impossible : aucune fenêtre de dialogue disponible"));
    return false;
  }
  QPrintDialog dialog(&printer);
  dialog.setOption(QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lumora
