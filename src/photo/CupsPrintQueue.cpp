/*
 * Forwards each printing call to the backend that the shared print module supplies, asking for it
 * anew every time and keeping no state. When there is no backend, the queries return an empty
 * result, while state() and submit() pass on the module's error text.
 */
#include "photo/CupsPrintQueue.h"

#include "photo/PrintModule.h"

namespace lumora {

namespace {

PrintBackend* backend(QString* error = nullptr) {
  return PrintModule::shared().backend(error);
}

}  // namespace

QStringList CupsPrintQueue::printerNames() {
  PrintBackend* print = backend();
  return print ? print->printerNames() : QStringList();
}

bool CupsPrintQueue::hasPrinter(const QString& name) {
  // An empty name is answered without asking for the backend.
  if (name.isEmpty()) return false;
  PrintBackend* print = backend();
  return print && print->hasPrinter(name);
}

QList<QPageSize> CupsPrintQueue::paperSizes(const QString& printer) {
  PrintBackend* print = backend();
  return print ? print->paperSizes(printer) : QList<QPageSize>();
}

QueueState CupsPrintQueue::state(const QString& name) {
  if (name.isEmpty()) return {};
  QString error;
  PrintBackend* print = backend(&error);
  return print ? print->state(name) : QueueState{false, error};
}

PrintSubmission CupsPrintQueue::submit(const QString& printerName, const QImage& page, const PageSetup& setup,
                                       PageFit fit, int copies, const QString& title) {
  QString error;
  PrintBackend* print = backend(&error);
  // Job number 0 goes with the error text when no backend could take the page.
  if (!print) return {0, error};
  return print->submit({printerName, page, setup.pageLayout(), fit, copies, title});
}

std::unique_ptr<PrinterSetup> CupsPrintQueue::setUp(const PageSetup& setup) {
  PrintBackend* print = backend();
  // The caller owns the returned setup and must expect null.
  return print ? print->setUp(setup.printerName, setup.pageLayout()) : nullptr;
}

}  // namespace lumora
