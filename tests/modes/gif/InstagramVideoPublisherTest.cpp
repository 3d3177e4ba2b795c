/*
 * Exercises the path from a list of still images to a published Instagram video: the images are
 * exported as an MP4, the MP4 is uploaded to storage, then a media container is created, its
 * status polled and the result published. HTTP goes to a loopback server that plays queued
 * replies, storage is a recorder, and poll and upload waits run on a virtual clock. The export and
 * the probe work on real files in a temporary directory, so sizes, frame counts and pixels are
 * read back from an actual MP4.
 */
#include "core/Log.h"
#include "modes/gif/InstagramVideoPublisher.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingStorage.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gmock/gmock.h>

#include <limits>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::IsEmpty;

// Shared by the tests so that request addresses and captured log lines can be searched for this
// exact text.
const QString token = QStringLiteral("EAAGsecretToken123");

QList<QImage> frames(int count, QSize size = QSize(64, 48)) {
  QList<QImage> result;
  for (int i = 0; i < count; ++i) {
    QImage frame(size, QImage::Format_RGB32);
    // Spreads the hues evenly over the colour circle so that neighbouring frames differ: four
    // frames get hues 0, 90, 180 and 270.
    frame.fill(QColor::fromHsv(i * 360 / std::max(count, 1) % 360, 200, 200));
    result << frame;
  }
  return result;
}

// Expects a path that has a query: without a '?', indexOf gives -1 and the result is empty.
QByteArray pathOf(const QByteArray& path) { return path.left(path.indexOf('?')); }

class InstagramVideoPublisherTest : public ::testing::Test {
 protected:
  // Matches the exporter's file prefix only, so the overlay and the copied upload that a test puts
  // in the same directory are not counted.
  QStringList videosLeft() const {
    return QDir(temp.path()).entryList({QStringLiteral("ig_video_*")}, QDir::Files);
  }
  // Runs a publication to its end, moving virtual time on by a status poll's
  // wait whenever nothing else happens.
  std::optional<IGError> drive(std::optional<std::optional<IGError>>& outcome) {
    // A poll takes about two rounds, a quiet one that advances the clock and one that sees the
    // request arrive. Fifteen polls therefore need a little over 30 rounds, and the limit of 40
    // turns a publication that hangs into a failure instead of an endless loop.
    for (int round = 0; round < 40 && !outcome; ++round) {
      const qsizetype sent = server.requests().size();
      // The 300 ms are real time, for the loopback traffic to settle. The virtual clock moves only
      // when neither a request nor the outcome came, so it does not run ahead of a reply still on
      // its way.
      if (!QTest::qWaitFor([&] { return outcome.has_value() || server.requests().size() > sent; }, 300))
        scheduler.advance(InstagramPublisher::videoPollInterval);
    }
    EXPECT_TRUE(outcome.has_value());
    // The outer optional says whether the callback ran, the inner one whether it brought an error.
    // The fallback is an error so that a publication that never ended cannot pass for a success,
    // which is an empty inner value.
    return outcome.value_or(IGError{-1, QStringLiteral("never ended")});
  }
  std::optional<IGError> publish(const QString& accountID = QStringLiteral("1784"), bool isStory = false) {
    std::optional<std::optional<IGError>> outcome;
    graph.publishVideoToInstagram(QStringLiteral("https://backend.test/v.mp4"), accountID, token, isStory,
                                  [&](std::optional<IGError> e) { outcome = e; });
    return drive(outcome);
  }
  std::optional<IGError> share(const QList<QImage>& images, const InstagramSettings& settings) {
    std::optional<std::optional<IGError>> outcome;
    publisher.share(images, 0.5, settings, [] { return true; }, [&](std::optional<IGError> e) { outcome = e; });
    return drive(outcome);
  }

