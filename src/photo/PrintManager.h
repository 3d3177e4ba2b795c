#pragma once

#include "cloud/backend/BackendClient.h"
#include "core/SerialQueue.h"
#include "core/UserDefaults.h"
#include "core/ValueSources.h"
#include "photo/EventFolders.h"
#include "photo/PageSetup.h"
#include "photo/PrintSetupDialog.h"
#include "settings/AppSettings.h"
#include "settings/PrintDesign.h"

#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace lumora {

// What a job reads of the booth's settings, copied on the main thread when it
// starts: work on other threads never reads the live settings store.
struct PrintJobSettings {
  QString eventID;
  QString eventFolderName;
  EventConfig config;
  double offsetXmm = 0;    // "globalPrinterOffsetX"
  double offsetYmm = 0;    // "globalPrinterOffsetY"
  double cutOffsetMm = 0;  // "printerCutOffset"
  // The archived page set-up of the printer chosen for the job's format, if any.
  std::optional<PageSetup> pageSetup;
};

// What became of a request to print.
enum class PrintOutcome {
  sent,             // the print queue accepted the sheets; they are counted
  limitReached,     // the event's print limit is used up
  noCopies,         // fewer than one copy was asked for
  noPrinter,        // no printer chosen for the format, or the system does not know it
  noArchivedSetup,  // a printer other than DNP with no page set-up captured
  refusedByQueue,   // the print server refused the job
  unreadableFile,   // a reprint whose file does not load
  printerStopped,   // the queue is stopped or cannot reach its printer: nothing was submitted
  noRoom,           // margins, scale or offsets leave nothing of the picture on the page
};

// A request's outcome with what reached the printer.
struct PrintResult {
  PrintOutcome outcome = PrintOutcome::noCopies;
  int sheets = 0;   // sheets the queue accepted: fewer than asked when the event's limit cut the job
  QString message;  // the print server's own words when it stopped or refused the job

  bool sent() const { return outcome == PrintOutcome::sent; }
};

// Where the processing of a finished session stopped, if it did.
enum class ProcessingFailure { none, rendering, folders, printReadyPage };

struct ProcessedDesign {
  ProcessingFailure failure = ProcessingFailure::none;
  QString designID;
  std::optional<QImage> design;        // the rendered design, when rendering worked
  std::optional<QString> digitalPath;  // the saved "Digital_" file, when it could be written
  std::optional<PrintResult> print;    // the automatic print, when the event asks for one
};

// The print pipeline of the whole booth: renders templates with the guest's
// shots at print resolution, saves originals, designs and print-ready pages in
// the event's folders, and prints silently over CUPS within the event's limit,
// counting every sheet the print queue accepts.
class PrintManager : public QObject {
  Q_OBJECT

 public:
  using BackendAccess = std::function<BackendClient&()>;

  // `picturesFolder` is the user's Pictures folder (empty: no files are
  // written); `siteBase` the operator's cloud site, whose "/p/<account>/<id>" pages the
  // designs' QR codes open.
  PrintManager(AppSettings& settings, UserDefaults& defaults, BackendAccess backend, QString picturesFolder,
               QUrl siteBase, ValueSources sources = ValueSources::system(), QObject* parent = nullptr);
  ~PrintManager() override;

  static PrintManager& shared();

  // --- Rendering: pure functions of their arguments, safe on any thread.

  // The canvas a design is drawn on: its nominal size, or the paper of the
  // archived page set-up of its printer (never for DNP's 10x15 and 5x15).
  static QSizeF effectiveCanvasSize(const PrintDesign& design, const PrintJobSettings* settings);
  // The design at print resolution (300 or 600 dpi, carried in the image);
  // `settings` is none for the template editor's preview. None when no bitmap
  // could be allocated or the canvas passes the image size limit.
  static std::optional<QImage> renderDesign(const PrintDesign& design, const QList<QImage>& photos,
                                            const std::optional<QString>& qrCodeURL, const PrintJobSettings* settings);
  // A quarter turn counter-clockwise: the top edge becomes the left edge.
  static QImage rotateImage90Degrees(const QImage& image);
  // Two copies of a 5x15 strip side by side, split for the DNP cutter at the
  // strip's own resolution (at least 300 dpi).
  static QImage createDoubleStrip(const QImage& strip, double cutOffsetMm);
  // The page the printer gets: margins, scale and offsets in millimetres
  // (11.81 pixels each at 300 dpi, twice that at 600), and the DNP double strip.
  // None when they leave no room for the picture on the page: a blank sheet
  // is never made. A page that cannot be allocated is the picture unchanged.
  static std::optional<QImage> preparePrintReadyImage(const QImage& image, PrintFormat format,
                                                      const PrintJobSettings& settings,
                                                      const std::optional<QString>& customFormatID);

