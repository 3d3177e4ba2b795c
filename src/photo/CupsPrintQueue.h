#pragma once

#include "photo/PageSetup.h"
#include "photo/PrintBackend.h"

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumora {

// Silent printing to a named CUPS queue through the print module: the page is
// drawn into a PDF, then handed to the server, which answers with a job
// number or a refusal. No dialog ever shows. Without the module there is no
// printer: queries find none and jobs are refused with the module's error.
// Safe on any one thread at a time.
class CupsPrintQueue {
 public:
  // Every queue the print system knows now.
  static QStringList printerNames();
  // Whether the print system knows a queue of that name.
  static bool hasPrinter(const QString& name);
  // The papers a queue offers; none for an unknown queue.
  static QList<QPageSize> paperSizes(const QString& printer);
  // A stopped queue, or one that is paused, offline, still looking for its
  // device, out of paper or jammed, holds every job it takes: such a queue
  // cannot print. Neither can a network printer whose address does not
  // answer, nor an unknown queue.
  static QueueState state(const QString& name);

  static PrintSubmission submit(const QString& printerName, const QImage& page, const PageSetup& setup, PageFit fit,
                                int copies, const QString& title);

  // `setup`'s printer prepared with its page, for the operator to choose on;
  // none without the print module.
  static std::unique_ptr<PrinterSetup> setUp(const PageSetup& setup);
};

}  // namespace lumora
