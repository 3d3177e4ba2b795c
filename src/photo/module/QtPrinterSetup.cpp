/*
 * Wraps a single QPrinter that the getters read and the print dialog edits in place, so after an
 * accepted dialog printerName() and pageLayout() return what the user chose there.
 */
#include "photo/module/QtPrinterSetup.h"

#include <QPrintDialog>

namespace lumora {

QtPrinterSetup::QtPrinterSetup(const QString& printerName, const QPageLayout& layout) {
  printer_.setPrinterName(printerName);
  printer_.setFullPage(true);
  printer_.setPageLayout(layout);
}

QString QtPrinterSetup::printerName() const {
  return printer_.printerName();
}

QPageLayout QtPrinterSetup::pageLayout() const {
  return printer_.pageLayout();
}

bool QtPrinterSetup::setPageLayout(const QPageLayout& layout) {
  return printer_.setPageLayout(layout);
}

bool QtPrinterSetup::runDialog() {
  QPrintDialog dialog(&printer_);
  dialog.setOption(QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lumora
