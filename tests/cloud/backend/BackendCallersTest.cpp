/*
 * Runs two of the booth's features, print counting and Instagram publishing, against a development
 * backend and reads the outcome from that backend's store. The fixture signs a client in; the
 * Graph side is a loopback server with scripted answers. Network replies arrive in real time while
 * the publisher's polling waits on a virtual clock, so the second test has to drive both.
 */
#include "photo/InstagramPublisher.h"
#include "photo/PrintManager.h"
#include "settings/AppSettings.h"
#include "support/BackendRig.h"
#include "support/LoopbackHttpServer.h"
#include "support/VirtualScheduler.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// The booth's own callers of the backend, unchanged, reach the development
// backend through a signed-in client.
struct SignedInBooth : BackendRig {
  // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and cannot be
  // used in a constructor.
  SignedInBooth() {
    client = makeClient();
    EXPECT_EQ(signIn(*client), std::nullopt);
  }
  std::unique_ptr<BackendClient> client;
  QTemporaryDir dir;
};

TEST(BackendCallersTest, ThePrintCountReachesTheEventsRow) {
  SignedInBooth booth;
  UserDefaults defaults(booth.dir.filePath(QStringLiteral("settings.ini")));
  InMemorySecureStore secrets;
  AppSettings settings(defaults, secrets);
  PrintManager printManager(settings, defaults, [&]() -> BackendClient& { return *booth.client; },
                            booth.dir.filePath(QStringLiteral("Pictures")), QUrl(QStringLiteral("http://127.0.0.1:9")));
  // The row starts at 3 and has no print_limit, so the 12 and 200 found below can come only from
  // the sync.
  booth.server.rest().insertRowAs(booth.userID, QStringLiteral("events"),
                                  {{QStringLiteral("id"), QStringLiteral("E-7")}, {QStringLiteral("print_count"), 3}});

  printManager.syncPrintCountToCloud(QStringLiteral("E-7"), 12, 200);
  // The sync call is given no callback, so the store is polled until the row changes, for 20
  // seconds at most.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return booth.store.rows(QStringLiteral("events")).first().values.value(QLatin1String("print_count")) == 12; },
      20000));
  EXPECT_EQ(booth.store.rows(QStringLiteral("events")).first().values.value(QLatin1String("print_limit")), 200);
}

TEST(BackendCallersTest, AnInstagramPublicationUploadsToPublicStorage) {
  SignedInBooth booth;
  LoopbackHttpServer graph;
  graph.queueResponse(200, R"({"id":"7"})");
  graph.queueResponse(200, R"({"status_code":"FINISHED"})");
  graph.queueResponse(200, R"({"id":"8"})");
  VirtualScheduler scheduler;
  QNetworkAccessManager network;
  InstagramPublisher publisher({scheduler, network, *booth.client, QUrl(graph.baseUrl()), booth.dir.path()});
  QImage design(60, 90, QImage::Format_RGB32);
  design.fill(Qt::blue);

  // The outer optional tells whether the callback ran, the inner one holds the error; a single
  // optional could not tell success from no answer.
  std::optional<std::optional<IGError>> outcome;
  publisher.share(design, {QStringLiteral("1784"), QStringLiteral("EAAGtoken"), QStringLiteral("post"), QString()},
                  [] { return true; }, [&](std::optional<IGError> error) { outcome = error; });
  // Each round gives the sockets up to 200 ms of real time, then moves the virtual clock on by one
  // poll interval.
  for (int round = 0; round < 30 && !outcome; ++round) {
    if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 200)) scheduler.advance(InstagramPublisher::pollInterval);
  }
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(*outcome, std::nullopt);

  const auto objects = booth.store.objects(QStringLiteral("events-media"));
  ASSERT_EQ(objects.size(), 1);
  EXPECT_EQ(objects[0].contentType, QStringLiteral("image/jpeg"));
  EXPECT_EQ(QImage::fromData(objects[0].data).size(), design.size());
  // The address is percent-encoded in the request, so the path is decoded before image_url is
  // looked for.
  const QByteArray container = QUrl::fromPercentEncoding(graph.requests().first().path).toUtf8();
  const QUrl address = booth.client->publicStorageURL(QStringLiteral("events-media"), objects[0].name);
  EXPECT_TRUE(container.contains("image_url=" + address.toString().toUtf8())) << container.toStdString();
  const auto read = booth.raw("GET", address.path(QUrl::FullyEncoded));
  EXPECT_EQ(read.body, objects[0].data) << "Instagram reads it without any key";
}

}  // namespace
}  // namespace lumora::test
