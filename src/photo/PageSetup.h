#pragma once

#include "core/UserDefaults.h"
#include "settings/PrintFormat.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace lumora {

// The page set-up the operator chose once in the print dialog for one printer
// and paper format, kept so that later silent prints on that printer reuse it.
// Stored as our own small JSON record; the booth reads back its paper size
// (in points, as oriented on the page) and applies the whole layout to a job.
struct PageSetup {
  QString printerName;
  QSizeF paperSize;  // points, width first as the page lies
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF margins;  // points

  bool operator==(const PageSetup&) const = default;

  // The layout a print job gets: this paper, orientation and margins.
  QPageLayout pageLayout() const;
  static PageSetup fromLayout(const QString& printerName, const QPageLayout& layout);

  QByteArray encoded() const;
  // None for anything that is not such a record.
  static std::optional<PageSetup> decoded(const QByteArray& data);

  // "customPrintInfo_<printer>_customFormat_<id>" with a custom format,
  // else "customPrintInfo_<printer>_<format raw value>"; the printer name as given.
  static QString key(const QString& printerName, PrintFormat format, const std::optional<QString>& customFormatID);
  static std::optional<PageSetup> load(const UserDefaults& defaults, const QString& printerName, PrintFormat format,
                                       const std::optional<QString>& customFormatID);
  // Under the key of `printerName`, the printer the operator set up (the
  // record keeps the one finally chosen in the dialog).
  void store(UserDefaults& defaults, const QString& printerName, PrintFormat format,
             const std::optional<QString>& customFormatID) const;

  // The paper in whole millimetres, width first: "156×105mm".
  QString paperSizeDescription() const;
};

}  // namespace lumora
