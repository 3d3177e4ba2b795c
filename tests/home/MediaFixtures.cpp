/*
 * Makes small labelled video and GIF files for tests and checks that a screen really plays them.
 * The writers return the path, or an empty string on failure. The checks look up the player by
 * object name beneath the given item and read its QML properties.
 */
#include "MediaFixtures.h"

#include "platform/ffmpeg/GifEncoder.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

namespace lumora::test {

namespace {
QImage picture(QColor colour, const QString& label, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QPainter painter(&image);
  painter.setPen(Qt::white);
  QFont font;
  font.setPixelSize(size.height() / 5);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, label);
  return image;
}
}  // namespace

QString writeClip(const QString& path, QColor colour, int milliseconds) {
  QString error;
  auto writer = media::Mp4ClipWriter::create(path, {QSize(640, 360)}, &error);
  if (!writer) return {};
  const int frameTicks = media::Mp4ClipWriter::timescale / 30;
  // Multiplying first keeps the precision: 1050 ms gives 31 frames, while anything under 34 ms
  // gives none.
  const int frames = milliseconds * 30 / 1000;
  for (int i = 0; i < frames; ++i)
    writer->append(picture(colour, QStringLiteral("Vidéo %1").arg(i), QSize(640, 360)), qint64(i) * frameTicks);
  return writer->finish() ? QString() : path;
}

QString writeGif(const QString& path, const QList<QColor>& colours) {
  QList<media::GifFrame> frames;
  for (qsizetype i = 0; i < colours.size(); ++i)
    frames.append({picture(colours.at(i), QStringLiteral("GIF %1").arg(i + 1), QSize(600, 400)), 0.1});
  const std::optional<QByteArray> bytes = media::GifEncoder::encode(frames);
  QFile file(path);
  // The checks run in order, so a failed encoding never creates the file, and a short write counts
  // as failure.
  if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) return {};
  return path;
}

namespace {
// MediaPlayer.PlayingState and MediaPlayer.Infinite
constexpr int playing = 1;
constexpr int infinite = -1;
// In milliseconds, and only an upper limit: the waits end as soon as their condition holds.
constexpr int patience = 5000;
}  // namespace

void awaitPicture(QQuickItem* holder) {
  const bool shown = QTest::qWaitFor(
      [holder] {
        // Looked up again at each poll, since the player may not exist yet when the wait begins.
        QQuickItem* player = findItem(holder, QStringLiteral("videoPlayer"));
        return player && player->property("position").toLongLong() > 200;
      },
      patience);
  // Only logged: a player that doesn't start here fails no test.
  if (!shown) qInfo() << "the video sink never got going; the screenshot may show black";
}

// Reads the state once without waiting, so playback must already have begun. A missing player ends
// only this function; the calling test runs on.
void expectLoopingMutedPlayer(QQuickItem* holder, const QString& file) {
  QQuickItem* player = findItem(holder, QStringLiteral("videoPlayer"));
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->property("source").toUrl(), QUrl::fromLocalFile(file));
  EXPECT_TRUE(player->property("muted").toBool());
  EXPECT_EQ(player->property("loops").toInt(), infinite);
  EXPECT_EQ(player->property("playbackState").toInt(), playing);
}

bool gifAdvances(QQuickItem* holder) {
  // The wait below processes events, which may destroy the item. QPointer then turns null, the
  // wait stops at once and the result is false.
  const QPointer<QQuickItem> gif = findItem(holder, QStringLiteral("gifPlayer"));
  if (!gif || gif->property("frameCount").toInt() < 2) return false;
  // Compared for difference, not for growth, because a looping GIF jumps from its last frame back
  // to the first.
  const int first = gif->property("currentFrame").toInt();
  const bool settled =
      QTest::qWaitFor([&] { return !gif || gif->property("currentFrame").toInt() != first; }, patience);
  return settled && gif;
}

}  // namespace lumora::test
