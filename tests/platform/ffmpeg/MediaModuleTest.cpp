/*
 * Hands MediaModule lists of candidate paths and checks what backend gives: a null pointer with an
 * error text when no candidate loads, a usable backend when a later one does.
 */
#include "platform/ffmpeg/MediaModule.h"

#include "core/Log.h"
#include "platform/ffmpeg/MediaBackend.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

using media::MediaModule;

// A booth whose media module is gone or broken must say so on every clip or
// animation it tries, never crash and never pretend the work was done.
TEST(MediaModuleTest, AModuleThatCannotLoadIsAFailureLoggedOnce) {
  QTemporaryDir dir;
  const QString notALibrary = dir.filePath(QStringLiteral("liblumora_media_ffmpeg.so"));
  QFile file(notALibrary);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The file exists and can be read, so loading fails on its content and not on its absence.
  file.write("not a shared object");
  file.close();
  struct Case {
    const char* shows;
    QString path;
  };
  const Case cases[] = {
      {"a module that is missing", dir.filePath(QStringLiteral("missing/liblumora_media_ffmpeg.so"))},
      {"a file that is not a library", notALibrary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // A new capture for each case, set up before the module, so the single line counted below
    // belongs to this case.
    LogCapture log;
    MediaModule module({c.path});
    // The second call must repeat the error to its caller without adding a line to the log.
    for (int call = 0; call < 2; ++call) {
      QString error;
      EXPECT_EQ(module.backend(&error), nullptr);
      EXPECT_TRUE(error.startsWith(QStringLiteral("Module média indisponible"))) << error.toStdString();
      EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
    }
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().contains(c.path)) << log.lines().first().toStdString();
  }
}

TEST(MediaModuleTest, ACandidateThatDoesNotLoadIsPassedOverForTheNext) {
  // The missing path stands first, so success proves that the search went on to the second.
  MediaModule module({QStringLiteral("/nonexistent/liblumora_media_ffmpeg.so"), QStringLiteral(LUMORA_MEDIA_MODULE_PATH)});
  QString error;
  EXPECT_NE(module.backend(&error), nullptr) << error.toStdString();
}

}  // namespace
}  // namespace lumora::test
