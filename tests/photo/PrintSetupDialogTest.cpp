#include "core/Log.h"
#include "photo/CupsPrintQueue.h"
#include "photo/PrintSetupDialog.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The booth runs a Qt Quick application: the widget dialog cannot show there.
TEST(PrintSetupDialogTest, WithoutAWidgetApplicationNothingShowsAndTheAnswerIsNo) {
  const std::unique_ptr<PrinterSetup> printer =
      CupsPrintQueue::setUp({QStringLiteral("Any Printer"), {442.2, 297.6}, QPageLayout::Landscape, {}});
  ASSERT_NE(printer, nullptr);
  LogCapture log;
  EXPECT_FALSE(runPrintSetupDialog(*printer));
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral(
                             "❌ Configuration de l'imprimante impossible : aucune fenêtre de dialogue disponible")});
}

}  // namespace
}  // namespace lumora
