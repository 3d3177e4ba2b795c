#pragma once

#include "cloud/MediaSharing.h"
#include "core/Scheduler.h"
#include "photo/PrintOutcomeView.h"
#include "settings/PrintFormat.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <functional>

namespace lumora {

class AppSettings;
class CloudSyncManager;
class PrintTracker;

// What the media detail screen decides for one listed file: which viewer and
// actions it offers, its QR code panel, its 20 s idle countdown, and the
// reprint popup with its quotas counted in sheets and shown in copies.
class MediaDetailModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString url READ url NOTIFY mediaChanged)
  Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY mediaChanged)
  Q_PROPERTY(bool isGif READ isGif NOTIFY mediaChanged)
  Q_PROPERTY(bool isVideo READ isVideo NOTIFY mediaChanged)
  Q_PROPERTY(bool showsPrint READ showsPrint NOTIFY stateChanged)
  Q_PROPERTY(bool printAllowed READ printAllowed NOTIFY stateChanged)
  Q_PROPERTY(QString printTitle READ printTitle NOTIFY stateChanged)
  Q_PROPERTY(bool showsAirDrop READ showsAirDrop NOTIFY stateChanged)
  Q_PROPERTY(bool showsQRCode READ showsQRCode NOTIFY stateChanged)
  Q_PROPERTY(bool showQRCode READ showQRCode NOTIFY stateChanged)
  Q_PROPERTY(QString qrPanel READ qrPanel NOTIFY stateChanged)
  Q_PROPERTY(QImage qrImage READ qrImage NOTIFY stateChanged)
  Q_PROPERTY(int idleTimeRemaining READ idleTimeRemaining NOTIFY stateChanged)
  Q_PROPERTY(bool showTimeoutWarning READ showTimeoutWarning NOTIFY stateChanged)
  Q_PROPERTY(bool showPrintPopup READ showPrintPopup NOTIFY stateChanged)
  Q_PROPERTY(bool showPrintConfirmation READ showPrintConfirmation NOTIFY stateChanged)
  Q_PROPERTY(int printCopiesWanted READ printCopiesWanted NOTIFY stateChanged)
  Q_PROPERTY(int lastPrintCopiesConfirmed READ lastPrintCopiesConfirmed NOTIFY stateChanged)
  Q_PROPERTY(QVariantMap printOutcome READ printOutcome NOTIFY stateChanged)
  Q_PROPERTY(bool canDecrease READ canDecrease NOTIFY stateChanged)
  Q_PROPERTY(bool canIncrease READ canIncrease NOTIFY stateChanged)
  Q_PROPERTY(bool printButtonEnabled READ printButtonEnabled NOTIFY stateChanged)
  Q_PROPERTY(QString noticeText READ noticeText NOTIFY stateChanged)
  Q_PROPERTY(QString noticeTone READ noticeTone NOTIFY stateChanged)

 public:
  static constexpr int timeoutDuration = 20;
  static constexpr int warningAt = 10;
  static constexpr qint64 noLimit = 1'000'000;

  // Prints `sheets` of a stored page (`twinPath`, when there is one) or of
  // `picture` on a freshly prepared page, and answers with what the print
  // engine made of it.
  using ReprintDone = std::function<void(const PrintResult&)>;
  struct Reprint {
    std::function<void(const QString& twinPath, PrintFormat, int sheets, ReprintDone)> file;
    std::function<void(const QImage& picture, PrintFormat, int sheets, ReprintDone)> image;
  };

  // `hasAccount` tells whether the session belongs to an account (a guest's files are not shared).
  MediaDetailModel(
      AppSettings& settings, CloudSyncManager& cloud, PrintTracker& tracker, Scheduler& scheduler, Reprint reprint,
      bool airDropAvailable, std::function<bool()> hasAccount = [] { return true; }, QObject* parent = nullptr);
  ~MediaDetailModel() override;

  // The print format whose page shape is closest to a picture of `size`, among
  // the standard formats of the picture's orientation (a square counts as portrait).
  static PrintFormat inferFormat(QSizeF size);
  // The print-ready page written with a gallery design: "<event>/3_Impressions_Pretes/
  // PrintReady_<name without every "Digital_">.jpg".
  static QString twinPath(const QString& mediaPath);

  QString url() const { return url_; }
  QUrl fileUrl() const { return QUrl::fromLocalFile(url_); }
  bool isGif() const { return isGif_; }
  bool isVideo() const { return isVideo_ && !isGif_; }
  bool isPhoto() const { return !isGif_ && !isVideo_; }
  bool showsPrint() const;
  bool printAllowed() const;
  QString printTitle() const;
  bool showsAirDrop() const;
  bool showsQRCode() const;
  bool showQRCode() const { return showQRCode_; }
  // "link", "uploading" or "offline".
  QString qrPanel() const;
  QImage qrImage() const;
  int idleTimeRemaining() const { return idleTimeRemaining_; }
  bool showTimeoutWarning() const { return showTimeoutWarning_; }
  bool showPrintPopup() const { return showPrintPopup_; }
  bool showPrintConfirmation() const { return showPrintConfirmation_; }
  int printCopiesWanted() const { return int(printCopiesWanted_); }
  int lastPrintCopiesConfirmed() const { return int(lastPrintCopiesConfirmed_); }
  // The engine's answer to the last reprint, as the confirmation shows it (PrintOutcomeView).
  QVariantMap printOutcome() const { return lastPrintView_.toMap(); }
  bool canDecrease() const;
  bool canIncrease() const;
  bool printButtonEnabled() const;
  QString noticeText() const;
  // "error", "warning" or "plain".
  QString noticeTone() const;

  // The screen came up on `path`: a fresh screen with its countdown running.
  Q_INVOKABLE void show(const QString& path);
  Q_INVOKABLE void hidden();
  Q_INVOKABLE void resetIdleTimer();
  // "Retour Galerie".
  Q_INVOKABLE void closeDetail();
  Q_INVOKABLE void tapPrint();
  Q_INVOKABLE void openQRCode();
  Q_INVOKABLE void closeQRCode();
  Q_INVOKABLE void adjustPrintCopies(bool increase);
  Q_INVOKABLE void confirmPrint();
  Q_INVOKABLE void closePrintPopup();

 signals:
  void mediaChanged();
  void stateChanged();
  // The screen hands the guest back to the grid.
  void closed();

 private:
  struct Quotas {
    qint64 step = 1;
    qint64 fileLimit = 0;
    qint64 printedFromFile = 0;
    qint64 maximumCopies = 0;
  };
  Quotas quotas() const;
  void openPrintPopup();
  void tick();
  void stopIdleTimer();
  void printAnswered(qint64 generation, const QString& path, qint64 copies, const PrintResult& result);

  AppSettings& settings_;
  CloudSyncManager& cloud_;
  MediaSharing sharing_;
  PrintTracker& tracker_;
  Scheduler& scheduler_;
  Reprint reprint_;
  bool airDropAvailable_;
  QString url_;
  bool isGif_ = false;
  bool isVideo_ = false;
  bool showQRCode_ = false;
  Scheduler::TaskId idleTimer_ = 0;
  int idleTimeRemaining_ = timeoutDuration;
  bool showTimeoutWarning_ = false;
  bool showPrintPopup_ = false;
  bool showPrintConfirmation_ = false;
  qint64 printCopiesWanted_ = 1;
  qint64 lastPrintCopiesConfirmed_ = 0;
  PrintOutcomeView lastPrintView_;
  // Files with a reprint the engine has not answered yet: one job at a time each.
  QSet<QString> printsInFlight_;
  PrintFormat currentPrintFormat_ = PrintFormat::portrait10x15;
  // Each opening of the popup: a late answer or auto-close of an earlier one is ignored.
  qint64 popupGeneration_ = 0;
};

}  // namespace lumora
