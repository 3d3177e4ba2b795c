/*
 * Prints an image through CUPS and tells whether a queue can take a job. submitJob() paints the
 * image into a PDF in a temporary folder, chooses the paper option and hands the file to the
 * server. queueState() reads the queue's options, probes a network printer's address when those
 * show no trouble, and gathers a message when the queue is not ready. The backend class forwards
 * to these functions and to Qt's printer list, and the exported function at the end hands out its
 * one instance.
 */
#include "photo/PrintBackend.h"
#include "photo/module/QtPrinterSetup.h"

#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

namespace lumora {

namespace {

// The printer's own name for this paper when it offers one of that size (a
// point either way), else a custom size in points, width first as it lies.
QByteArray paperOption(const QString& printerName, const QPageLayout& layout) {
  // The full rectangle follows the orientation: a 4 x 6 inch page lying landscape is 432 x 288
  // points. The transposed comparison still finds a printer's 288 x 432 paper; without a match the
  // option reads Custom.432.00x288.00.
  const QSizeF wanted = layout.fullRect(QPageLayout::Point).size();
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

// Reasons for which the server holds jobs rather than printing them.
bool holdsJobs(const QString& reason) {
  static const QStringList exact{QStringLiteral("paused"), QStringLiteral("offline-report"),
                                 QStringLiteral("connecting-to-device")};
  // IPP may append a severity to a reason, so the prefix covers both media-empty-warning and
  // media-empty-error.
  static const QStringList prefixes{QStringLiteral("media-empty"), QStringLiteral("media-jam")};
  return exact.contains(reason) || std::any_of(prefixes.cbegin(), prefixes.cend(),
                                               [&](const QString& prefix) { return reason.startsWith(prefix); });
}

// Why a network printer's device address does not answer, if it does not.
// CUPS's socket back end says so only in its state message while it retries
// an address that refuses it, so an unplugged network printer would look
// like a busy one. Local devices (USB) report their absence themselves.
std::optional<QString> unreachableDevice(const QString& deviceUri) {
  // The table also decides which addresses are probed: a scheme absent from it, such as usb,
  // returns without a verdict.
  static const QHash<QString, int> defaultPorts{{QStringLiteral("socket"), 9100}, {QStringLiteral("ipp"), 631},
                                                {QStringLiteral("ipps"), 631},    {QStringLiteral("http"), 80},
                                                {QStringLiteral("https"), 443},   {QStringLiteral("lpd"), 515}};
  char scheme[32], user[256], host[256], resource[1024];
  int port = 0;
  if (httpSeparateURI(HTTP_URI_CODING_ALL, deviceUri.toUtf8().constData(), scheme, sizeof(scheme), user, sizeof(user),
                      host, sizeof(host), &port, resource, sizeof(resource)) < HTTP_URI_STATUS_OK)
    return std::nullopt;
  const auto known = defaultPorts.constFind(QString::fromUtf8(scheme));
  if (known == defaultPorts.cend()) return std::nullopt;
  if (port <= 0) port = *known;

  http_addrlist_t* addresses = httpAddrGetList(host, AF_UNSPEC, QByteArray::number(port).constData());
  if (!addresses) return QStringLiteral("adresse inconnue");
  int socket = -1;
  // This blocks for up to two seconds when nothing answers, and queueState() waits with it. Only a
  // connection is opened; no print data is sent.
  http_addrlist_t* reached = httpAddrConnect2(addresses, &socket, 2000, nullptr);
  // errno has to be read before the close and free calls below, which may overwrite it.
  const QString error = QString::fromLocal8Bit(std::strerror(errno));
  if (reached) httpAddrClose(nullptr, socket);
  httpAddrFreeList(addresses);
  if (reached) return std::nullopt;
  return error;
}

// The queue's own words on its state, through an IPP Get-Printer-Attributes.
QString stateMessage(const QString& name) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                   name.toUtf8().constData());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
  // cupsDoRequest() frees the request, so only the response is deleted here. A failed request
  // gives a null response, which the ipp calls below accept, and the message stays empty.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  QString message;
  if (ipp_attribute_t* attribute = ippFindAttribute(response, "printer-state-message", IPP_TAG_ZERO))
    message = QString::fromUtf8(ippGetString(attribute, 0, nullptr)).trimmed();
  ippDelete(response);
  return message;
}

// Stretch takes the whole area and ignores the image's proportions. Otherwise the image is scaled
// to fit and centred: 600 x 300 in a 1000 x 1000 area at the origin becomes 1000 x 500, with its
// top at 250.
QRectF placement(const QImage& page, const QRectF& area, PageFit fit) {
  if (fit == PageFit::stretch || page.isNull()) return area;
  QSizeF size = page.size();
  size.scale(area.size(), Qt::KeepAspectRatio);
  return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

bool writePdf(const QString& path, const QImage& page, const QPageLayout& layout, PageFit fit) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setFullPage(true);
  if (!printer.setPageLayout(layout)) return false;
  const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
  // Stretch covers the whole sheet, margins included; another fit stays within the layout's
  // margins.
  const QRectF inside = fit == PageFit::stretch ? paper : printer.pageLayout().paintRectPixels(printer.resolution());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(placement(page, inside, fit), page);
  // The PDF is complete only once the painter has ended, so a failure here also stops the job from
  // being submitted.
  return painter.end();
}

QueueState queueState(const QString& name) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
  if (!dest) return {false, QString::fromUtf8(cupsLastErrorString())};
  const auto option = [dest](const char* key) {
    return QString::fromUtf8(cupsGetOption(key, dest->num_options, dest->options));
  };
  const bool stopped = option("printer-state").toInt() == IPP_PSTATE_STOPPED;
  const QStringList reasons = option("printer-state-reasons").split(u',', Qt::SkipEmptyParts);
  const QString deviceUri = option("device-uri");
  // The values above are QString copies, so they outlive the destination freed here.
  cupsFreeDests(1, dest);
  QStringList holding;
  for (const QString& reason : reasons)
    if (holdsJobs(reason.trimmed())) holding.append(reason.trimmed());
  std::optional<QString> unreachable;
  // The probe can be slow, so it runs only when the queue itself reports no trouble. The queue is
  // ready only if the probe finds none either.
  if (!stopped && holding.isEmpty()) {
    unreachable = unreachableDevice(deviceUri);
    if (!unreachable) return {true, {}};
  }

