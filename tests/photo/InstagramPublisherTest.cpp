/*
 * Drives InstagramPublisher through whole publications against a local HTTP server, with virtual
 * time for the pauses between status polls. Each test queues the replies in the order the requests
 * will come: container, status polls, publication. It then starts the publisher, lets drive() run
 * it to its end and checks the outcome and the requests received. The server keeps its requests
 * for the whole test, so the looping tests note the count before each round and look only at what
 * came after.
 */
#include "core/Log.h"
#include "photo/InstagramPublisher.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingStorage.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::IsEmpty;

// The tests search request addresses and log lines for this text, and expect it in the
// authorization header.
const QString token = QStringLiteral("EAAGsecretToken123");

class InstagramPublisherTest : public ::testing::Test {
 protected:
  // Runs the publication to its end, moving virtual time 2 s whenever the
  // publisher waits for its next status poll.
  std::optional<IGError> drive(std::optional<std::optional<IGError>>& outcome) {
    // The outer optional stays empty until the callback runs; the inner one is empty on success.
    // Each round waits up to 150 ms of real time for a new request or the end. If neither comes,
    // the publisher is taken to be waiting on its timer and virtual time moves one poll interval.
    // Thirty rounds bound the wait, so a publication that never ends fails the test instead of
    // hanging it.
    for (int round = 0; round < 30 && !outcome; ++round) {
      const qsizetype sent = server.requests().size();
      const bool sentMore =
          QTest::qWaitFor([&] { return outcome.has_value() || server.requests().size() > sent; }, 150);
      if (!sentMore) scheduler.advance(InstagramPublisher::pollInterval);
    }
    EXPECT_TRUE(outcome.has_value());
    // No case expects the code -1, so a publication that never ended cannot pass for an expected
    // refusal, nor for a success.
    return outcome.value_or(IGError{-1, QStringLiteral("never ended")});
  }
  std::optional<IGError> publish(bool isStory = true) {
    std::optional<std::optional<IGError>> outcome;
    // Assigning an empty `e` still fills the outer optional, so success ends the loop in drive()
    // just as an error does.
    publisher.publishToInstagram(QStringLiteral("https://backend.test/img.jpg"), QStringLiteral("1784"), token,
                                 isStory, [&](std::optional<IGError> e) { outcome = e; });
    return drive(outcome);
  }
  QList<QByteArray> paths() const {
    QList<QByteArray> result;
    for (const auto& request : server.requests()) result << request.method + ' ' + request.path;
    return result;
  }

  // Members are built in this order and destroyed in reverse. The publisher comes last because its
  // initialiser uses the server's address, the scheduler, the network, the storage and the folder.
  LogCapture log;
  LoopbackHttpServer server;
  VirtualScheduler scheduler;
  QNetworkAccessManager network;
  RecordingStorage storage;
  QTemporaryDir temp;
  InstagramPublisher publisher{{scheduler, network, storage, QUrl(server.baseUrl()), temp.path()}};
};

// Drops the query, so "POST /v19.0/1784/media?image_url=..." compares as "POST /v19.0/1784/media"
// and the parameters can be checked one by one in whatever order they come.
QByteArray pathOf(const QByteArray& methodAndPath) { return methodAndPath.left(methodAndPath.indexOf('?')); }

TEST_F(InstagramPublisherTest, StoriesAndPostsAskForTheirOwnContainer) {
  for (const bool story : {true, false}) {
    SCOPED_TRACE(story ? "story" : "post");
    server.queueResponse(200, R"({"id":"17900"})");
    server.queueResponse(200, R"({"status_code":"FINISHED"})");
    server.queueResponse(200, R"({"id":"555"})");
    const qsizetype before = server.requests().size();
    EXPECT_FALSE(publish(story));
    const QList<QByteArray> sent = paths().mid(before);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(pathOf(sent[0]), "POST /v19.0/1784/media");
    EXPECT_TRUE(sent[0].contains("image_url=https://backend.test/img.jpg"));
    // Comparing with `story` checks both directions: a story must have the media type and no
    // caption, a post the reverse.
    EXPECT_EQ(sent[0].contains("media_type=STORIES"), story);
    EXPECT_EQ(sent[0].contains("caption="), !story);
    // The id from the container reply, 17900, must come back as the polled address and then as the
    // creation_id.
    EXPECT_EQ(sent[1], "GET /v19.0/17900?fields=status_code");
    EXPECT_EQ(sent[2], "POST /v19.0/1784/media_publish?creation_id=17900");
  }
  for (const auto& request : server.requests()) {
    EXPECT_FALSE(request.path.contains(token.toUtf8())) << "the token stays out of every address";
    EXPECT_EQ(request.headers.value("authorization"), "Bearer " + token.toUtf8());
  }
}

