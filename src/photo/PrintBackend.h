#pragma once

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>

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

// One page for a print queue.
struct PrintJob {
  QString printerName;
  QImage page;
  QPageLayout layout;  // paper, orientation and margins
  PageFit fit = PageFit::keepProportions;
  int copies = 1;
  QString title;
};

// One printer whose page set-up the operator is choosing, always printing on
// the whole sheet; it lives no longer than the choice.
class PrinterSetup {
 public:
  virtual ~PrinterSetup() = default;

  // The printer finally chosen: the print dialog may pick another one.
  virtual QString printerName() const = 0;
  virtual QPageLayout pageLayout() const = 0;
  // False when the printer does not take the layout.
  virtual bool setPageLayout(const QPageLayout& layout) = 0;
  // Qt's print dialog, with its paper, orientation and scaling controls; true
  // when the operator chose to print. Only in a widget application.
  virtual bool runDialog() = 0;
};

// What the print module does: the CUPS queues, drawn into through Qt Print
// Support, and Qt's print dialog. The module is loaded on the first print or
// printer query, so CUPS, Qt Print Support and Qt Widgets stay out of the
// start. The same compiler builds both sides, so Qt values and C++ objects
// cross as they are.
class PrintBackend {
 public:
  // Raised whenever a call's shape changes, so a stale module is refused.
  static constexpr int interfaceVersion = 1;
  // The module's one exported function: `void* lumoraPrintBackend(int interfaceVersion)`,
  // its PrintBackend* as void*, null for a version it was not built for.
  static constexpr const char* entryPoint = "lumoraPrintBackend";

  virtual ~PrintBackend() = default;

  // Every queue the print system knows now.
  virtual QStringList printerNames() = 0;
  virtual bool hasPrinter(const QString& name) = 0;
  // The papers a queue offers; none for an unknown queue.
  virtual QList<QPageSize> paperSizes(const QString& printer) = 0;
  virtual QueueState state(const QString& name) = 0;
  virtual PrintSubmission submit(const PrintJob& job) = 0;
  // The named printer prepared with `layout`.
  virtual std::unique_ptr<PrinterSetup> setUp(const QString& printerName, const QPageLayout& layout) = 0;
};

}  // namespace lumora