  // Declaration order matters: graph is built from the scheduler, network, storage, server address
  // and temporary directory, and publisher from graph, so each must come after what it uses.
  // Destruction runs the other way round.
  LogCapture log;
  LoopbackHttpServer server;
  VirtualScheduler scheduler;
  QNetworkAccessManager network;
  RecordingStorage storage;
  QTemporaryDir temp;
  InstagramPublisher graph{{scheduler, network, storage, QUrl(server.baseUrl()), temp.path()}};
  InstagramVideoPublisher publisher{{scheduler, storage, graph, temp.path()}};
};

TEST_F(InstagramVideoPublisherTest, ExportHoldsEachFrameForItsDelayOverAtLeastFourSeconds) {
  struct Case {
    const char* shows;
    int count;
    double delay;
    int videoFrames;
  };
  // Each image lasts delay × 30 video frames, with a fraction dropped: 1/12 s gives 2.5, hence 2.
  // The number of passes comes from the requested delay, not from the shortened one: 24 × 1/12 s
  // is 2 s, so two passes reach 4 s, yet the file holds 24 × 2 × 2 = 96 frames, or 3.2 s. Both
  // steps need a small tolerance: 24 × 0.0833333333333 is just under 2 s and must not cause a
  // third pass, and 0.7 × 30 must count as 21.
  const Case cases[] = {
      {"4 frames at 0.5 s: two passes", 4, 0.5, 120},
      {"3 frames at 0.5 s: three passes", 3, 0.5, 135},
      {"10 frames at 0.5 s: one pass of 5 s", 10, 0.5, 150},
      {"24 frames at 1/12 s: two video frames each, two passes", 24, 1.0 / 12, 96},
      {"the same delay written in decimals: the same 3.2 s", 24, 0.0833333333333, 96},
      {"0.7 s is 21 video frames, though 0.7 × 30 falls a hair short", 6, 0.7, 126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const Mp4Export result = InstagramVideoPublisher::exportMP4(frames(c.count), c.delay, temp.path());
    ASSERT_FALSE(result.error) << result.error->description.toStdString();
    const QString name = QFileInfo(result.path).fileName();
    ASSERT_TRUE(name.startsWith(QStringLiteral("ig_video_")) && name.endsWith(QStringLiteral(".mp4")));
    // The prefix is 9 characters and ".mp4" is 4, so the UUID is what remains after taking 13 off
    // the length.
    const QString uuid = name.mid(9, name.size() - 13);
    EXPECT_FALSE(QUuid::fromString(uuid).isNull());
    // QUuid parses either case, so the upper-case spelling has to be checked on the text itself.
    EXPECT_EQ(uuid, uuid.toUpper());
    const std::optional<media::MediaInfo> info = media::MediaProbe::probe(result.path);
    ASSERT_TRUE(info.has_value());
    const media::MediaStreamInfo* video = info->first(media::MediaStreamInfo::Kind::video);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->codec, QStringLiteral("h264"));
    EXPECT_EQ(video->pts.size(), c.videoFrames);
    EXPECT_EQ(video->timeBaseDen / video->timeBaseNum, 30);
    EXPECT_NEAR(video->durationSeconds, c.videoFrames / 30.0, 0.001);
    EXPECT_EQ(info->streams.size(), 1) << "no sound track";
    QFile::remove(result.path);
  }
}

TEST_F(InstagramVideoPublisherTest, TheFirstFrameSetsAnEvenSizeTheOthersAreStretchedTo) {
  // Both sides are odd, and the expected 1000 × 750 shows that they are rounded down, not up. The
  // second image has another shape and must not affect the size.
  QList<QImage> images = frames(1, QSize(1001, 751));
  images << frames(1, QSize(300, 500));
  const Mp4Export result = InstagramVideoPublisher::exportMP4(images, 0.5, temp.path());
  ASSERT_FALSE(result.error);
  const std::optional<media::MediaInfo> info = media::MediaProbe::probe(result.path);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->first(media::MediaStreamInfo::Kind::video)->size, QSize(1000, 750));
}

