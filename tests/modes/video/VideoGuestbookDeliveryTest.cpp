/*
 * Follows a guestbook message from the recorded clip to the stored copy: turning, mirroring and
 * zooming it, naming it after the guest, and copying it into the event's folder. The
 * transformation tests probe the exported file, with corner colours showing the orientation and
 * the white line showing mirroring and scale. The naming tests need no clip, and the storing tests
 * copy the suite's clips into temporary picture folders. Log lines are compared too, since a
 * failed step is told apart by the line it writes.
 */
#include "modes/video/VideoGuestbookDelivery.h"

#include "TestClips.h"
#include "core/Log.h"
#include "core/SerialQueue.h"
#include "modes/video/VideoExportGeometry.h"
#include "platform/ffmpeg/MediaMuxer.h"
#include "platform/ffmpeg/MediaProbe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

using media::MediaProbe;
using media::MediaStreamInfo;

constexpr QSize kSource{640, 360};
constexpr double kSeconds = 0.5;

// A clip with a tone and one without, made once for the whole suite.
class VideoGuestbookDeliveryTest : public ::testing::Test {
 protected:
  // The order matters: the silent clip and the tone must both exist before they are joined into
  // the clip with sound.
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    const QString tone = folder->filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(writeQuadrantClip(silentClip(), kSource, kSeconds));
    ASSERT_TRUE(writeToneWav(tone, kSeconds));
    // The muxer's result is empty on success, hence the false.
    ASSERT_FALSE(media::MediaMuxer::muxVideoWithAudio(silentClip(), tone, clipWithTone()));
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static QString silentClip() { return folder->filePath(QStringLiteral("silent.mp4")); }
  static QString clipWithTone() { return folder->filePath(QStringLiteral("tone.mp4")); }

  // The export of `input`, waited for on the main thread; empty when it failed.
  static QString transform(const QString& input, bool portrait, bool inverted, bool mirrored, double zoom) {
    QString exported;
    bool done = false;
    VideoGuestbookDelivery::applyVideoTransformations(input, portrait, inverted, mirrored, zoom, [&](const QString& file) {
      exported = file;
      done = true;
    });
    // Waiting this way keeps the main thread's event loop turning, so a callback delivered through
    // it can arrive; a plain block would hold it back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
    return exported;
  }

  static inline QTemporaryDir* folder = nullptr;
};

// The upright corners with left and right swapped.
const Corners mirror{topRightColour, topLeftColour, bottomRightColour, bottomLeftColour};
// Anticlockwise, then flipped top to bottom.
const Corners anticlockwiseMirrored{topLeftColour, bottomLeftColour, topRightColour, bottomRightColour};
// What the border shows when the zoomed-out picture no longer fills the frame.
const Corners black{Qt::black, Qt::black, Qt::black, Qt::black};

