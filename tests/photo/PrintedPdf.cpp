/*
 * Gives the print tests their view of the outside world: the test queues named in the environment,
 * the PDF files a queue writes, and images to compare. CUPS, PDF and barcode questions go to
 * command line programs through run(), whose text output is then parsed. A print test typically
 * lists the PDFs first, prints, waits for a new file and then measures or rasterizes it.
 */
#include "photo/PrintedPdf.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace lumora::test {

namespace {

struct Run {
  // Stays -1 when the program did not finish, so a comparison with 0 counts that as a failure.
  int exitCode = -1;
  QString output;
};

Run run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // Also false when the program cannot be started, not just after 60 seconds. The caller then gets
  // the default Run with empty output.
  if (!process.waitForFinished(60000)) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

}  // namespace

QString testPrinter() {
  return qEnvironmentVariable("LUMORA_TEST_PRINTER");
}

QString unreachablePrinter() {
  return qEnvironmentVariable("LUMORA_TEST_UNREACHABLE_PRINTER");
}

bool queueCommand(const QString& program, const QStringList& arguments) {
  return run(program, arguments).exitCode == 0;
}

int queuedJobs(const QString& queue) {
  // lpstat prints one line per job. Skipping empty parts keeps the final newline from counting as
  // a job, and no output gives 0.
  return int(
      run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}).output.split(u'\n', Qt::SkipEmptyParts).size());
}

QStringList printedPdfs() {
  const QDir out(qEnvironmentVariable("LUMORA_TEST_PDF_DIR"));
  QStringList found;
  for (const QFileInfo& file : out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
    found.append(file.absoluteFilePath());
  return found;
}

// The queue converts in the background; the page is complete once the PDF
// reader accepts it.
std::optional<QString> waitForNewPdf(const QStringList& before) {
  const QDeadlineTimer deadline(60000);
  while (!deadline.hasExpired()) {
    // The directory is listed anew on each pass, so a file pdfinfo refused while it was half
    // written is tried again 100 ms later.
    for (const QString& pdf : printedPdfs())
      if (!before.contains(pdf) && run(QStringLiteral("pdfinfo"), {pdf}).exitCode == 0) return pdf;
    QThread::msleep(100);
  }
  return std::nullopt;
}

PdfFacts pdfFacts(const QString& pdf) {
  const QString info = run(QStringLiteral("pdfinfo"), {pdf}).output;
  PdfFacts facts;
  // Without a match the captures are empty and convert to 0, so an unreadable PDF yields 0 pages
  // and a 0 x 0 size.
  facts.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
  const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
  facts.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  return facts;
}

QImage rasterizedPage(const QString& pdf, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath(QStringLiteral("page"));
  // With -singlefile the program adds no page number to the name, so the result is exactly the
  // prefix plus ".png". It must be loaded before the temporary directory goes away.
  run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
  return QImage(prefix + QStringLiteral(".png"));
}

QImage singlePage(const QString& pdf, QSizeF points) {
  const PdfFacts facts = pdfFacts(pdf);
  // Expectations rather than assertions: a function that returns a value cannot use ASSERT, so the
  // page is drawn even after a mismatch.
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.pageSize.width(), points.width(), 0.05);
  EXPECT_NEAR(facts.pageSize.height(), points.height(), 0.05);
  return rasterizedPage(pdf, 30);
}

QByteArray jpegHeaderClaiming(QSize claimed) {
  QImage tiny(8, 8, QImage::Format_Grayscale8);
  tiny.fill(128);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(QImageWriter(&buffer, "jpeg").write(tiny));
  // The baseline frame header: marker, length, precision, then height and width.
  const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  EXPECT_GT(frame, 0);
  // Without the marker, indexOf() gives -1 and the offsets below would hit unrelated bytes.
  if (frame <= 0) return bytes;
  // Two marker bytes, two of length and one of precision put the height at offset 5, high byte
  // first. A height of 40000 (0x9C40) is written as 9C 40.
  bytes[frame + 5] = char(claimed.height() >> 8);
  bytes[frame + 6] = char(claimed.height() & 0xFF);
  bytes[frame + 7] = char(claimed.width() >> 8);
  bytes[frame + 8] = char(claimed.width() & 0xFF);
  return bytes;
}

QImage quadrants(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  const int w = size.width() / 2;
  const int h = size.height() / 2;
  painter.fillRect(0, 0, w, h, Qt::red);
  // The right and lower parts take the remainder of an odd size: a width of 5 is split into 2 and
  // 3.
  painter.fillRect(w, 0, size.width() - w, h, Qt::green);
  painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::blue);
  painter.fillRect(0, h, w, size.height() - h, Qt::yellow);
  return image;
}

QColor colourAt(const QImage& page, double x, double y) {
  // Scaling by the size minus one keeps 1.0 on the last pixel instead of one past it.
  return page.pixelColor(static_cast<int>(x * (page.width() - 1)), static_cast<int>(y * (page.height() - 1)));
}

bool looksLike(const QColor& a, const QColor& b) {
  // The bound is strict: a difference of 39 passes and 40 does not.
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
         std::abs(a.blue() - b.blue()) < 40 && std::abs(a.alpha() - b.alpha()) < 40;
}

QString decodedQRCode(const QImage& image) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("code.png"));
  if (!image.save(path)) return {};
  // --raw leaves out the code type in front of the text, and trimming removes the newline after
  // it.
  return run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path}).output.trimmed();
}

}  // namespace lumora::test