  // --- Files and printing, from the main thread.

  PrintJobSettings jobSettings(PrintFormat format, const std::optional<QString>& customFormatID) const;
  QString publicPageLink(const QString& designID) const;

  // Creates the event's three photo folders when needed; none when there is
  // no Pictures folder, the name could leave the events folder, or a folder
  // cannot be made. Any thread.
  std::optional<EventFolders> getEventFolder(const QString& eventName) const;
  // "Original_<yyyyMMdd_HHmmss>_<6 hex>.jpg" in the originals folder; a shot
  // that cannot be written is lost, the session goes on. Any thread.
  void saveOriginalPhoto(const QImage& image, const QString& eventName);

  // Renders the design with its QR code, saves "Digital_<id>.jpg" and
  // "PrintReady_<id>.jpg", prints when the event prints automatically, and
  // always calls `completion` on the main thread, failures included.
  void processAndPrint(const PrintDesign& design, const QList<QImage>& rawPhotos,
                       std::function<void(const ProcessedDesign&)> completion);

  using PrintCompletion = std::function<void(const PrintResult&)>;
  // Prints a design held in memory on a freshly prepared page.
  void executeSilentPrint(const QImage& design, PrintFormat format, int copies,
                          const std::optional<QString>& customFormatID, PrintCompletion completion);
  // Reprints a saved file: a "PrintReady_" page as it is, a "Digital_" design
  // through its stored page when there is one, anything else on a fresh page.
  void executeSilentPrint(const QString& filePath, PrintFormat format, int copies,
                          const std::optional<QString>& customFormatID, PrintCompletion completion);

  // Sends the event's count and limit to the backend's events table.
  void syncPrintCountToCloud(const QString& eventID, qint64 printCount, qint64 printLimit);

  // --- Archived page set-ups for printers other than DNP.

  std::optional<PageSetup> loadCustomPrintInfo(const QString& printerName, PrintFormat format,
                                               const std::optional<QString>& customFormatID) const;
  std::optional<QString> capturedPaperSizeDescription(const QString& printerName, PrintFormat format,
                                                      const std::optional<QString>& customFormatID) const;

  // Shows the print set-up to the operator with `printer` prepared; true when
  // they chose to print.
  using PrintDialogStep = std::function<bool(PrinterSetup& printer)>;
  // Lets the operator pick paper and orientation for a printer in the print
  // dialog, prints `testImage` for real with that choice and archives it.
  // False when the printer is unknown (or the print module missing), the
  // dialog is cancelled or the test print is refused; an earlier archive then
  // stays.
  void captureCustomPrintInfo(const QString& printerName, PrintFormat format, const QImage& testImage,
                              const std::optional<QString>& customFormatID, const std::function<void(bool)>& completion,
                              const PrintDialogStep& dialog = runPrintSetupDialog);

 private:
  // Spools a prepared page; a page that left no room ends the print here.
  void sendPrepared(const std::optional<QImage>& page, PrintFormat format, int copies,
                    const std::optional<QString>& customFormatID, const PrintCompletion& completion);
  void sendToSpooler(const QImage& page, PrintFormat format, int copies, const std::optional<QString>& customFormatID,
                     PrintCompletion completion);
  void sendToSpoolerFromFile(const QString& path, PrintFormat format, int copies,
                             const std::optional<QString>& customFormatID, PrintCompletion completion);
  void handlePrintJobSucceeded(int sheets);
  // Renders the design and writes its two files, noting in `result` how far
  // it got; false when a step that must succeed failed. `page` is the
  // print-ready page, none (and not written) when it leaves no room.
  bool renderAndSave(const PrintDesign& design, const QList<QImage>& photos, const PrintJobSettings& settings,
                     ProcessedDesign& result, std::optional<QImage>& page) const;
  void finishProcessing(ProcessedDesign result, const std::function<void(const ProcessedDesign&)>& completion);

  AppSettings& settings_;
  UserDefaults& defaults_;
  BackendAccess backend_;
  QString picturesFolder_;
  QUrl siteBase_;

 public:
  // The operator's cloud site, for the other links the booth shows.
  const QUrl& siteBase() const { return siteBase_; }
  ValueSources sources_;
  // Sheets handed to the print queue and not yet answered: they count
  // against the limit so that two jobs cannot both pass it.
  int reservedSheets_ = 0;
  // Last members: they finish their work before the rest goes away.
  SerialQueue processingQueue_{QStringLiteral("com.lumora.designProcessingQueue")};
  SerialQueue printQueue_{QStringLiteral("com.lumora.printQueue")};
};

}  // namespace lumora