TEST_F(VideoGuestbookDeliveryTest, TurnsMirrorsAndZoomsTheWholeFrameKeepingTheSound) {
  struct Case {
    const char* name;
    bool portrait, inverted, mirrored;
    double zoom;
    QSize size;
    Corners corners;
    int markerFromCentre;  // where the white line stands, 0 where a turn makes it a row
    Corners border;        // what the outer tenth of the frame shows
  };
  // The source's line stands 100 right of the centre at 320. Zoom 2 moves it to 520 and zoom 0.5
  // to 370, while mirroring or a half turn puts it near 220. Unlike the message crop, the frame
  // keeps its full size here, and portrait merely swaps 640 × 360 to 360 × 640.
  const Case cases[] = {
      {"landscape", false, false, false, 1, {640, 360}, upright, markerOffset, upright},
      {"mirror", false, false, true, 1, {640, 360}, mirror, -markerOffset, mirror},
      {"landscape inverted", false, true, false, 1, {640, 360}, halfTurn, -markerOffset, halfTurn},
      {"portrait turns anticlockwise", true, false, false, 1, {360, 640}, anticlockwise, 0, anticlockwise},
      {"portrait inverted turns clockwise", true, true, false, 1, {360, 640}, clockwise, 0, clockwise},
      {"portrait mirror flips top to bottom", true, false, true, 1, {360, 640}, anticlockwiseMirrored, 0,
       anticlockwiseMirrored},
      {"zoom 2 magnifies the centre", false, false, false, 2, {640, 360}, upright, 2 * markerOffset, upright},
      {"zoom 0.5 shows it all at half size", false, false, false, 0.5, {640, 360}, upright, markerOffset / 2, black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString exported = transform(clipWithTone(), c.portrait, c.inverted, c.mirrored, c.zoom);
    ASSERT_FALSE(exported.isEmpty());
    const auto info = MediaProbe::probe(exported);
    ASSERT_TRUE(info);
    const MediaStreamInfo* video = info->first(MediaStreamInfo::Kind::video);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->size, c.size);
    const MediaStreamInfo* sound = info->first(MediaStreamInfo::Kind::audio);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->codec, QStringLiteral("aac"));
    // AAC works in frames of 1024 samples, about 21 ms at 48 kHz, so the length may be off by a
    // frame or two.
    EXPECT_NEAR(sound->durationSeconds, kSeconds, 0.05);

    const QImage frame = MediaProbe::firstVideoFrame(exported);
    ASSERT_EQ(frame.size(), c.size);
    // At zoom 0.5 the picture fills columns 160 to 479 and rows 90 to 269. An inset of 0.1 looks
    // at column 64, row 36, which is black; the 0.3 below looks at column 192, row 108, which is
    // inside the picture.
    expectCorners(frame, c.border, 0.1);
    // A quarter in from each corner lies inside the picture whatever the zoom.
    expectCorners(frame, c.corners, 0.3);
    // After a quarter turn the line runs across the frame, so there is no brightest column to look
    // for.
    if (c.markerFromCentre) {
      EXPECT_NEAR(brightestColumn(frame), c.size.width() / 2 + c.markerFromCentre, 3);
    }
  }
}

TEST_F(VideoGuestbookDeliveryTest, AClipWithoutSoundStaysWithoutSoundAndAZoomOfNoSizeCountsAsOne) {
  // A zoom of 0 must give the same picture as 1: coloured corners with no black border, and the
  // line still 100 right of the centre.
  const QString exported = transform(silentClip(), false, false, false, 0);
  ASSERT_FALSE(exported.isEmpty());
  const auto info = MediaProbe::probe(exported);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->first(MediaStreamInfo::Kind::audio), nullptr);
  const QImage frame = MediaProbe::firstVideoFrame(exported);
  expectCorners(frame, upright, 0.1);
  EXPECT_NEAR(brightestColumn(frame), kSource.width() / 2 + markerOffset, 3);

  // Capturing starts after the good export, so the single line expected below belongs to the
  // failed one.
  LogCapture log;
  const QString notAClip = folder->filePath(QStringLiteral("not-a-clip.mp4"));
  ASSERT_TRUE(writeToneWav(notAClip, 0.2));
  EXPECT_EQ(transform(notAClip, false, false, false, 1), QString());
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("❌ Exception de transformation vidéo: ")));
}

