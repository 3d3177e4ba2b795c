/*
 * Joins a turned clip and a tone into one MP4, then checks the result twice: the order of its
 * boxes from the raw bytes, its tracks and rotation through MediaProbe.
 */
#include "platform/ffmpeg/MediaMuxer.h"

#include "platform/ffmpeg/MediaProbe.h"

#include "TestClips.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// The types of an MP4 file's top-level boxes, in file order.
QList<QByteArray> topLevelBoxes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> boxes;
  while (!file.atEnd()) {
    const QByteArray head = file.read(8);
    if (head.size() < 8) break;
    quint64 size = qFromBigEndian<quint32>(head.constData());
    const qint64 start = file.pos() - 8;
    // A size of 1 means that the real one follows in 64 bits. Both count from the start of the
    // box, which is why start is taken before those 8 bytes are read.
    if (size == 1) size = qFromBigEndian<quint64>(file.read(8).constData());
    boxes << head.mid(4, 4);
    // A size under 8 could not move past its own header; 0, a box that runs to the end of the
    // file, stops here too, already listed.
    if (size < 8 || !file.seek(start + qint64(size))) break;
  }
  return boxes;
}

TEST(MediaMuxerTest, TheJoinedMessageHasItsIndexBeforeItsMediaAndBothTracks) {
  QTemporaryDir dir;
  const QString video = dir.filePath(QStringLiteral("portrait.mp4"));
  const QString sound = dir.filePath(QStringLiteral("voice.wav"));
  const QString joined = dir.filePath(QStringLiteral("joined.mp4"));
  ASSERT_TRUE(writeQuadrantClip(video, {320, 240}, 0.5, 12, 90));
  ASSERT_TRUE(writeToneWav(sound, 0.5));

  ASSERT_EQ(media::MediaMuxer::muxVideoWithAudio(video, sound, joined), std::nullopt);

  const QList<QByteArray> boxes = topLevelBoxes(joined);
  // indexOf gives -1 for a missing box, which would pass for an early one below.
  ASSERT_TRUE(boxes.contains("moov") && boxes.contains("mdat")) << QByteArray(boxes.join(' ')).toStdString();
  EXPECT_LT(boxes.indexOf("moov"), boxes.indexOf("mdat")) << "a phone plays it before the end has arrived";
  const std::optional<media::MediaInfo> info = media::MediaProbe::probe(joined);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->first(media::MediaStreamInfo::Kind::audio));
  EXPECT_EQ(info->first(media::MediaStreamInfo::Kind::video)->rotationDegrees, 90);
}

}  // namespace
}  // namespace lumora::test