  QString message = stateMessage(name);
  // The queue's own message comes first, then the connection error, then the holding reasons. With
  // no message, "toner-low,media-empty-error" gives "media-empty-error", as toner-low does not
  // hold jobs.
  if (message.isEmpty() && unreachable) message = *unreachable;
  if (message.isEmpty()) message = holding.isEmpty() ? QStringLiteral("stopped") : holding.join(u',');
  return {false, message};
}

PrintSubmission submitJob(const PrintJob& job) {
  // The folder and its PDF are deleted when this function returns; by then cupsPrintFile2() has
  // passed the file's contents to the server.
  QTemporaryDir scratch;
  const QString pdf = scratch.filePath(QStringLiteral("page.pdf"));
  if (!scratch.isValid() || !writePdf(pdf, job.page, job.layout, job.fit))
    return {0, QStringLiteral("la page n'a pas pu être préparée")};

  const QByteArray paper = paperOption(job.printerName, job.layout);
  const QByteArray copiesText = QByteArray::number(job.copies);
  cups_option_t* options = nullptr;
  int count = 0;
  // cupsAddOption() may move the array and returns its new length, so both the count and the
  // pointer carry over from call to call.
  count = cupsAddOption("PageSize", paper.constData(), count, &options);
  count = cupsAddOption("copies", copiesText.constData(), count, &options);
  const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, job.printerName.toUtf8().constData(), pdf.toUtf8().constData(),
                                job.title.toUtf8().constData(), count, options);
  cupsFreeOptions(count, options);
  // CUPS job numbers start at 1; zero means the submission failed, and the last CUPS error says
  // why.
  if (id > 0) return {id, {}};
  return {0, QString::fromUtf8(cupsLastErrorString())};
}

// The print system as CUPS and Qt Print Support see it.
class CupsPrintBackend final : public PrintBackend {
 public:
  QStringList printerNames() override { return QPrinterInfo::availablePrinterNames(); }
  bool hasPrinter(const QString& name) override { return !QPrinterInfo::printerInfo(name).isNull(); }
  QList<QPageSize> paperSizes(const QString& printer) override {
    return QPrinterInfo::printerInfo(printer).supportedPageSizes();
  }
  QueueState state(const QString& name) override { return queueState(name); }
  PrintSubmission submit(const PrintJob& job) override { return submitJob(job); }
  std::unique_ptr<PrinterSetup> setUp(const QString& printerName, const QPageLayout& layout) override {
    return std::make_unique<QtPrinterSetup>(printerName, layout);
  }
};

}  // namespace

}  // namespace lumora

// Called through the loader's one entry type, so it returns its interface as void*.
extern "C" Q_DECL_EXPORT void* lumoraPrintBackend(int interfaceVersion) {
  // The instance is static and stays owned by this module, so a caller must not delete it. It is
  // converted to PrintBackend* before becoming void*, because the pointer may only be cast back to
  // that same type. A different interface version gets null.
  static lumora::CupsPrintBackend backend;
  lumora::PrintBackend* const interface = &backend;
  return interfaceVersion == lumora::PrintBackend::interfaceVersion ? interface : nullptr;
}