TEST_F(VideoGuestbookDeliveryTest, NamesComeFromTheGuestsNameWithItsUnsafeCharactersLeftOut) {
  struct Case {
    QString typed;
    QString stored;
    QString recordingStart;
  };
  // Longer than a name may be: the guest's part is cut to 64 characters.
  const QString longName(100, u'A');
  // Outer spaces go, inner ones become underscores, and accents, dots, slashes, hyphens,
  // apostrophes and emoji are dropped. In the emoji case the space before it survives as a
  // trailing underscore, and the recording name then adds its own, which gives two in a row. A
  // name with nothing left falls back to the bare prefix.
  const Case cases[] = {
      {QStringLiteral("  Zoé Martin "), QStringLiteral("guestbook_Zo_Martin.mp4"), QStringLiteral("guestbook_Zo_Martin_")},
      {QString(), QStringLiteral("guestbook.mp4"), QStringLiteral("guestbook_")},
      {QStringLiteral(" \t "), QStringLiteral("guestbook.mp4"), QStringLiteral("guestbook_")},
      {QStringLiteral("../../etc/passwd"), QStringLiteral("guestbook_etcpasswd.mp4"), QStringLiteral("guestbook_etcpasswd_")},
      {QStringLiteral("Jean-Luc O'Neil 🎉"), QStringLiteral("guestbook_JeanLuc_ONeil_.mp4"),
       QStringLiteral("guestbook_JeanLuc_ONeil__")},
      {longName, QStringLiteral("guestbook_") + longName.left(64) + QStringLiteral(".mp4"),
       QStringLiteral("guestbook_") + longName.left(64) + u'_'},
  };
  // Fixed, so that the suffix is known: the first six digits in upper case, 3F2504.
  const QUuid uuid(QStringLiteral("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    EXPECT_EQ(VideoGuestbookDelivery::finalFileName(c.typed), c.stored);
    EXPECT_EQ(VideoGuestbookDelivery::recordingFileName(c.typed, uuid), c.recordingStart + QStringLiteral("3F2504.mp4"));
  }
}

TEST_F(VideoGuestbookDeliveryTest, CopiesIntoTheGuestbookFolderNumberingRepeatedNames) {
  QTemporaryDir pictures;
  const QString event = QStringLiteral("2026-12-14_Mariage_3F2504");
  // Nothing creates this folder beforehand, so the first save has to make it along with its
  // parents.
  const QString folderPath = pictures.filePath(QStringLiteral("LumoraApp/Events/") + event + QStringLiteral("/4_Videos_Guestbook"));
  LogCapture log;
  QStringList names;
  // The same name three times: the first copy keeps it, and the next ones get _2 and _3 instead of
  // overwriting.
  for (int guest = 0; guest < 3; ++guest)
    names << VideoGuestbookDelivery::saveVideoLocally(clipWithTone(), QStringLiteral("guestbook_Zo_Martin.mp4"),
                                                      pictures.path(), event);
  EXPECT_EQ(names, (QStringList{folderPath + QStringLiteral("/guestbook_Zo_Martin.mp4"),
                                folderPath + QStringLiteral("/guestbook_Zo_Martin_2.mp4"),
                                folderPath + QStringLiteral("/guestbook_Zo_Martin_3.mp4")}));
  EXPECT_TRUE(QFile::exists(clipWithTone())) << "the store is a copy";
  EXPECT_EQ(log.lines().last(), QStringLiteral("📁 Vidéo sauvegardée en local avec succès : ") + names.last());
  // Without a given name the copy takes the source file's own, here silent.mp4.
  EXPECT_EQ(VideoGuestbookDelivery::saveVideoLocally(silentClip(), std::nullopt, pictures.path(), event),
            folderPath + QStringLiteral("/silent.mp4"));
}

TEST_F(VideoGuestbookDeliveryTest, AFolderThatTakesNoFileLeavesTheTemporaryFile) {
  // The tests run as root, whom permission bits do not stop: a file where the
  // folder belongs and a name no file system takes refuse the copy instead.
  QTemporaryDir pictures;
  const QString event = QStringLiteral("2026-12-14_Mariage_3F2504");
  // The event folder must exist, or the blocking file below could not be created in it.
  QDir().mkpath(pictures.filePath(QStringLiteral("LumoraApp/Events/") + event));
  struct Case {
    const char* name;
    QString picturesFolder;
    QString fileName;
    bool logged;
  };
  // A plain file at the path where the guestbook folder belongs, so that making the folder fails.
  QFile blocker(pictures.filePath(QStringLiteral("LumoraApp/Events/") + event + QStringLiteral("/4_Videos_Guestbook")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A second, unblocked folder lets the last case get as far as the copy, where a name of 304
  // characters exceeds the usual limit of 255.
  QTemporaryDir other;
  const Case cases[] = {
      {"no Pictures folder", QString(), QStringLiteral("guestbook.mp4"), false},
      {"the folder cannot be made", pictures.path(), QStringLiteral("guestbook.mp4"), true},
      {"the copy is refused", other.path(), QString(300, u'A') + QStringLiteral(".mp4"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    // On failure the caller gets back the path it passed in, so the message can still be found
    // there.
    EXPECT_EQ(VideoGuestbookDelivery::saveVideoLocally(clipWithTone(), c.fileName, c.picturesFolder, event), clipWithTone());
    // A missing Pictures folder gives the same result quietly; the other two cases write one error
    // line.
    if (c.logged) {
      ASSERT_EQ(log.lines().size(), 1);
      EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("❌ Erreur lors de la sauvegarde locale : ")));
    } else {
      EXPECT_EQ(log.lines(), QStringList{});
    }
  }
}

}  // namespace
}  // namespace lumora::test
