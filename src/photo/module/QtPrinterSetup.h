#pragma once

#include "photo/PrintBackend.h"

#include <QPrinter>

namespace lumora {

// A printer being set up, held as Qt Print Support's printer so that the
// print dialog can work on it.
class QtPrinterSetup final : public PrinterSetup {
 public:
  QtPrinterSetup(const QString& printerName, const QPageLayout& layout);

  QString printerName() const override;
  QPageLayout pageLayout() const override;
  bool setPageLayout(const QPageLayout& layout) override;
  bool runDialog() override;

 private:
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace lumora
