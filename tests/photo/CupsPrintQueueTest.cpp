/*
 * Sends a picture with four coloured quadrants to a CUPS queue and checks where the colours land
 * on the page that comes out as a PDF. An unknown queue must be refused with an error text. For
 * the printing tests the order matters: list the PDFs, submit, then wait for one that was not in
 * the list.
 */
#include "photo/CupsPrintQueue.h"
#include "photo/PrintedPdf.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Needs no print queue of its own, so unlike the tests below it does not ask for one.
TEST(CupsPrintQueueTest, UnknownQueueIsNotAPrinterAndRefusesJobs) {
  EXPECT_FALSE(CupsPrintQueue::hasPrinter(QStringLiteral("No Such Printer")));
  EXPECT_FALSE(CupsPrintQueue::hasPrinter(QString()));
  const PrintSubmission job =
      CupsPrintQueue::submit(QStringLiteral("No Such Printer"), test::quadrants({40, 30}),
                             {QStringLiteral("No Such Printer"), {442.2, 297.6}, QPageLayout::Landscape, {}},
                             PageFit::stretch, 1, QStringLiteral("Lumora"));
  EXPECT_FALSE(job.accepted());
  EXPECT_FALSE(job.error.isEmpty());
}

TEST(CupsPrintQueueTest, StretchedPageFillsTheExactPaper) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  ASSERT_TRUE(CupsPrintQueue::hasPrinter(test::testPrinter()));
  // Taken before the job is sent; a list made later could already hold the new PDF, and the wait
  // would miss it.
  const QStringList before = test::printedPdfs();
  const PrintSubmission job = CupsPrintQueue::submit(test::testPrinter(), test::quadrants({1843, 1240}),
                                                     {test::testPrinter(), {442.2, 297.6}, QPageLayout::Landscape, {}},
                                                     PageFit::stretch, 1, QStringLiteral("Lumora"));
  ASSERT_TRUE(job.accepted()) << job.error.toStdString();

  const auto pdf = test::waitForNewPdf(before);
  ASSERT_TRUE(pdf);
  const QImage page = test::singlePage(*pdf, {442.2, 297.6});
  // The samples lie 2 to 3 percent from the edges, one in each corner, so a white margin there or
  // a turned page would show.
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.02, 0.03), Qt::red));
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.98, 0.03), Qt::green));
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.98, 0.97), Qt::blue));
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.02, 0.97), Qt::yellow));
}

TEST(CupsPrintQueueTest, ProportionalPageIsCentredOnItsPaper) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  const QStringList before = test::printedPdfs();
  // A landscape picture on portrait paper: white bands above and below.
  const PrintSubmission job = CupsPrintQueue::submit(test::testPrinter(), test::quadrants({600, 300}),
                                                     {test::testPrinter(), {300, 450}, QPageLayout::Portrait, {}},
                                                     PageFit::keepProportions, 1, QStringLiteral("Lumora"));
  ASSERT_TRUE(job.accepted()) << job.error.toStdString();
  const auto pdf = test::waitForNewPdf(before);
  ASSERT_TRUE(pdf);
  const QImage page = test::singlePage(*pdf, {300, 450});
  // The 600 × 300 picture is halved to 300 × 150 and centred on a height of 450, so it covers 150
  // to 300. Samples at 0.1 and 0.9 (45 and 405) hit bare paper, while 0.4 and 0.6 (180 and 270)
  // fall in its upper and lower halves.
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.5, 0.1), Qt::white));
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.1, 0.4), Qt::red));
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.9, 0.6), Qt::blue));
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.5, 0.9), Qt::white));
}

}  // namespace
}  // namespace lumora
