/*
 * Runs MediaSharing over a sync queue and a development backend, and checks which state, link and
 * offer it gives for a file. Each test starts a CloudSyncRig, wraps its queue in a MediaSharing
 * together with a callback that tells whether there is an account, queues a file and then asks for
 * the state by the file's path. Network loss is played by taking the probe down and reporting the
 * connectivity as lost, and backend trouble by delaying or failing the upload route.
 */
#include "cloud/MediaSharing.h"

#include "cloud/CloudSyncRig.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

using State = MediaSharing::State;
using Route = dev::DevBackendServer::Route;

const Route uploads{"POST", QStringLiteral("/storage/v1/object/events-media"), {}};
const QString gala = QStringLiteral("Gala");

// The rule every QR popup reads, over the real queue and the development
// backend: each case brings one file to where the queue stands with it.
TEST(MediaSharingTest, TheStateFollowsWhereTheQueueStandsWithTheFile) {
  struct Case {
    const char* shows;
    // Runs on a started rig. A failed ASSERT inside it leaves only the lambda, so the loop still
    // goes on to its own expectations.
    std::function<void(CloudSyncRig&, const QString& path)> bring;
    State expected;
  };
  const QByteArray refusal =
      R"({"statusCode":"403","error":"Unauthorized","message":"new row violates row-level security policy"})";
  const Case cases[] = {
      {"uploaded: its link",
       [](CloudSyncRig& rig, const QString& path) {
         rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
         ASSERT_TRUE(rig.drained());
       },
       State::link},
      {"queued while the network is usable: on its way",
       [](CloudSyncRig& rig, const QString& path) {
         // Five minutes keeps the upload unanswered while the state is read, which is why this
         // case doesn't wait for the queue to drain.
         rig.server.delayNext(uploads, std::chrono::minutes(5));
         rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
       },
       State::uploading},
      {"queued while the network is gone: waiting for it",
       [](CloudSyncRig& rig, const QString& path) {
         // The network goes away before the file is queued, so that no upload can finish first and
         // turn the state into a link.
         rig.probe.down();
         rig.connectivity.report(false);
         rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
       },
       State::offline},
      {"set aside after three network failures: the probe sends it again",
       [](CloudSyncRig& rig, const QString& path) {
         // A 502 with an HTML page counts as a network failure, so three of them still leave the
         // file waiting. The 403 with a JSON body in the next case, also sent three times, ends as
         // refused.
         rig.server.failNext(uploads, 502, "<html>Bad Gateway</html>", "text/html", 3);
         rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
         ASSERT_TRUE(rig.drained());
       },
       State::offline},
      {"refused by the backend three times: nothing will come",
       [&](CloudSyncRig& rig, const QString& path) {
         rig.server.failNext(uploads, 403, refusal, "application/json", 3);
         rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
         ASSERT_TRUE(rig.drained());
       },
       State::refused},
      {"too large for the backend: refused for its size at once",
       [](CloudSyncRig& rig, const QString& path) {
         rig.server.failNext(uploads, 413, R"({"statusCode":"413","error":"Payload too large"})", "application/json");
         rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
         ASSERT_TRUE(rig.drained());
       },
       State::refused},
      {"gone from the disk: it waits for the operator, not the network",
       [](CloudSyncRig& rig, const QString& path) {
         // Being offline holds the file in the queue while it is deleted from the disk. With the
         // network up, the upload could win the race and the case would end in a link.
         rig.probe.down();
         rig.connectivity.report(false);
         rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
         ASSERT_TRUE(QFile::remove(path));
         rig.probe.up();
         rig.connectivity.report(true);
         ASSERT_TRUE(rig.drained());
       },
       State::refused},
      {"never queued, or taken off the queue by the operator",
       [](CloudSyncRig& rig, const QString& path) {
         rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
         // The rig is new for each case, so the first pending job is the one just queued.
         rig.sync->deleteJob(rig.sync->pendingJobs().value(0).id.toString());
       },
       State::refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shows);
    // A fresh rig keeps a delayed answer, a planned failure or a lost network from reaching the
    // next case.
    CloudSyncRig rig;
    rig.start();
    MediaSharing sharing(*rig.sync, [] { return true; });
    // The spy has to exist before the file is brought to its state, or it would miss the signals
    // counted below.
    QSignalSpy changed(&sharing, &MediaSharing::changed);
    const QString path = rig.media(QStringLiteral("design.jpg"));
    c.bring(rig, path);
    EXPECT_EQ(sharing.stateOf(path), c.expected);
    EXPECT_EQ(sharing.linkOf(path).isEmpty(), c.expected != State::link);
    EXPECT_GE(changed.count(), 1) << "the popups hear every move";
    // The offer depends on the account and not on the file's state, so it holds for refused files
    // too.
    EXPECT_TRUE(sharing.isOffered());
  }
}

// The account's session ended: a waiting file offers no code and no spinner
// until a session comes back, then it leaves and its code shows.
TEST(MediaSharingTest, AFileWaitingForANewSignInIsUnavailableUntilASessionReturns) {
  CloudSyncRig rig;
  // Signing out before the start means the queue never has a session to upload with.
  ASSERT_EQ(BackendRig::outcome([&](auto done) { rig.client->signOut(done); }), std::nullopt);
  rig.start();
  // The callback still reports an account, so the refused state below comes from the ended session
  // and not from the rule for guests.
  MediaSharing sharing(*rig.sync, [] { return true; });
  QSignalSpy changed(&sharing, &MediaSharing::changed);
  const QString path = rig.media(QStringLiteral("waiting.jpg"));
  rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
  EXPECT_EQ(sharing.stateOf(path), State::refused);
  EXPECT_EQ(sharing.stateOf(QString()), State::refused) << "nor a file still being made";

  // Nothing queues the file a second time: the sign-in alone must set the waiting job going.
  ASSERT_EQ(CloudSyncRig::signIn(*rig.client), std::nullopt);
  EXPECT_GE(changed.count(), 1);
  ASSERT_TRUE(rig.drained());
  EXPECT_EQ(sharing.stateOf(path), State::link);
}

TEST(MediaSharingTest, AFileStillBeingMadeWaitsAndAGuestIsNotOffered) {
  CloudSyncRig rig;
  rig.start();
  bool account = true;
  // The flag is captured by reference, so changing it below reaches the same MediaSharing object.
  MediaSharing sharing(*rig.sync, [&] { return account; });
  // An empty path stands for a file not yet written. Its state follows the network alone as long
  // as there is an account.
  EXPECT_EQ(sharing.stateOf(QString()), State::uploading);
  rig.probe.down();
  rig.connectivity.report(false);
  EXPECT_EQ(sharing.stateOf(QString()), State::offline);

  // The network is still down at this point, so refused instead of offline shows that the missing
  // account takes precedence.
  account = false;
  const QString path = rig.media(QStringLiteral("guest.jpg"));
  rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
  EXPECT_FALSE(sharing.isOffered());
  EXPECT_EQ(sharing.stateOf(path), State::refused) << "a guest's file has no account to go to";
  EXPECT_EQ(sharing.stateOf(QString()), State::refused);
}

}  // namespace
}  // namespace lumora::test