TEST_F(InstagramPublisherTest, EachRefusalEndsWithItsCodeAndText) {
  // `requests` counts what the server received, which proves that the publication stops at the
  // refusal. Each case queues exactly as many replies as it expects requests, so none is left over
  // for the next case.
  struct Case {
    const char* shows;
    QList<std::pair<int, QByteArray>> replies;
    int code;
    QString text;
    qsizetype requests;
  };
  const QByteArray pending = R"({"status_code":"IN_PROGRESS"})";
  // One container reply and ten polls make the 11 requests expected below. The polls alternate
  // between "{}" and IN_PROGRESS, so a reply without a status must count as unfinished, not as an
  // error.
  QList<std::pair<int, QByteArray>> neverFinished{{200, R"({"id":"1"})"}};
  for (int i = 0; i < 10; ++i) neverFinished.append({200, i % 2 ? pending : QByteArray("{}")});
  // The code tells the step: 1 for a container error, 2 for a missing or non-numeric container id,
  // 3 for a publish error, 4 for a rejected image, 5 for too many polls. Code 0 covers failed
  // polls and replies with no usable JSON. An error object in the body wins over the HTTP status,
  // so a 400 that carries one gives 1 and not 0.
  const Case cases[] = {
      {"container error wins over its id", {{200, R"({"id":"1","error":{"message":"Jeton expiré","code":190}})"}}, 1,
       QStringLiteral("Jeton expiré"), 1},
      {"container error without message", {{400, R"({"error":{"code":100}})"}}, 1, QStringLiteral("Erreur Conteneur"),
       1},
      {"empty container reply", {{200, "{}"}}, 2, QStringLiteral("ID de création manquant"), 1},
      {"container id that is not a number", {{200, R"({"id":"1/../../me"})"}}, 2,
       QStringLiteral("ID de création manquant"), 1},
      {"ERROR at the first poll", {{200, R"({"id":"1"})"}, {200, R"({"status_code":"ERROR"})"}}, 4,
       QStringLiteral("Instagram a rejeté le format de l'image."), 2},
      {"ten polls without an end", neverFinished, 5, QStringLiteral("Délai d'attente dépassé du côté d'Instagram."),
       11},
      {"publish error without message",
       {{200, R"({"id":"1"})"}, {200, R"({"status_code":"FINISHED"})"}, {200, R"({"error":{"type":"OAuth"}})"}}, 3,
       QStringLiteral("Erreur Publication"), 3},
      {"error status with an empty body", {{500, ""}}, 0, QStringLiteral("Instagram a refusé la requête (HTTP 500)."),
       1},
      {"a page that is not JSON", {{200, "<html>oops</html>"}}, 0, QStringLiteral("Réponse illisible d'Instagram."), 1},
      {"a poll refused with the Graph's message",
       {{200, R"({"id":"1"})"}, {400, R"({"error":{"message":"Session expirée","code":190}})"}}, 0,
       QStringLiteral("Session expirée"), 2},
      {"a poll answered with an HTTP error", {{200, R"({"id":"1"})"}, {503, ""}}, 0,
       QStringLiteral("Instagram a refusé la requête (HTTP 503)."), 2},
      {"a poll whose error has no message", {{200, R"({"id":"1"})"}, {200, R"({"error":{"code":2}})"}}, 0,
       QStringLiteral("Erreur Statut"), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    for (const auto& [status, body] : c.replies) server.queueResponse(status, body);
    const qsizetype before = server.requests().size();
    const std::optional<IGError> error = publish();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, c.code);
    EXPECT_EQ(error->description, c.text);
    EXPECT_EQ(server.requests().size() - before, c.requests);
  }
  for (const QString& line : log.lines()) EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

// A redirect would carry the token to another host: it ends the publication,
// wherever in the sequence it comes, and the other host hears nothing.
TEST_F(InstagramPublisherTest, ARedirectIsRefusedAndTheTokenStaysHome) {
  LoopbackHttpServer elsewhere;
  const QString away = elsewhere.baseUrl() + QStringLiteral("/v19.0/1784/media");
  // Normal replies for the steps before the redirect. With answeredBefore at 2 both are queued,
  // the publish request meets the redirect, and the server must have seen 2 + 1 = 3 requests.
  const QList<QByteArray> answered{R"({"id":"1"})", R"({"status_code":"FINISHED"})"};
  struct Case {
    const char* step;
    int status;
    qsizetype answeredBefore;
  };
  for (const Case& c : {Case{"container", 302, 0}, Case{"status poll", 307, 1}, Case{"publish", 301, 2}}) {
    SCOPED_TRACE(c.step);
    for (qsizetype i = 0; i < c.answeredBefore; ++i) server.queueResponse(200, answered[i]);
    server.queueRedirect(c.status, away);
    const qsizetype before = server.requests().size();
    const std::optional<IGError> error = publish();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->description, QStringLiteral("Instagram a redirigé la requête ailleurs : elle est refusée."));
    EXPECT_EQ(server.requests().size() - before, c.answeredBefore + 1);
  }
  // Gives a stray request time to reach the other server; without the pause the empty list would
  // prove little.
  QTest::qWait(100);
  EXPECT_THAT(elsewhere.requests(), IsEmpty());
}

