#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora::test {

// The CUPS PDF queue that scripts/run-tests.sh sets up, and the pages it
// writes. Empty when the tests run outside that script.
QString testPrinter();

// Skips a test that needs the queue when there is none, unless the run
// requires one (LUMORA_REQUIRE_CUPS=1), where that is a failure.
#define LUMORA_REQUIRE_PRINT_QUEUE()                                          \
  do {                                                                        \
    if (::lumora::test::testPrinter().isEmpty()) {                            \
      if (qEnvironmentVariable("LUMORA_REQUIRE_CUPS") == QStringLiteral("1")) \
        FAIL() << "no CUPS PDF queue although the run requires one";          \
      GTEST_SKIP() << "no CUPS PDF queue: run through scripts/run-tests.sh";  \
    }                                                                         \
  } while (false)

// The second queue of that script: its device address has nothing listening,
// as an unplugged printer. Empty outside the script.
QString unreachablePrinter();
// Runs one of CUPS's queue commands (cupsdisable, cupsenable, cupsreject,
// cupsaccept, cancel) against the test server; true when it succeeded.
bool queueCommand(const QString& program, const QStringList& arguments);

// The jobs a queue of the test server holds, not yet completed.
int queuedJobs(const QString& queue);

// The PDF files the queue has written so far.
QStringList printedPdfs();
// The first PDF not in `before`, once the queue has finished writing it.
std::optional<QString> waitForNewPdf(const QStringList& before);

struct PdfFacts {
  int pages = 0;
  QSizeF pageSize;  // points, as the first page lies
};
PdfFacts pdfFacts(const QString& pdf);

// The first page drawn at `dpi`.
QImage rasterizedPage(const QString& pdf, int dpi);
// The page of a one-page PDF, drawn at 30 dpi after checking (with test
// expectations) that it is `points` large.
QImage singlePage(const QString& pdf, QSizeF points);

// A small baseline JPEG whose header claims `claimed` pixels: the few bytes
// of a decompression bomb.
QByteArray jpegHeaderClaiming(QSize claimed);

// Red, green, blue and yellow quarters, clockwise from the top left.
QImage quadrants(QSize size);
// The colour at a fraction of the page's width and height.
QColor colourAt(const QImage& page, double x, double y);
// Within 40 of each other on every channel, as printed colours are.
bool looksLike(const QColor& a, const QColor& b);

// The text a QR code in the image decodes to, or empty.
QString decodedQRCode(const QImage& image);

}  // namespace lumora::test
