#pragma once

#include "core/UserDefaults.h"
#include "photo/PrintManager.h"
#include "photo/PrintTracker.h"
#include "settings/AppSettings.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPageSize>
#include <QSet>
#include <QVariantList>

#include <functional>
#include <optional>

namespace lumora {

// What the printer page asks of the system: its print queues and the papers
// each offers.
struct PrinterSystem {
  std::function<QStringList()> printerNames;
  std::function<QList<QPageSize>(const QString& printer)> paperSizes;

  static PrinterSystem cups();
};

// The "Imprimantes" page: brand, print counter and limits, a printer per
// paper format in use with its captured page set-up, scale and margins per
// format, the device-wide offsets with a preview of the print-ready page,
// calibration test prints and custom paper formats. Every control writes at
// once: event keys through the settings store, offsets into user defaults.
class AdminPrinterSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList printers READ printers NOTIFY printersChanged)
  Q_PROPERTY(QString brand READ brand NOTIFY changed)
  Q_PROPERTY(int printCount READ printCount NOTIFY changed)
  Q_PROPERTY(int printLimit READ printLimit NOTIFY changed)
  Q_PROPERTY(int maxPrintsPerSession READ maxPrintsPerSession NOTIFY changed)
  Q_PROPERTY(QVariantList printerRows READ printerRows NOTIFY changed)
  Q_PROPERTY(QVariantList customRows READ customRows NOTIFY changed)
  Q_PROPERTY(QVariantList adjustmentBlocks READ adjustmentBlocks NOTIFY changed)
  Q_PROPERTY(double cutOffset READ cutOffset NOTIFY changed)
  Q_PROPERTY(double offsetX READ offsetX NOTIFY changed)
  Q_PROPERTY(double offsetY READ offsetY NOTIFY changed)
  Q_PROPERTY(int previewFormat READ previewFormat NOTIFY changed)
  Q_PROPERTY(QString previewSource READ previewSource NOTIFY changed)
  Q_PROPERTY(bool canTest10x15 READ canTest10x15 NOTIFY changed)
  Q_PROPERTY(bool canTest5x15 READ canTest5x15 NOTIFY changed)
  Q_PROPERTY(QString testFeedback READ testFeedback NOTIFY changed)
  Q_PROPERTY(bool showNewFormatSheet READ showNewFormatSheet NOTIFY changed)
  Q_PROPERTY(QString newFormatName READ newFormatName NOTIFY changed)
  Q_PROPERTY(QString newFormatWidth READ newFormatWidth NOTIFY changed)
  Q_PROPERTY(QString newFormatHeight READ newFormatHeight NOTIFY changed)
  Q_PROPERTY(QString newFormatProblem READ newFormatProblem NOTIFY changed)
  Q_PROPERTY(bool pageSetupShown READ pageSetupShown NOTIFY changed)
  Q_PROPERTY(QString pageSetupPrinter READ pageSetupPrinter NOTIFY changed)
  Q_PROPERTY(QVariantList paperOptions READ paperOptions NOTIFY pageSetupChanged)
  Q_PROPERTY(bool pageSetupLandscape READ pageSetupLandscape NOTIFY pageSetupChanged)
  Q_PROPERTY(QString pageSetupMessage READ pageSetupMessage NOTIFY changed)

 public:
  AdminPrinterSettingsModel(AppSettings& settings, UserDefaults& defaults, PrintManager& printing,
                            PrintTracker& tracker, PrinterSystem system = PrinterSystem::cups(),
                            QObject* parent = nullptr);

  QVariantList printers() const;
  QString brand() const;
  int printCount() const;
  int printLimit() const;
  int maxPrintsPerSession() const;
  // The 10x15 and 5x15 rows, then one per standard format in use: {key, title,
  // printer, showsControls, captures: [{target, title, configured, feedback, busy}]}.
  QVariantList printerRows() const;
  // One per custom format: {key, header, printer, problem, showsControls,
  // captures, scale, scalePercent, margins, marginMessage}.
  QVariantList customRows() const;
  // "Format 10x15", "Format Bandelette 5x15", then the standard formats in use:
  // {key, title, scale, scalePercent, margins, marginMessage}.
  QVariantList adjustmentBlocks() const;
  double cutOffset() const;
  double offsetX() const;
  double offsetY() const;
  int previewFormat() const { return previewFormat_ == PrintFormat::strip5x15 ? 0 : 1; }
  QString previewSource() const { return previewSource_; }
  // The page the preview shows, at print size; null when the settings leave no room.
  const QImage& previewImage() const { return previewImage_; }
  bool canTest10x15() const;
  bool canTest5x15() const;
  QString testFeedback() const { return testFeedback_; }
  bool showNewFormatSheet() const { return showNewFormatSheet_; }
  QString newFormatName() const { return newFormatName_; }
  QString newFormatWidth() const { return newFormatWidth_; }
  QString newFormatHeight() const { return newFormatHeight_; }
  // Empty while "Créer" can be pressed.
  QString newFormatProblem() const;
  bool pageSetupShown() const { return pending_.has_value() && pending_->sheetShown; }
  QString pageSetupPrinter() const { return pending_ ? pending_->printer : QString(); }
  // The queue's papers: {value: index, text, selected}.
  QVariantList paperOptions() const;
  // The test page's own orientation, which the sheet starts with.
  bool pageSetupLandscape() const;
  QString pageSetupMessage() const { return pageSetupMessage_; }

  // The page opens: the printer list is read anew, nothing is busy, no
  // feedback, sheets closed, the new-format fields "", "100" and "150".
  Q_INVOKABLE void open();
  // The page is left: the preview stops following the settings.
  Q_INVOKABLE void close();

  Q_INVOKABLE void setBrand(const QString& raw);
  Q_INVOKABLE void resetCounter();
  Q_INVOKABLE void setPrintLimit(int limit);
  Q_INVOKABLE void setMaxPrintsPerSession(int limit);
  // `rowKey`: "10x15", "5x15", a standard format's label or a custom format's id.
  Q_INVOKABLE void choosePrinter(const QString& rowKey, const QString& printer);

  // Starts the capture of a row's page set-up for `target` (a format's label
  // or a custom format's id): the page-setup sheet opens on the printer chosen now.
  Q_INVOKABLE void configure(const QString& target);
  // The sheet's choice: one of the queue's papers, its orientation and four
  // margins in millimetres (top, bottom, left, right); a test page prints with it.
  Q_INVOKABLE void confirmPageSetup(int paperIndex, bool landscape, const QStringList& margins);
  Q_INVOKABLE void cancelPageSetup();

  // `blockKey` as `rowKey` above.
  Q_INVOKABLE void setScale(const QString& blockKey, double scale);
  Q_INVOKABLE void setMargin(const QString& blockKey, int index, const QString& text);
  Q_INVOKABLE void setCutOffset(double mm);
  Q_INVOKABLE void setOffsetX(double mm);
  Q_INVOKABLE void setOffsetY(double mm);
  // 0: the 5x15 strip, 1: the 10x15 page.
  Q_INVOKABLE void setPreviewFormat(int choice);

  // Prints one calibration page through the print path: 0 for 10x15, 1 for 5x15.
  Q_INVOKABLE void testPrint(int choice);

  Q_INVOKABLE void openNewFormatSheet();
  Q_INVOKABLE void setNewFormatName(const QString& text);
  Q_INVOKABLE void setNewFormatWidth(const QString& text);
  Q_INVOKABLE void setNewFormatHeight(const QString& text);
  Q_INVOKABLE void cancelNewFormat();
  Q_INVOKABLE void createCustomFormat();
  Q_INVOKABLE void deleteCustomFormat(const QString& id);

 signals:
  void changed();
  // Only when the page opens: the pickers keep their list while it stays open.
  void printersChanged();
  // When the page-setup sheet opens or closes: its choices stay put while it is shown.
  void pageSetupChanged();

 private:
  struct Target {
    PrintFormat format = PrintFormat::portrait10x15;
    std::optional<QString> customFormatID;
    QString printer;
  };
  struct PendingCapture {
    QString target;
    PrintFormat format;
    std::optional<QString> customFormatID;
    QString printer;
    QImage testImage;
    QList<QPageSize> papers;
    bool sheetShown = false;
  };

  const EventConfig& config() const { return settings_.activeEvent().config; }
  void updateConfig(const std::function<void(EventConfig&)>& change);
  std::optional<Target> targetFor(const QString& target) const;
  std::optional<std::pair<PrintFormat, std::optional<QString>>> routeFor(const QString& key) const;
  const CustomPaperFormat* customFormat(const QString& id) const;
  QVariantMap captureEntry(const QString& target, const QString& title, const QString& printer, PrintFormat format,
                           const std::optional<QString>& customFormatID) const;
  QVariantMap adjustmentEntry(const QString& key, const QString& title, PrintFormat format,
                              const std::optional<QString>& customFormatID) const;
  void runCapture(const PrintManager::PrintDialogStep& step);
  void finishCapture(const QString& target, bool ok);
  void updatePreview();

  AppSettings& settings_;
  UserDefaults& defaults_;
  PrintManager& printing_;
  PrintTracker& tracker_;
  PrinterSystem system_;

  bool isOpen_ = false;
  QStringList availablePrinters_;
  QSet<QString> busy_;
  QHash<QString, QString> feedback_;
  QHash<QString, QString> marginMessages_;
  std::optional<PendingCapture> pending_;
  QString pageSetupMessage_;
  PrintFormat previewFormat_ = PrintFormat::strip5x15;
  QImage previewImage_;
  QString previewSource_;
  QString testFeedback_;
  bool showNewFormatSheet_ = false;
  QString newFormatName_;
  QString newFormatWidth_ = QStringLiteral("100");
  QString newFormatHeight_ = QStringLiteral("150");
};

}  // namespace lumora