TEST_F(InstagramPublisherTest, ThreeStatusRepliesThenThePublication) {
  server.queueResponse(200, R"({"id":"9"})");
  server.queueResponse(200, R"({"status_code":"IN_PROGRESS"})");
  server.queueResponse(200, R"({"status_code":"IN_PROGRESS"})");
  server.queueResponse(200, R"({"status_code":"FINISHED"})");
  server.queueResponse(200, "{}");
  EXPECT_FALSE(publish()) << "an empty publish reply is a success";
  // One container request, three polls and one publication.
  EXPECT_EQ(server.requests().size(), 5);
}

TEST_F(InstagramPublisherTest, SharingUploadsAFreshJpegAndRemovesTheLocalCopy) {
  QImage design(60, 90, QImage::Format_RGB32);
  design.fill(Qt::blue);
  QImage overlay(10, 10, QImage::Format_ARGB32);
  overlay.fill(Qt::transparent);
  // Stretched from 10×10 to 60×90, each overlay pixel covers 6×9 design pixels, so the red one
  // reaches (1, 1) while (30, 45) stays transparent and shows the blue design.
  overlay.setPixelColor(0, 0, Qt::red);
  const QString overlayPath = temp.filePath(QStringLiteral("overlay.png"));
  ASSERT_TRUE(overlay.save(overlayPath));
  const QImage laid = InstagramPublisher::applyInstagramOverlay(design, overlayPath);
  EXPECT_EQ(laid.pixelColor(1, 1), QColor(Qt::red)) << "the overlay is stretched over the design";
  EXPECT_EQ(laid.pixelColor(30, 45), QColor(Qt::blue));
  // An overlay that cannot be loaded leaves the design unchanged.
  EXPECT_EQ(InstagramPublisher::applyInstagramOverlay(design, temp.filePath(QStringLiteral("missing.png"))), design);

  const InstagramSettings settings{QStringLiteral("1784"), token, QStringLiteral("post"), QString()};
  // The same design is shared twice, so the object paths can differ only if the publisher makes a
  // new one each time.
  for (int i = 0; i < 2; ++i) {
    server.queueResponse(200, R"({"id":"7"})");
    server.queueResponse(200, R"({"status_code":"FINISHED"})");
    server.queueResponse(200, R"({"id":"8"})");
    std::optional<std::optional<IGError>> outcome;
    publisher.share(design, settings, [] { return true; }, [&](std::optional<IGError> e) { outcome = e; });
    EXPECT_FALSE(drive(outcome));
  }
  ASSERT_EQ(storage.uploads.size(), 2);
  EXPECT_NE(storage.uploads[0].path, storage.uploads[1].path) << "each publication has its own object";
  for (const auto& upload : storage.uploads) {
    EXPECT_EQ(upload.bucket, QStringLiteral("events-media"));
    EXPECT_TRUE(upload.path.startsWith(QStringLiteral("ig_temp/ig_")) && upload.path.endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(upload.options.cacheControl, QStringLiteral("3600"));
    EXPECT_EQ(upload.options.contentType, QStringLiteral("image/jpeg"));
    EXPECT_TRUE(upload.options.upsert);
    EXPECT_EQ(QImage::fromData(upload.data).size(), design.size());
  }
  // The address is decoded first because the query may be percent-encoded. Request 0 is the
  // container of the first share, so it must name the first upload.
  const QByteArray container = QUrl::fromPercentEncoding(server.requests()[0].path).toUtf8();
  EXPECT_TRUE(container.contains("image_url=https://backend.test/storage/v1/object/public/events-media/" +
                                 storage.uploads[0].path.toUtf8()));
  // The pattern matches only the publisher's local copies; overlay.png lies in the same folder and
  // is expected to stay.
  EXPECT_THAT(QDir(temp.path()).entryList({QStringLiteral("ig_*")}, QDir::Files), IsEmpty());

  bool called = false;
  // When the predicate returns false, the share ends silently: no upload, no callback and no local
  // copy left.
  publisher.share(design, settings, [] { return false; }, [&](std::optional<IGError>) { called = true; });
  EXPECT_EQ(storage.uploads.size(), 2) << "the guest left: nothing is uploaded";
  EXPECT_FALSE(called);
  EXPECT_THAT(QDir(temp.path()).entryList({QStringLiteral("ig_*")}, QDir::Files), IsEmpty());
}

}  // namespace
}  // namespace lumora::test