TEST_F(InstagramVideoPublisherTest, UnusableFramesOrDelaysEndInTheExportErrorAndLeaveNoFile) {
  struct Case {
    const char* shows;
    QList<QImage> images;
    double delay;
  };
  // At 30 frames a second, 0.02 s is 0.6 of a video frame, which would leave an image with no
  // frame at all. NaN needs its own case because every ordered comparison with it is false, so a
  // plain "delay <= 0" test would let it through.
  const Case cases[] = {
      {"no frame", {}, 0.5},
      {"a first frame without pixels", {QImage()}, 0.5},
      {"a zero delay", frames(3), 0},
      {"a negative delay", frames(3), -0.5},
      {"a delay under one video frame", frames(3), 0.02},
      {"not a number", frames(3), std::numeric_limits<double>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const Mp4Export result = InstagramVideoPublisher::exportMP4(c.images, c.delay, temp.path());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, 0);
    EXPECT_TRUE(result.path.isEmpty());
  }
  EXPECT_THAT(videosLeft(), IsEmpty());
}

TEST_F(InstagramVideoPublisherTest, ASharedVideoCarriesTheOverlayGoesToPublicStorageAndIsPublished) {
  // Only the top left quarter is red. Stretched from 8 × 8 to 160 × 120, that quarter covers x 0
  // to 79 and y 0 to 59, and the rest stays transparent.
  QImage overlay(8, 8, QImage::Format_ARGB32);
  overlay.fill(Qt::transparent);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) overlay.setPixelColor(x, y, Qt::red);
  const QString overlayPath = temp.filePath(QStringLiteral("overlay.png"));
  ASSERT_TRUE(overlay.save(overlayPath));
  QList<QImage> images = frames(2, QSize(160, 120));
  for (QImage& image : images) image.fill(Qt::blue);

  for (const bool story : {false, true}) {
    SCOPED_TRACE(story ? "story" : "reel");
    // Replies are queued in the order the requests come: container, status poll, publication.
    server.queueResponse(200, R"({"id":"17900"})");
    server.queueResponse(200, R"({"status_code":"FINISHED"})");
    server.queueResponse(200, R"({"id":"555"})");
    // The server keeps its requests over both passes, so each pass looks only at those added after
    // this count.
    const qsizetype before = server.requests().size();
    const InstagramSettings settings{QStringLiteral("1784"), token, story ? QStringLiteral("story") : QStringLiteral("post"),
                                     overlayPath};
    EXPECT_FALSE(share(images, settings));
    const QList<LoopbackHttpServer::Request> sent = server.requests().mid(before);
    ASSERT_EQ(sent.size(), 3);
    // The query is percent-encoded, so it is decoded before the video address and the accented
    // caption are searched for as plain text.
    const QByteArray container = QUrl::fromPercentEncoding(sent[0].path).toUtf8();
    EXPECT_EQ(pathOf(container), "/v19.0/1784/media");
    EXPECT_TRUE(container.contains("video_url=https://backend.test/storage/v1/object/public/events-media/" +
                                   storage.uploads.last().path.toUtf8()));
    // A story is sent without a caption, while the "post" setting produces a reel that has one.
    EXPECT_EQ(container.contains("media_type=STORIES"), story);
    EXPECT_EQ(container.contains("media_type=REELS"), !story);
    EXPECT_EQ(container.contains("caption=Nouvelle animation depuis la borne Lumora ! 🎉✨"), !story);
    EXPECT_EQ(sent[1].path, "/v19.0/17900?fields=status_code");
    EXPECT_EQ(sent[2].path, "/v19.0/1784/media_publish?creation_id=17900");
  }
  ASSERT_EQ(storage.uploads.size(), 2);
  const RecordingStorage::Upload& upload = storage.uploads.first();
  EXPECT_EQ(upload.bucket, QStringLiteral("events-media"));
  EXPECT_TRUE(upload.path.startsWith(QStringLiteral("ig_temp/ig_video_")) && upload.path.endsWith(QStringLiteral(".mp4")));
  EXPECT_EQ(upload.options.contentType, QStringLiteral("video/mp4"));
  EXPECT_EQ(upload.options.cacheControl, QStringLiteral("3600"));
  EXPECT_TRUE(upload.options.upsert);
  EXPECT_THAT(videosLeft(), IsEmpty()) << "the temporary MP4 went with its upload";

  // The probe reads files, so the recorded bytes are written out first. This checks what was
  // really uploaded, as the exporter's own file is already gone.
  const QString copy = temp.filePath(QStringLiteral("uploaded.mp4"));
  QFile file(copy);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(upload.data) == upload.data.size());
  file.close();
  const QImage first = media::MediaProbe::firstVideoFrame(copy);
  ASSERT_EQ(first.size(), QSize(160, 120));
  // (20, 15) lies in the stretched red quarter, but would be blue if the overlay were drawn at its
  // own 8 × 8 size. (120, 90) lies under the transparent part. The limits are loose because video
  // compression shifts colours.
  const QColor corner = first.pixelColor(20, 15);
  const QColor middle = first.pixelColor(120, 90);
  EXPECT_GT(corner.red(), 180) << "the overlay is stretched over the frame";
  EXPECT_LT(corner.blue(), 80);
  EXPECT_GT(middle.blue(), 180);
}

