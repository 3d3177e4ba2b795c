/*
 * Checks how the updater words its version and reports what a feed answers, and how versions are
 * ordered. A loopback server plays the feed over real HTTP, while a virtual scheduler stands in
 * for the clock, so a day passes without waiting.
 */
#include "app/AppUpdater.h"
#include "support/LoopbackHttpServer.h"
#include "support/VirtualScheduler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

TEST(AppUpdaterTest, VersionLabel) {
  test::VirtualScheduler scheduler;
  EXPECT_EQ(AppUpdater(QStringLiteral("2.3"), QStringLiteral("41"), nullptr, scheduler).versionLabel(),
            QStringLiteral("2.3 (41)"));
  EXPECT_EQ(AppUpdater(QString(), QString(), nullptr, scheduler).versionLabel(), QStringLiteral("? (?)"));
}

TEST(AppUpdaterTest, FeedTellsWhetherANewerVersionExists) {
  struct Case {
    int status;
    QByteArray body;
    bool available;
    QString text;
  };
  // Against the running 2.3, the feed's 2.10.0 is newer because 10 exceeds 3 as a number. An older
  // version is not offered, and bad JSON and a 404 end in the same text.
  const Case cases[] = {
      {200, R"({"version":"2.10.0","notes":"Impression plus rapide"})", true,
       QStringLiteral("Nouvelle version disponible : 2.10.0")},
      {200, R"({"version":"2.3"})", false, QStringLiteral("Lumora est à jour")},
      {200, R"({"version":"1.9.9"})", false, QStringLiteral("Lumora est à jour")},
      {200, "not json", false, QStringLiteral("Vérification impossible")},
      {404, "", false, QStringLiteral("Vérification impossible")},
  };
  for (const Case& c : cases) {
    test::LoopbackHttpServer server;
    server.setResponse(c.status, c.body);
    QNetworkAccessManager network;
    test::VirtualScheduler scheduler;
    AppUpdater updater(QStringLiteral("2.3"), QStringLiteral("41"),
                       std::make_unique<UpdateFeed>(network, QUrl(server.baseUrl() + "/feed.json")), scheduler);
    // The check starts without a further call. The loop reads the text before waiting, so a
    // finished check costs no wait.
    QSignalSpy changes(&updater, &AppUpdater::statusChanged);
    while (updater.statusText() == QStringLiteral("Recherche de mises à jour…")) ASSERT_TRUE(changes.wait(5000));
    EXPECT_EQ(updater.updateAvailable(), c.available) << c.body.toStdString();
    EXPECT_EQ(updater.statusText(), c.text) << c.body.toStdString();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "GET");

    // One request was counted just above, so the second comes from this advance.
    scheduler.advance(24h);
    EXPECT_TRUE(server.waitForRequests(2)) << "checks again a day later";
  }
}

// Parts are compared from the left, and a missing one counts as zero: 2.0 equals 2.0.0.
TEST(AppUpdaterTest, VersionsCompareNumerically) {
  EXPECT_GT(UpdateFeed::compareVersions("1.10", "1.9"), 0);
  EXPECT_EQ(UpdateFeed::compareVersions("2.0", "2.0.0"), 0);
  EXPECT_LT(UpdateFeed::compareVersions("2.0.1", "2.1"), 0);
}

}  // namespace
}  // namespace lumora
