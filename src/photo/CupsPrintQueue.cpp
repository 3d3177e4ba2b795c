#include "photo/CupsPrintQueue.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <cmath>

namespace lumora {

namespace {

// The printer's own name for this paper when it offers one of that size (a
// point either way), else a custom size in points, width first as it lies.
QByteArray paperOption(const QString& printerName, const PageSetup& setup) {
  const QSizeF wanted = setup.paperSize;
  const auto near = [](QSizeF a, QSizeF b) {
    return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
  };
  for (const QPageSize& size : QPrinterInfo::printerInfo(printerName).supportedPageSizes()) {
    const QSizeF points =
        size.definitionUnits() == QPageSize::Point ? size.definitionSize() : size.size(QPageSize::Point);
    if (!size.key().isEmpty() && (near(points, wanted) || near(points.transposed(), wanted)))
      return size.key().toUtf8();
  }
  return QStringLiteral("Custom.%1x%2")
      .arg(QString::number(wanted.width(), 'f', 2), QString::number(wanted.height(), 'f', 2))
      .toUtf8();
}

QRectF placement(const QImage& page, const QRectF& area, PageFit fit) {
  if (fit == PageFit::stretch || page.isNull()) return area;
  QSizeF size = page.size();
  size.scale(area.size(), Qt::KeepAspectRatio);
  return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

bool writePdf(const QString& path, const QImage& page, const PageSetup& setup, PageFit fit) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setFullPage(true);
  if (!printer.setPageLayout(setup.pageLayout())) return false;
  const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
  const QRectF inside = fit == PageFit::stretch ? paper : printer.pageLayout().paintRectPixels(printer.resolution());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(placement(page, inside, fit), page);
  return painter.end();
}

}  // namespace

bool CupsPrintQueue::hasPrinter(const QString& name) {
  return !name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull();
}

PrintSubmission CupsPrintQueue::submit(const QString& printerName, const QImage& page, const PageSetup& setup,
                                       PageFit fit, int copies, const QString& title) {
  QTemporaryDir scratch;
  const QString pdf = scratch.filePath(QStringLiteral("page.pdf"));
  if (!scratch.isValid() || !writePdf(pdf, page, setup, fit))
    return {0, QStringLiteral("la page n'a pas pu être préparée")};

  const QByteArray paper = paperOption(printerName, setup);
  const QByteArray copiesText = QByteArray::number(copies);
  cups_option_t* options = nullptr;
  int count = 0;
  count = cupsAddOption("PageSize", paper.constData(), count, &options);
  count = cupsAddOption("copies", copiesText.constData(), count, &options);
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), pdf.toUtf8().constData(),
                                 title.toUtf8().constData(), count, options);
  cupsFreeOptions(count, options);
  if (job > 0) return {job, {}};
  return {0, QString::fromUtf8(cupsLastErrorString())};
}

}  // namespace lumora
