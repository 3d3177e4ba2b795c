#include "core/Log.h"
#include "photo/PrintSetupDialog.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The booth runs a Qt Quick application: the widget dialog cannot show there.
TEST(PrintSetupDialogTest, WithoutAWidgetApplicationNothingShowsAndTheAnswerIsNo) {
  QPrinter printer;
  LogCapture log;
  EXPECT_FALSE(runPrintSetupDialog(printer));
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral(
                             "❌ Configuration de l'imprimante impossible : aucune fenêtre de dialogue disponible")});
}

}  // namespace
}  // namespace lumora
