/*
 * Checks writeJpegFile, readImageFile and makeCanvasImage against real files in a temporary
 * folder. Most tests write a picture or crafted bytes, read them back and compare size, colour or
 * resolution. The failure tests first write a good file and then make a second write to the same
 * name fail, so that they can prove the first one survived. Two size tests hold the pixel budget
 * from both sides: 70,560,000 pixels must load and 100,010,000 must be refused.
 */
#include "photo/ImageFiles.h"

#include "core/Log.h"
#include "photo/PrintedPdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <gtest/gtest.h>

namespace lumora {
namespace {

class ImageFilesTest : public ::testing::Test {
 protected:
  QString path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
  // The file is closed, and so flushed, when `out` goes out of scope, before the caller reads it.
  // A failed ASSERT leaves only this helper, not the test that called it.
  void writeBytes(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }

  QTemporaryDir dir;
};

TEST_F(ImageFilesTest, JpegCarriesItsPrintResolutionAndPaintsTransparencyWhite) {
  for (double dpi : {300.0, 600.0}) {
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixelColor(50, 30, Qt::red);
    setEmbeddedDPI(image, dpi);
    ASSERT_TRUE(writeJpegFile(image, path("design.jpg")));
    const auto back = readImageFile(path("design.jpg"));
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(embeddedDPI(*back, 0), dpi);
    // JPEG has no alpha and is lossy, so the check asks for nearly white instead of exact white,
    // at a point far from the red pixel.
    EXPECT_GT(back->pixelColor(5, 5).lightness(), 250);
  }
  EXPECT_DOUBLE_EQ(embeddedDPI(QImage(), 300), 300);
}

TEST_F(ImageFilesTest, OnlyDecodableRasterImagesAreRead) {
  writeBytes(path("notes.jpg"), "just some text");
  writeBytes(path("drawing.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(path("whole.png")));
  QFile whole(path("whole.png"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  // A PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep a valid header with
  // its size but no pixel data.
  writeBytes(path("cut.png"), whole.readAll().left(40));

  EXPECT_FALSE(readImageFile(path("notes.jpg")));
  EXPECT_FALSE(readImageFile(path("drawing.svg")));
  EXPECT_FALSE(readImageFile(path("cut.png")));
  EXPECT_FALSE(readImageFile(path("missing.png")));
  EXPECT_FALSE(readImageFile(dir.path()));
  EXPECT_TRUE(readImageFile(path("whole.png")));
}

TEST_F(ImageFilesTest, AFailedWriteLeavesTheEarlierFileWhole) {
  QImage first(20, 20, QImage::Format_RGB32);
  first.fill(Qt::green);
  ASSERT_TRUE(writeJpegFile(first, path("page.jpg")));
  EXPECT_FALSE(writeJpegFile(QImage(), path("page.jpg")));
  EXPECT_FALSE(writeJpegFile(first, path("missing-folder/page.jpg")));
  const auto back = readImageFile(path("page.jpg"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), QSize(20, 20));
  EXPECT_FALSE(QFile::exists(path("missing-folder/page.jpg")));
}

// The encoder fails after the file was opened: a child process may write no
// more than 1 KB, far less than the new picture.
TEST_F(ImageFilesTest, AWriteThatFailsMidwayLeavesTheEarlierFileByteForByte) {
  QImage first(20, 20, QImage::Format_RGB32);
  first.fill(Qt::green);
  ASSERT_TRUE(writeJpegFile(first, path("page.jpg")));
  const auto contents = [this] {
    QFile file(path("page.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray before = contents();
  // Noise does not compress.
  QImage noise(300, 300, QImage::Format_RGB32);
  // A fixed seed gives the same noise on each run; the unsigned arithmetic wraps modulo 2^32,
  // which is well defined.
  quint32 seed = 12345;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, seed = seed * 1664525u + 1013904223u);

  // The size limit binds a whole process, so it is set in a child and the test itself can still
  // write.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    // By default this signal kills the process that passes the limit. Ignored, it lets the write
    // return an error, which is the path under test.
    signal(SIGXFSZ, SIG_IGN);
    // The exit code is 0 when the write reports failure. _exit skips destructors, so the child
    // does not delete the temporary folder the parent still needs.
    _exit(writeJpegFile(noise, path("page.jpg")) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write says so";
  EXPECT_EQ(contents(), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.jpg")})
      << "no half-written file is left behind";
}

TEST_F(ImageFilesTest, AHeaderClaimingTooManyPixelsIsRefusedBeforeDecoding) {
  // Just over the budget, and far over it in a few hundred bytes; the large
  // pages below stay readable.
  for (const QSize claimed : {QSize(10001, 10000), QSize(15000, 15000)}) {
    const QByteArray bomb = test::jpegHeaderClaiming(claimed);
    EXPECT_LT(bomb.size(), 1024);
    writeBytes(path("bomb.jpg"), bomb);
    // A new capture on each pass lets the comparison below demand exactly one logged line.
    LogCapture log;
    EXPECT_FALSE(readImageFile(path("bomb.jpg"))) << claimed.width();
    EXPECT_EQ(log.lines(),
              QStringList{QStringLiteral("⚠️ Image refusée, trop grande pour être lue (%1×%2 pixels) : %3")
                              .arg(claimed.width())
                              .arg(claimed.height())
                              .arg(path("bomb.jpg"))});
  }
}

// Above Qt's default limit of 256 MB once decoded, as a large page is.
TEST_F(ImageFilesTest, LargePrintPagesReloadForReprint) {
  // At 4 bytes a pixel this makes 282,240,000 bytes, about 269 MiB.
  QImage page(8400, 8400, QImage::Format_RGB32);
  ASSERT_FALSE(page.isNull());
  page.fill(Qt::white);
  ASSERT_TRUE(writeJpegFile(page, path("PrintReady_large.jpg")));
  // Frees the first picture before the second is decoded, so both are not in memory at once.
  page = QImage();
  const auto back = readImageFile(path("PrintReady_large.jpg"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), QSize(8400, 8400));
}

TEST_F(ImageFilesTest, LargeCanvasesAreOrdinaryImagesThatOutliveTheirCopies) {
  QImage copy;
  {
    QImage canvas = makeCanvasImage(2480, 3686, QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(canvas.isNull());
    canvas.fill(Qt::transparent);
    canvas.setPixelColor(2479, 3685, Qt::red);
    copy = canvas;
    canvas.setPixelColor(0, 0, Qt::blue);  // detaches from the shared copy
  }
  // The canvas is destroyed by now, so its pixels must live as long as the last image sharing
  // them.
  EXPECT_EQ(copy.pixelColor(2479, 3685), QColor(Qt::red));
  EXPECT_EQ(copy.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(makeCanvasImage(10, 10, QImage::Format_RGB32).size(), QSize(10, 10));
  EXPECT_TRUE(makeCanvasImage(0, 10, QImage::Format_RGB32).isNull());
}

}  // namespace
}  // namespace lumora