TEST_F(InstagramVideoPublisherTest, TheFirstPollComesThreeSecondsAfterTheContainer) {
  server.queueResponse(200, R"({"id":"42"})");
  server.queueResponse(200, R"({"status_code":"FINISHED"})");
  server.queueResponse(200, "{}");
  std::optional<std::optional<IGError>> outcome;
  graph.publishVideoToInstagram(QStringLiteral("https://backend.test/v.mp4"), QStringLiteral("1784"), token, true,
                                [&](std::optional<IGError> e) { outcome = e; });
  ASSERT_TRUE(server.waitForRequests(1));
  // The request has arrived, but its reply must also be handled before the poll timer starts.
  // Advancing the clock too early would spend the 2999 ms before there is a timer to count them.
  QTest::qWait(100);
  scheduler.advance(2999ms);
  // Gives a poll sent too early the real time it needs to reach the server and be counted.
  QTest::qWait(200);
  EXPECT_EQ(server.requests().size(), 1);
  scheduler.advance(1ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
  EXPECT_FALSE(*outcome) << "an empty publish reply is a success";
  EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(InstagramVideoPublisherTest, EachRefusalEndsWithItsCodeAndText) {
  struct Case {
    const char* shows;
    QString accountID;
    QList<std::pair<int, QByteArray>> replies;
    int code;
    QString text;
    qsizetype requests;
  };
  QList<std::pair<int, QByteArray>> neverFinished{{200, R"({"id":"1"})"}};
  // With the container request, the fifteen polls make the 16 requests expected below.
  for (int i = 0; i < 15; ++i) neverFinished.append({200, R"({"status_code":"IN_PROGRESS"})"});
  const QString account = QStringLiteral("1784");
  // Codes 1 to 5 tell the failures of the publishing steps apart, while 0 covers HTTP error
  // replies and an account id turned down before anything is sent. The service's own code, such as
  // 190, is not passed on; its message is, and a publish error without one gets a default text.
  const Case cases[] = {
      {"container error wins over its id", account,
       {{200, R"({"id":"1","error":{"message":"Jeton expiré","code":190}})"}}, 1, QStringLiteral("Jeton expiré"), 1},
      {"container without id", account, {{200, "{}"}}, 2, QStringLiteral("ID de création manquant"), 1},
      {"publish error", account,
       {{200, R"({"id":"1"})"}, {200, R"({"status_code":"FINISHED"})"}, {200, R"({"error":{"type":"OAuth"}})"}}, 3,
       QStringLiteral("Erreur Publication"), 3},
      {"ERROR at the first poll", account, {{200, R"({"id":"1"})"}, {200, R"({"status_code":"ERROR"})"}}, 4,
       QStringLiteral("Format vidéo rejeté par Instagram."), 2},
      {"fifteen pending polls", account, neverFinished, 5, QStringLiteral("Délai d'attente dépassé côté Instagram."),
       16},
      {"an error status with an empty object", account, {{400, "{}"}}, 0,
       QStringLiteral("Instagram a refusé la requête (HTTP 400)."), 1},
      {"an account id with a slash", QStringLiteral("17/84"), {}, 0,
       QStringLiteral("Identifiant de compte Instagram invalide."), 0},
      {"an expired token at the first poll", account,
       {{200, R"({"id":"1"})"}, {400, R"({"error":{"message":"Session expirée","code":190}})"}}, 0,
       QStringLiteral("Session expirée"), 2},
      {"a poll answered with an HTTP error", account, {{200, R"({"id":"1"})"}, {500, ""}}, 0,
       QStringLiteral("Instagram a refusé la requête (HTTP 500)."), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // Each case queues exactly as many replies as it expects requests. A new case must do the
    // same, or a leftover reply could be served to the case after it.
    for (const auto& [status, body] : c.replies) server.queueResponse(status, body);
    const qsizetype before = server.requests().size();
    const std::optional<IGError> error = publish(c.accountID);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, c.code);
    EXPECT_EQ(error->description, c.text);
    EXPECT_EQ(server.requests().size() - before, c.requests);
  }
  // Runs after the loop so that it covers the requests of all the cases, polls and publications
  // included.
  for (const auto& request : server.requests()) {
    EXPECT_FALSE(request.path.contains(token.toUtf8())) << "the token stays out of every address";
    EXPECT_EQ(request.headers.value("authorization"), "Bearer " + token.toUtf8());
  }
  for (const QString& line : log.lines()) EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

TEST_F(InstagramVideoPublisherTest, ARedirectToAnotherHostIsRefusedAndThatHostHearsNothing) {
  LoopbackHttpServer elsewhere;
  server.queueRedirect(302, elsewhere.baseUrl() + QStringLiteral("/v19.0/1784/media"));
  const std::optional<IGError> error = publish();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->description, QStringLiteral("Instagram a redirigé la requête ailleurs : elle est refusée."));
  EXPECT_EQ(server.requests().size(), 1);
  // Leaves time for a followed redirect to show up at the second server before its request list is
  // checked.
  QTest::qWait(100);
  EXPECT_THAT(elsewhere.requests(), IsEmpty());
}

TEST_F(InstagramVideoPublisherTest, AStorageThatNeverAnswersEndsThePublication) {
  storage.hang = true;
  std::optional<std::optional<IGError>> outcome;
  publisher.share(frames(2), 0.5, {QStringLiteral("1784"), token, QStringLiteral("story"), QString()},
                  [] { return true; }, [&](std::optional<IGError> e) { outcome = e; });
  // The export takes real time, hence the generous limit. The clock may only be advanced once the
  // upload has begun, since the timeout is measured from there.
  ASSERT_TRUE(QTest::qWaitFor([&] { return storage.uploads.size() == 1; }, 30000));
  // Stops one millisecond short to pin the limit from both sides: no outcome yet here, and one as
  // soon as the last millisecond passes.
  scheduler.advance(InstagramVideoPublisher::uploadTimeout - 1ms);
  EXPECT_FALSE(outcome.has_value());
  scheduler.advance(1ms);
  ASSERT_TRUE(outcome.has_value() && outcome->has_value());
  EXPECT_EQ((*outcome)->description, QStringLiteral("L'envoi de la vidéo a pris trop de temps."));
  EXPECT_THAT(videosLeft(), IsEmpty());
  EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace lumora::test
