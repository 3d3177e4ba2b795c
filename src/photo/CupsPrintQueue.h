#pragma once

#include "photo/PageSetup.h"

#include <QImage>
#include <QString>

namespace lumora {

// How a page image lies on the paper.
enum class PageFit {
  stretch,          // fills the paper on both axes, proportions not kept
  keepProportions,  // as large as fits inside the margins, centred
};

// What the print server said of a job.
struct PrintSubmission {
  int jobID = 0;  // the server's job number; 0 when the job was refused
  QString error;  // the server's reason when refused

  bool accepted() const { return jobID > 0; }
};

// Whether a queue can print now, as the print server sees it.
struct QueueState {
  bool canPrint = false;
  QString message;  // the server's "printer-state-message", or the reasons that stop it
};

// Silent printing to a named CUPS queue: the page is drawn into a PDF with Qt
// Print Support, then handed to the server, which answers with a job number or
// a refusal. No dialog ever shows. Safe on any one thread at a time.
class CupsPrintQueue {
 public:
  // Whether the print system knows a queue of that name.
  static bool hasPrinter(const QString& name);
  // A stopped queue, or one that is paused, offline, still looking for its
  // device, out of paper or jammed, holds every job it takes: such a queue
  // cannot print. Neither can a network printer whose address does not
  // answer, nor an unknown queue.
  static QueueState state(const QString& name);

  static PrintSubmission submit(const QString& printerName, const QImage& page, const PageSetup& setup, PageFit fit,
                                int copies, const QString& title);
};

}  // namespace lumora
