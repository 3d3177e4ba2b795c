/*
 * Asks a print module, given a list of candidate library paths, for its backend, and puts
 * questions about printers to that backend. One test offers a missing file alone; the other puts a
 * missing file before the built module, so the search has to go on past the first failure.
 */
#include "photo/PrintModule.h"

#include "core/Log.h"
#include "photo/PrintBackend.h"
#include "photo/PrintedPdf.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Without its print module the booth knows no printer: it says so once, by
// the module's name and the file it looked for.
TEST(PrintModuleTest, WithoutTheModuleThereIsNoBackendAndTheCauseIsLoggedOnce) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("liblumora_print_cups.so"));
  LogCapture log;
  PrintModule module({missing});
  // The second call has to report the error again, although it adds no second line to the log.
  for (int call = 0; call < 2; ++call) {
    QString error;
    EXPECT_EQ(module.backend(&error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Module d'impression indisponible"))) << error.toStdString();
  }
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines().first().contains(missing)) << log.lines().first().toStdString();
}

TEST(PrintModuleTest, TheBuiltModuleLoadsAfterACandidateThatDoesNotAndSeesTheQueues) {
  PrintModule module({QStringLiteral("/nonexistent/liblumora_print_cups.so"), QStringLiteral(LUMORA_PRINT_MODULE_PATH)});
  QString error;
  PrintBackend* backend = module.backend(&error);
  ASSERT_NE(backend, nullptr) << error.toStdString();
  EXPECT_FALSE(backend->hasPrinter(QStringLiteral("No Such Printer")));
  EXPECT_TRUE(backend->paperSizes(QStringLiteral("No Such Printer")).isEmpty());
  // An unknown printer can be asked about without any queue, but the checks below need the real
  // test queue.
  if (test::testPrinter().isEmpty()) return;
  EXPECT_TRUE(backend->printerNames().contains(test::testPrinter()));
  EXPECT_TRUE(backend->hasPrinter(test::testPrinter()));
  EXPECT_FALSE(backend->paperSizes(test::testPrinter()).isEmpty()) << "the queue's own papers";
}

}  // namespace
}  // namespace lumora
