/*
 * Drives CloudSyncManager against a development backend and checks its queue, its links, its log
 * and the requests the backend received. A typical test arms a fault or a delay on the server,
 * starts a manager through the rig, queues local files and waits for the queue to settle. Two
 * clocks are in play: QTest::qWaitFor spends real time, while the rig's runUntil also moves the
 * virtual scheduler that times retry pauses and recovery probes. Calling rig.start() again plays a
 * restart: a new manager reads the saved state, and references to the earlier one must no longer
 * be used.
 */
#include "cloud/CloudSyncManager.h"

#include "CloudSyncRig.h"
#include "cloud/AuthManager.h"
#include "core/Log.h"
#include "core/UuidSource.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThreadPool>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes its allocator hands out now.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using Route = dev::DevBackendServer::Route;
using ::testing::ElementsAre;

const QString uuid = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
const QString gala = QStringLiteral("2026-07-14_Gala_3F2504");
// The route stops at the bucket, yet a fault armed on it strikes uploads whose path goes on with
// the account's folder, the event's folder and the file name.
const Route uploads{"POST", QStringLiteral("/storage/v1/object/events-media"), {}};
const Route photosWrites{"POST", QStringLiteral("/rest/v1/photos"), {}};

// Counts attempts, not stored objects: a POST that the server failed or refused counts like one
// that succeeded, so a file refused three times gives 3.
qsizetype uploadsSent(const CloudSyncRig& rig) {
  return std::count_if(rig.server.received().cbegin(), rig.server.received().cend(), [](const auto& request) {
    return request.method == "POST" && request.path.startsWith(QLatin1String("/storage/v1/object/events-media/"));
  });
}

// A stored name: `plain` with the booth's keyed part before its extension.
bool isKeyedName(const QString& stored, const QString& plain) {
  // The plain name is cut at its last dot, so it must have an extension: Photo_ete_1.jpg gives
  // Photo_ete_1 and .jpg, and the stored name must read Photo_ete_1_, sixteen lower-case hex
  // digits, then .jpg. Both parts are escaped, otherwise the dot would match any character.
  const qsizetype dot = plain.lastIndexOf(u'.');
  const QRegularExpression pattern(
      QStringLiteral("^%1_[0-9a-f]{16}%2$")
          .arg(QRegularExpression::escape(plain.left(dot)), QRegularExpression::escape(plain.mid(dot))));
  return pattern.match(stored).hasMatch();
}

// The leading emoji serves as the kind of a log line: ⚠️ for an attempt that will be repeated, 🚫
// for a file set aside, 🗑️ for a removal. Tests count these prefixes to tell a retry from a final
// failure, so changing an emoji in the manager's messages breaks them.
QStringList linesStartingWith(const LogCapture& log, const QString& prefix) {
  QStringList found;
  for (const QString& line : log.lines())
    if (line.startsWith(prefix)) found.append(line);
  return found;
}

TEST(CloudSyncManagerTest, WithoutABackendJobsWaitInMemoryAndAKnownFileIsNeverQueuedTwice) {
  // With no backend nothing is ever sent, so the test plays the end of an upload itself by calling
  // uploadFinished. That call takes the job of the first file out of the queue and records its
  // link, while the second file stays pending.
  CloudSyncManager sync(nullptr);
  EXPECT_TRUE(sync.isOnline()) << "no connectivity information counts as usable";
  const QString linked = QStringLiteral("/m/Digital_A.jpg");
  const QString failed = QStringLiteral("/m/Digital_B.jpg");
  sync.addToQueue(linked, QStringLiteral("E1"), gala, {});
  sync.uploadFinished(linked, QStringLiteral("https://site.test/p/A"));
  sync.addToQueue(failed, QStringLiteral("E1"), gala, QStringLiteral("S1"));

  // Both files are offered again, this time without a session. The linked one must get no new job,
  // and the queued one must keep its first job together with the session S1 it was queued with.
  // The turn of the event loop that follows lets deferred work run before the queue is checked.
  sync.addToQueue(linked, QStringLiteral("E1"), gala, {});
  sync.addToQueue(failed, QStringLiteral("E1"), gala, {});
  QCoreApplication::processEvents();

  EXPECT_EQ(sync.pendingUploads(), QStringList{failed}) << "same file twice is one job; a linked file gets none";
  EXPECT_EQ(sync.pendingJobs().first().sessionID, QStringLiteral("S1"));

  const QString fresh = QStringLiteral("/m/Digital_C.jpg");
  const QString other = QStringLiteral("/m/Digital_D.jpg");
  // Of the five entries two are taken: the linked file has its link, the next one is already
  // queued, and the second mention of Digital_C.jpg repeats the first. The two new files go behind
  // the job already there, in the order of the listing.
  sync.addAllToQueue({linked, failed, fresh, fresh, other}, QStringLiteral("E1"), gala);
  EXPECT_EQ(sync.pendingUploads(), (QStringList{failed, fresh, other})) << "a whole listing at once, each file once";
  EXPECT_FALSE(sync.pendingJobs().last().sessionID.has_value());
  EXPECT_EQ(sync.uploadedMedias(), (QVariantMap{{linked, QStringLiteral("https://site.test/p/A")}}));
  sync.uploadFinished(QStringLiteral("/m/never-queued.jpg"), QStringLiteral("https://site.test/p/C"));
  EXPECT_EQ(sync.uploadedMedias().size(), 1) << "a file no longer queued gets no link";
}

// The operator signs out every session of the account from the dashboard: the
// booth's next renewal is refused, and what it had to upload waits for the
// next sign-in instead of going out under the public key.
TEST(CloudSyncManagerTest, TheFilesOfABoothWhoseSessionTheBackendEndedWaitForTheNextSignIn) {
  struct Case {
    const char* name;
    bool offlineCache;  // the account's offline credentials are on the booth
  };
  const Case cases[] = {{"falls back to the offline session", true}, {"sign-in screen at the next return home", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloudSyncRig rig;
    // The short lifetime makes the booth ask for a renewal as soon as it wants to upload. That
    // request is where it learns that the account's session has ended; with a long-lived token it
    // would go on believing the token valid.
    rig.server.settings().accessTokenLifetimeSeconds = 30;  // every use renews it
    ASSERT_EQ(CloudSyncRig::signIn(*rig.client), std::nullopt);
    UserDefaults boothDefaults(rig.dir.filePath(QStringLiteral("booth.ini")));
    AppSettings settings(boothDefaults, rig.keyring);
    // The cache is filled before AuthManager is built and before the session ends, so that the
    // first case has something to fall back to. The second case leaves it empty, and its booth can
    // only ask for a new sign-in.
    if (c.offlineCache)
      OfflineCredentialCache(rig.keyring, boothDefaults, 64).save(CloudSyncRig::email, CloudSyncRig::password);
    AuthManager auth(boothDefaults, *rig.client, rig.keyring, settings, AuthOptions{{}, 64});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !auth.isRestoringSession(); }, 20000));
    ASSERT_EQ(auth.currentUser()->id, rig.userID.toUpper());
    QSignalSpy ended(&auth, &AuthManager::accountSessionEnded);
    LogCapture log;

    // The dashboard is a second client on the same account with a secure store of its own, so its
    // sign-in does not replace the session kept in the booth's keyring. Its token then authorizes
    // a logout with global scope, which ends the booth's session as well.
    InMemorySecureStore dashboardKeyring;
    const auto dashboard = rig.makeClient(dashboardKeyring);
    ASSERT_EQ(CloudSyncRig::signIn(*dashboard), std::nullopt);
    const auto logout =
        rig.raw("POST", QStringLiteral("/auth/v1/logout?scope=global"),
                {{"apikey", rig.anonKey()}, {"Authorization", "Bearer " + dashboard->session()->accessToken.toUtf8()}});
    ASSERT_EQ(logout.status, 204);
    // Marks where the requests sent after the logout begin. The loop further down looks from this
    // index on, because the sign-ins before it rightly carried the public key.
    const qsizetype sentBefore = rig.server.received().size();

    CloudSyncManager& sync = rig.start();
    sync.addToQueue(rig.media(QStringLiteral("Digital_A.jpg")), QStringLiteral("E1"), gala, {});
    sync.addToQueue(rig.media(QStringLiteral("Digital_B.jpg")), QStringLiteral("E1"), gala, {});
    ASSERT_TRUE(rig.runUntil([&] { return ended.count() == 1 && !sync.isSyncing(); }));
    // Two recovery intervals pass after the session has ended, enough for at least two probes. An
    // answered probe must not send the waiting files, nor make the booth announce the end of the
    // session a second time.
    const auto later = rig.scheduler.elapsed() + 2 * CloudSyncManager::recoveryInterval;
    ASSERT_TRUE(rig.runUntil([&] { return rig.scheduler.elapsed() >= later; }));  // recovery probes come and go
    ASSERT_GE(rig.probe.asked(), 2);

    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(auth.isAuthenticated(), true) << "never in the middle of a visit";
    // With cached credentials the booth moves to the offline user at once. Without them the
    // account's user stays in place and only isSignInDue() turns true, so a guest in the middle of
    // a visit sees no sign-in screen.
    EXPECT_EQ(auth.currentUser()->id, c.offlineCache ? AuthManager::offlineAutoUserID : rig.userID.toUpper());
    EXPECT_EQ(auth.isSignInDue(), !c.offlineCache);
    EXPECT_EQ(log.lines().filter(QStringLiteral("Session du compte terminée")).size(), 1);
    for (qsizetype i = sentBefore; i < rig.server.received().size(); ++i) {
      const auto& request = rig.server.received()[i];
      if (request.path.startsWith(QLatin1String("/auth/"))) continue;  // renewals and sign-ins go under it
      EXPECT_NE(request.headers.value("authorization"), "Bearer " + rig.anonKey())
          << "sent under the public key: " << request.method.toStdString() << ' ' << request.path.toStdString();
    }
    EXPECT_EQ(uploadsSent(rig), 0);
    ASSERT_EQ(sync.pendingJobs().size(), 2);
    for (const SyncJob& job : sync.pendingJobs()) {
      EXPECT_EQ(job.status, JobStatus::pending);
      EXPECT_EQ(job.retryCount, 0) << "no attempt is charged to a file that was never sent";
    }
    EXPECT_TRUE(auth.sessionEnded()) << "the screens say the session ended";
    // Returning to rest is the moment a due sign-in takes effect: the booth without cached
    // credentials stops being authenticated, the other one goes on under its offline user.
    auth.boothAtRest();
    EXPECT_EQ(auth.isAuthenticated(), c.offlineCache) << "the sign-in screen once the guest has gone";
    // The operator asks for the sign-in screen rather than working offline.
    auth.signInAgain();
    EXPECT_FALSE(auth.isAuthenticated());
    EXPECT_FALSE(auth.sessionEnded());
    EXPECT_EQ(OfflineCredentialCache(rig.keyring, boothDefaults, 64).completeEmail().has_value(), c.offlineCache)
        << "the offline credentials stay for the next time the network is gone";

    // No retry is asked for after the login. The jobs stayed pending rather than failed, so the
    // new session alone must set the queue going, and two upload requests in all show that neither
    // file was sent before or sent twice.
    auth.login(CloudSyncRig::email, CloudSyncRig::password);
    ASSERT_TRUE(rig.runUntil([&] { return sync.pendingJobs().isEmpty(); }));
    EXPECT_EQ(auth.currentUser()->id, rig.userID.toUpper());
    EXPECT_FALSE(auth.sessionEnded());
    EXPECT_EQ(sync.uploadedMedias().size(), 2);
    EXPECT_EQ(uploadsSent(rig), 2);
  }
}

TEST(CloudSyncManagerTest, AFailedJobKeepsItsPlaceAndGetsNoSecondJob) {
  CloudSyncRig rig;
  const QString path = rig.media(QStringLiteral("gone.jpg"));
  // The file is created and then removed, so the job fails for want of its file and stays in the
  // queue. Queuing the same path again must find that failed job by its path: it neither adds a
  // second one nor turns the first back to pending.
  QFile::remove(path);
  rig.start().addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  rig.sync->addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_EQ(rig.sync->pendingJobs().size(), 1);
  EXPECT_EQ(rig.sync->pendingJobs().first().status, JobStatus::failed);
}

TEST(CloudSyncManagerTest, AQueuedFileIsUploadedRecordedAndLinkedThenSavedAcrossARestart) {
  CloudSyncRig rig;
  LogCapture log;
  const QString path = rig.media(QStringLiteral("Digital_%1.jpg").arg(uuid));
  CloudSyncManager& sync = rig.start();
  QSignalSpy links(&sync, &CloudSyncManager::uploadedMediasChanged);
  sync.addToQueue(path, QStringLiteral("E1"), gala, QStringLiteral("lead-7"));
  ASSERT_TRUE(rig.drained());

  // The public link is made of the site, the account's folder and the id of the photo row. For a
  // file named Digital_ plus a UUID that id is the UUID itself, which lets a QR code printed
  // before the upload lead to the right page.
  const QString link = QStringLiteral("https://site.test/p/") + rig.folder() + u'/' + uuid;
  EXPECT_EQ(sync.uploadedMedias(), (QVariantMap{{path, link}}));
  EXPECT_TRUE(sync.pendingJobs().isEmpty());
  EXPECT_EQ(links.count(), 1);
  // Dashes go from the event folder and from the file's UUID alike: 2026-07-14_Gala_3F2504 becomes
  // 20260714_Gala_3F2504. The row's id keeps its dashes, so the storage path and the id must not
  // be derived from each other by plain copying.
  const QString storagePath =
      rig.folder() + QStringLiteral("/20260714_Gala_3F2504/Digital_%1.jpg").arg(QString(uuid).remove(u'-'));
  ASSERT_EQ(rig.objects().size(), 1);
  EXPECT_EQ(rig.objects().first().name, storagePath);
  EXPECT_EQ(rig.objects().first().contentType, QStringLiteral("image/jpeg"));
  EXPECT_EQ(rig.objects().first().cacheControl, QStringLiteral("max-age=3600"));
  ASSERT_EQ(rig.photoRows().size(), 1);
  const QJsonObject row = rig.photoRows().first();
  EXPECT_EQ(row.value(QStringLiteral("id")).toString(), uuid) << "the printed QR code's id";
  EXPECT_EQ(row.value(QStringLiteral("event_id")).toString(), QStringLiteral("E1"));
  EXPECT_EQ(row.value(QStringLiteral("session_id")).toString(), QStringLiteral("lead-7"));
  EXPECT_EQ(row.value(QStringLiteral("storage_path")).toString(), storagePath);
  // The t parameter is the rig's time in seconds with six decimals. Its whole part, 1778307200, is
  // 978307200 + 800000000, the same sum that the key of a set-aside queue copy uses further down.
  EXPECT_EQ(row.value(QStringLiteral("image_url")).toString(),
            rig.client->publicStorageURL(QStringLiteral("events-media"), storagePath).toString() +
                QStringLiteral("?t=1778307200.250000"));
  // The whole log is compared, in order: one start, one success, one end. A message added to the
  // normal path of an upload has to be added here too.
  EXPECT_THAT(log.lines(), ElementsAre(QStringLiteral("🔄 Cloud: Démarrage de la synchronisation..."),
                                       QStringLiteral("✅ Cloud: Fichier synchronisé avec succès !"),
                                       QStringLiteral("⏸️ Cloud: Synchronisation de la file terminée.")));

  rig.sync.reset();
  rig.start();
  EXPECT_EQ(rig.sync->uploadedMedias(), (QVariantMap{{path, link}})) << "the link survives the restart";
}

// The files the booth sent, by the plain name of each, in the order sent.
QStringList sentFiles(const CloudSyncRig& rig, const QStringList& names) {
  // A request is matched to its file by the base name, because the stored name gets a keyed part
  // before the extension: GIF_older1.gif is sent as GIF_older1_ plus hex digits. No base name in
  // the list may be contained in another, or one request would count for both. A repeated upload
  // appears once per attempt.
  QStringList sent;
  for (const auto& request : rig.server.received())
    if (request.method == "POST" && request.path.startsWith(QLatin1String("/storage/v1/object/events-media/")))
      for (const QString& name : names)
        if (request.path.contains(QFileInfo(name).completeBaseName())) sent.append(name);
  return sent;
}

QStringList mediaPaths(CloudSyncRig& rig, const QStringList& names) {
  QStringList paths;
  for (const QString& name : names) paths.append(rig.media(name));
  return paths;
}

TEST(CloudSyncManagerTest, TheFileAGuestHasJustMadeGoesAheadOfWhatTheGalleryOffered) {
  CloudSyncRig rig;
  const QStringList names = {QStringLiteral("GIF_older1.gif"), QStringLiteral("GIF_older2.gif"),
                             QStringLiteral("Digital_offered.jpg"), QStringLiteral("GIF_fresh.gif")};
  const QStringList paths = mediaPaths(rig, names);
  CloudSyncManager& sync = rig.start();
  // The gallery's reload offered every file, the one just saved among them.
  sync.addAllToQueue(paths.mid(0, 3), QStringLiteral("E1"), gala);
  // Files queued one at a time go ahead of those a listing offered, in the order they were asked
  // for. The queue holds older1, older2 and offered; fresh goes to the front, then offered,
  // already queued, moves up behind it. The order sent is fresh, offered, older1, older2.
  sync.addToQueue(paths[3], QStringLiteral("E1"), gala, {});
  sync.addToQueue(paths[2], QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  EXPECT_EQ(sentFiles(rig, names), (QStringList{names[3], names[2], names[0], names[1]}));
  EXPECT_EQ(sync.uploadedMedias().size(), 4);
}

TEST(CloudSyncManagerTest, AGuestsFileWaitsOnlyForTheUploadUnderWay) {
  CloudSyncRig rig;
  const QStringList names = {QStringLiteral("GIF_older1.gif"), QStringLiteral("GIF_older2.gif"),
                             QStringLiteral("GIF_older3.gif"), QStringLiteral("GIF_fresh.gif")};
  const QStringList paths = mediaPaths(rig, names);
  CloudSyncManager& sync = rig.start();
  sync.addAllToQueue(paths.mid(0, 3), QStringLiteral("E1"), gala);
  // The fresh file is added once the drain runs, so it cannot overtake the upload already chosen.
  // It must still pass the other files of the listing.
  ASSERT_TRUE(rig.runUntil([&] { return sync.isSyncing(); }));
  sync.addToQueue(paths[3], QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  const QStringList sent = sentFiles(rig, names);
  ASSERT_EQ(sent.size(), 4);
  // Index 1 means the first older file was already on its way. Index 0 is accepted as well, since
  // isSyncing() can be true before the first request has left.
  EXPECT_LE(sent.indexOf(names[3]), 1) << "after the upload under way, if any: " << sent.join(u' ').toStdString();
}

TEST(CloudSyncManagerTest, StoredNamesContentAndRowIdsFollowTheLocalFile) {
  struct Case {
    const char* name;
    QString file;
    QByteArray bytes;  // empty: a small JPEG image
    bool signedIn;
    QString storedAs;  // under the account's folder and the event's, before the keyed part of a name without UUID
    QString contentType;
    // True when the bytes sent differ from the local file although the picture keeps its size, as
    // for a readable JPEG. False means the stored bytes equal the local ones.
    bool reencoded;
  };
  // The literal is split on purpose: a hex escape takes every hex digit after it, so the f of ftyp
  // would be read as part of the last one. QByteArrayLiteral takes its length from the array, so
  // the leading zero bytes are kept.
  const QByteArray movie = QByteArrayLiteral(
      "\x00\x00\x00\x14"
      "ftypqt  movie bytes");
  const Case cases[] = {
      {"a Digital_ UUID, its dashes dropped from the stored name",
       QStringLiteral("Digital_%1.jpg").arg(uuid),
       {},
       true,
       QStringLiteral("Digital_%1.jpg").arg(QString(uuid).remove(u'-')),
       QStringLiteral("image/jpeg"),
       true},
      {"accents and spaces folded",
       QStringLiteral("Photo été 1.jpg"),
       {},
       true,
       QStringLiteral("Photo_ete_1.jpg"),
       QStringLiteral("image/jpeg"),
       true},
      {"an upper-case extension is still a JPEG and keeps its letters",
       QStringLiteral("SHOT.JPG"),
       {},
       true,
       QStringLiteral("SHOT.JPG"),
       QStringLiteral("image/jpeg"),
       true},
      {"a .mov goes unchanged", QStringLiteral("clip.mov"), movie, true, QStringLiteral("clip.mov"),
       QStringLiteral("application/octet-stream"), false},
      {"a gif goes unchanged", QStringLiteral("anim.gif"), QByteArrayLiteral("GIF89a..."), true,
       QStringLiteral("anim.gif"), QStringLiteral("image/gif"), false},
      {"a .jpg that is no image goes as bytes", QStringLiteral("broken.jpg"), QByteArrayLiteral("not a jpeg"), true,
       QStringLiteral("broken.jpg"), QStringLiteral("application/octet-stream"), false},
      {"quotes, commas and emoji are dropped from the name", QStringLiteral("l'\"invité\", 🎉 2.mp4"),
       QByteArrayLiteral("mp4 bytes"), true, QStringLiteral("linvite__2.mp4"), QStringLiteral("video/mp4"), false},
      {"no user: the file waits, never sent under the public key",
       QStringLiteral("nobody.gif"),
       QByteArrayLiteral("GIF89a"),
       false,
       {},
       QStringLiteral("image/gif"),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloudSyncRig rig;
    if (!c.signedIn) {
      // A client built without a stored session holds nothing but the public key. It must replace
      // the rig's client before rig.start(), which builds the manager.
      rig.client = std::make_unique<BackendClient>(rig.server.baseUrl(), rig.server.settings().anonKey);
    }
    const QString path = rig.media(c.file, c.bytes);
    rig.start().addToQueue(path, QStringLiteral("E1"), gala, {});
    if (!c.signedIn) {
      // Time for two recovery probes. The job must still be pending at the end, not failed: a
      // missing session charges the file no attempt, and no upload request may have gone out.
      const auto later = rig.scheduler.elapsed() + CloudSyncManager::recoveryInterval * 2;
      ASSERT_TRUE(rig.runUntil([&] { return rig.scheduler.elapsed() >= later; }));
      EXPECT_EQ(uploadsSent(rig), 0);
      ASSERT_EQ(rig.sync->pendingJobs().size(), 1);
      EXPECT_EQ(rig.sync->pendingJobs().first().status, JobStatus::pending);
      continue;
    }
    ASSERT_TRUE(rig.drained());
    ASSERT_EQ(rig.objects().size(), 1);
    const auto object = rig.objects().first();
    const QString folder = rig.folder() + QStringLiteral("/20260714_Gala_3F2504/");
    ASSERT_TRUE(object.name.startsWith(folder));
    const QString storedName = object.name.mid(folder.size());
    // A name holding a UUID is already unique and is stored exactly as listed. For the others the
    // table gives the plain name, and the stored one must carry the keyed part, which keeps two
    // names that fold to the same text apart.
    if (MediaNames::holdsUuid(c.file))
      EXPECT_EQ(storedName, c.storedAs);
    else
      EXPECT_TRUE(isKeyedName(storedName, c.storedAs)) << storedName.toStdString();
    EXPECT_EQ(object.contentType, c.contentType);
    QFile local(path);
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    if (c.reencoded) {
      // Different bytes alone would also fit a damaged upload, so the stored object is decoded too
      // and must still measure 16 by 12, the size of the rig's small image.
      EXPECT_NE(object.data, local.readAll());
      EXPECT_EQ(QImage::fromData(object.data).size(), QSize(16, 12));
    } else {
      EXPECT_EQ(object.data, local.readAll());
    }
    // The id of a name without UUID is not known beforehand, so it is read back from the photo
    // row. The link must lead to the row that was really written.
    const QString id = rig.photoRows().value(0).value(QStringLiteral("id")).toString();
    EXPECT_EQ(rig.sync->uploadedMedias().value(path).toString(),
              QStringLiteral("https://site.test/p/") + rig.folder() + u'/' + id);
  }
}

TEST(CloudSyncManagerTest, AFailedUploadIsTriedThreeTimesTwoSecondsApartThenSetAside) {
  CloudSyncRig rig;
  LogCapture log;
  const QString path = rig.media(QStringLiteral("a.gif"), QByteArrayLiteral("GIF89a"));
  // Exactly three answers fail. A fourth attempt would succeed and empty the queue, so a job still
  // there as failed proves that the manager stopped at three.
  rig.server.failNext(uploads, 500, R"({"message":"boom"})", "application/json", 3);
  CloudSyncManager& sync = rig.start();
  QList<std::chrono::milliseconds> attempts;
  // The signal also fires for changes that are no failed attempt, so a time is noted only when
  // retryCount has passed the number of times already noted. The list ends up holding one virtual
  // time per failure.
  QObject::connect(&sync, &CloudSyncManager::pendingJobsChanged, [&] {
    if (!sync.pendingJobs().isEmpty() && sync.pendingJobs().first().retryCount > attempts.size())
      attempts.append(rig.scheduler.elapsed());
  });
  sync.addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());

  ASSERT_EQ(sync.pendingJobs().size(), 1);
  const SyncJob job = sync.pendingJobs().first();
  EXPECT_EQ(job.retryCount, 3);
  EXPECT_EQ(job.status, JobStatus::failed);
  EXPECT_EQ(job.lastError, QStringLiteral("boom"));
  ASSERT_EQ(attempts.size(), 3);
  for (int i = 1; i < 3; ++i) {
    // The lower bound is the pause of two seconds between attempts. The upper one leaves a second
    // for the request itself, so a pause that grew from one attempt to the next would be caught.
    EXPECT_GE(attempts[i] - attempts[i - 1], 2000ms);
    EXPECT_LE(attempts[i] - attempts[i - 1], 3000ms) << "the pause and one round trip";
  }
  // Three failures give two warnings, because the last one is told as a set-aside file instead of
  // an attempt to be repeated.
  EXPECT_THAT(linesStartingWith(log, QStringLiteral("⚠️")),
              ElementsAre(QStringLiteral("⚠️ Cloud: Échec de l'envoi (a.gif). Tentative 1/3. Erreur : boom"),
                          QStringLiteral("⚠️ Cloud: Échec de l'envoi (a.gif). Tentative 2/3. Erreur : boom")));
  EXPECT_THAT(
      linesStartingWith(log, QStringLiteral("🚫")),
      ElementsAre(QStringLiteral("🚫 Cloud: Fichier mis de côté après 3 tentatives (a.gif). Raison finale : boom")));
}

TEST(CloudSyncManagerTest, AMissingFileIsSetAsideOnceAndOnlyTheOperatorsRetryBringsItBack) {
  CloudSyncRig rig;
  LogCapture log;
  // The path is only composed, no file is written there. The manager has to notice this itself and
  // give up after one attempt, since the missing file would be no more readable two seconds later.
  const QString path = rig.dir.filePath(QStringLiteral("media/absent.gif"));
  CloudSyncManager& sync = rig.start();
  sync.addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());

  ASSERT_EQ(sync.pendingJobs().size(), 1);
  SyncJob job = sync.pendingJobs().first();
  EXPECT_EQ(job.status, JobStatus::failed);
  EXPECT_TRUE(job.fileMissing);
  EXPECT_EQ(job.retryCount, 1);
  EXPECT_EQ(job.lastError, QStringLiteral("Impossible de lire le fichier local ou fichier introuvable sur le disque."));
  const QStringList setAside = {QStringLiteral(
      "🚫 Cloud: Fichier introuvable sur le disque (absent.gif) : mis de côté jusqu'à un nouvel essai manuel.")};
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🚫")), setAside);
  EXPECT_TRUE(linesStartingWith(log, QStringLiteral("⚠️")).isEmpty());

  // Answered probes come and go: the job waits, and so does the log.
  ASSERT_TRUE(rig.runUntil([&] { return rig.probe.asked() >= 3; }, 100s));
  // The whole job is compared, so neither its status nor its count may have moved while probes
  // were answered. This sets a missing file apart from one that failed on the network, which the
  // next answered probe takes up again.
  EXPECT_EQ(sync.pendingJobs().first(), job);
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🚫")), setAside);
  EXPECT_EQ(rig.start().pendingJobs().first(), job) << "and so it stays after a restart";

  // The file is put in place before the retry, otherwise the job would be set aside again for the
  // same reason. The single upload request counted below also shows that the first attempt stopped
  // before anything was sent.
  rig.media(QStringLiteral("absent.gif"), QByteArrayLiteral("GIF89a"));
  rig.sync->retryFailedJobs();
  ASSERT_TRUE(rig.runUntil([&] { return rig.sync->uploadedMedias().contains(path); }, 5s));
  EXPECT_EQ(uploadsSent(rig), 1);
}

TEST(CloudSyncManagerTest, AStoredJobAtTwoFailuresIsSetAsideAfterOneMoreAndTheQueueComesBackWhole) {
  CloudSyncRig rig;
  const QString stored =
      QStringLiteral(R"([{"id":"0E1A0B8C-1111-4A2B-8C3D-4E5F60718293","fileURLPath":"%1","eventID":"E1",)"
                     R"("eventName":"Gala","retryCount":2,"lastError":"old","status":"pending"},)"
                     R"({"id":"0E1A0B8C-2222-4A2B-8C3D-4E5F60718293","fileURLPath":"/nowhere/b.jpg","eventID":"E1",)"
                     R"("eventName":"Gala","sessionID":"S","retryCount":3,"status":"failed"}])")
          .arg(rig.media(QStringLiteral("a.gif"), QByteArrayLiteral("GIF89a")));
  {
    // The queue is written under the settings key before a manager exists, as a saved queue would
    // be found at start. The block ends this UserDefaults before rig.start() reads the settings.
    UserDefaults defaults(rig.settingsFile());
    defaults.setValue(CloudSyncManager::pendingKey, stored.toUtf8());
  }
  rig.server.failNext(uploads, 500, R"({"message":"boom"})");
  LogCapture log;
  CloudSyncManager& sync = rig.start();
  ASSERT_EQ(sync.pendingJobs().size(), 2);
  EXPECT_EQ(sync.pendingJobs()[1].sessionID, QStringLiteral("S"));
  // Attempts go on from the stored count: 2 plus one failure makes 3, so the first job is set
  // aside at once, with no warning before. The single 🚫 line also shows that the second job,
  // stored as failed, was not tried.
  ASSERT_TRUE(rig.drained());
  EXPECT_EQ(sync.pendingJobs()[0].status, JobStatus::failed);
  EXPECT_EQ(sync.pendingJobs()[0].retryCount, 3);
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("⚠️")).size(), 0);
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🚫")).size(), 1);
}

TEST(CloudSyncManagerTest, AnUnreadableStoredJobDropsOnlyItselfAndIsKeptAside) {
  CloudSyncRig rig;
  // The first entry has a status the manager cannot read, the second is sound. One bad entry must
  // not cost the whole queue, and the log names it by its position counted from 1.
  const QByteArray stored = QByteArrayLiteral(
      R"([{"id":"0E1A0B8C-1111-4A2B-8C3D-4E5F60718293","fileURLPath":"/nowhere/a.jpg","eventID":"E1",)"
      R"("eventName":"Gala","retryCount":0,"status":"uploading"},)"
      R"({"id":"0E1A0B8C-2222-4A2B-8C3D-4E5F60718293","fileURLPath":"/nowhere/b.jpg","eventID":"E1",)"
      R"("eventName":"Gala","retryCount":3,"status":"failed"}])");
  {
    UserDefaults defaults(rig.settingsFile());
    defaults.setValue(CloudSyncManager::pendingKey, stored);
  }
  LogCapture log;
  CloudSyncManager& sync = rig.start();
  EXPECT_EQ(sync.pendingUploads(), QStringList{QStringLiteral("/nowhere/b.jpg")});
  // The stored bytes are kept unchanged under a key ending in the current time in seconds, here
  // 1778307200. Nothing is lost even though the unreadable job is dropped from the working queue.
  const QString aside = QStringLiteral("CloudSync_PendingJobs_unreadable_%1").arg(978307200 + 800000000);
  EXPECT_EQ(rig.defaults->data(aside), stored);
  EXPECT_THAT(log.lines(),
              ElementsAre(QStringLiteral("⚠️ Cloud: Envoi en attente illisible ignoré (position 1)."),
                          QStringLiteral("⚠️ Cloud: File d'envoi enregistrée gardée sous ") + aside));
  EXPECT_FALSE(rig.defaults->contains(CloudSyncManager::pendingKey)) << "the queue lives in its own file now";
  // Deleting the last job makes the manager save its queue again. The save must touch neither the
  // kept copy nor bring the dropped job back at the next start.
  sync.deleteJob(uuidText(sync.pendingJobs().first().id));
  EXPECT_EQ(rig.defaults->data(aside), stored) << "the next save leaves the kept copy alone";
  EXPECT_TRUE(rig.start().pendingJobs().isEmpty());
}

TEST(CloudSyncManagerTest, AJobDeletedDuringItsUploadGetsNoLinkAndItsRemoteCopyIsRemovedAfterTheAttempt) {
  CloudSyncRig rig;
  LogCapture log;
  const QString first = rig.media(QStringLiteral("Digital_%1.jpg").arg(uuid));
  const QString second = rig.media(QStringLiteral("second.gif"), QByteArrayLiteral("GIF89a"));
  CloudSyncManager& sync = rig.start();
  // Holding back the photo row keeps the upload in its last step: the object is already stored and
  // the row is being written when the file is deleted. A removal sent at that moment could run
  // before the row exists and leave it behind for good.
  rig.server.delayNext(photosWrites, 300ms);
  sync.addToQueue(first, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return rig.server.countOf("POST", QStringLiteral("/rest/v1/photos")) == 1; }));
  sync.addToQueue(second, QStringLiteral("E1"), gala, {});
  sync.deleteMedia(first, gala);
  EXPECT_EQ(rig.server.countOf("DELETE", QStringLiteral("/storage/v1/object/events-media")), 0)
      << "the removal waits for the upload to end";
  // The removal is a job in the same queue, so pendingJobs() holds it while pendingUploads()
  // leaves it out. Callers that show what is still to be uploaded should use the latter.
  EXPECT_EQ(sync.pendingUploads(), QStringList{second}) << "a removal is no upload";
  ASSERT_TRUE(rig.runUntil([&] { return sync.pendingJobs().isEmpty() && !sync.isSyncing(); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return rig.photoRows().size() == 1; }));

  EXPECT_FALSE(sync.uploadedMedias().contains(first));
  EXPECT_TRUE(sync.uploadedMedias().contains(second)) << "the drain goes on with the next job";
  EXPECT_THAT(rig.objects().size(), 1);
  EXPECT_TRUE(rig.objects().first().name.contains(QLatin1String("/second_")));
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🔄")).size(), 1) << "the job added meanwhile joins the same drain";
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🗑️ Cloud: Fichier annulé")).size(), 1);
}

TEST(CloudSyncManagerTest, AnExpiredTokenMetByAnUploadIsRenewedOnceAndCostsNoAttempt) {
  CloudSyncRig rig;
  LogCapture log;
  const QString path = rig.media(QStringLiteral("Digital_%1.jpg").arg(uuid));
  CloudSyncManager& sync = rig.start();
  // The booth still holds the token as valid: the storage call meets the refusal.
  rig.server.auth().expireAccessTokens();
  // The upload is refused first, then the token is renewed and the same attempt goes on. No ⚠️
  // line may appear, and exactly one refresh request must serve both the object and its row.
  sync.addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  EXPECT_TRUE(sync.uploadedMedias().contains(path));
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("⚠️")).size(), 0);
  EXPECT_EQ(rig.server.countOf("POST", QStringLiteral("/auth/v1/token"), QStringLiteral("refresh_token")), 1);
  EXPECT_EQ(rig.photoRows().size(), 1);
}

TEST(CloudSyncManagerTest, ARowWrittenWhoseAnswerIsCutIsWrittenAgainAsTheSameRow) {
  // One name carries the row's id as a UUID and the other has it derived by the manager. Both ways
  // must give the same id at the second attempt, or the repeated write would add a second row.
  for (const QString& name : {QStringLiteral("Digital_%1.jpg").arg(uuid), QStringLiteral("Photo été 1.jpg")}) {
    SCOPED_TRACE(name.toStdString());
    CloudSyncRig rig;
    const QString path = rig.media(name);
    CloudSyncManager& sync = rig.start();
    // The backend writes the row but its answer is lost, so the manager can only take the attempt
    // for failed and repeat it. Two POSTs and one row show that the repeated write met the first.
    rig.server.cutNext(photosWrites);
    sync.addToQueue(path, QStringLiteral("E1"), gala, {});
    ASSERT_TRUE(rig.drained());
    EXPECT_EQ(rig.server.countOf("POST", QStringLiteral("/rest/v1/photos")), 2) << "the attempt was repeated";
    ASSERT_EQ(rig.photoRows().size(), 1);
    const QString id = rig.photoRows().first().value(QStringLiteral("id")).toString();
    EXPECT_EQ(sync.uploadedMedias().value(path).toString(),
              QStringLiteral("https://site.test/p/") + rig.folder() + u'/' + id);
  }
}

TEST(CloudSyncManagerTest, ANameWithoutUuidKeepsItsRowIdAcrossRestarts) {
  CloudSyncRig rig;
  const QString path = rig.media(QStringLiteral("Photo été 1.jpg"));
  rig.start().addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  const QString link = rig.sync->uploadedMedias().value(path).toString();
  // A file with a link gets no new job, so the link has to be forgotten before the file can be
  // queued again. The second upload then has to arrive at the same id without any help from the
  // saved link.
  rig.sync->removeUploadedMedia(path);
  rig.start().addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  EXPECT_EQ(rig.sync->uploadedMedias().value(path).toString(), link) << "the link already shown still leads there";
  EXPECT_EQ(rig.photoRows().size(), 1);
}

TEST(CloudSyncManagerTest, AnHtmlBadGatewayIsANetworkFailureWithAReadableReason) {
  CloudSyncRig rig;
  const QString path = rig.media(QStringLiteral("a.gif"), QByteArrayLiteral("GIF89a"));
  // The body is HTML, so there is no JSON message to show as the reason and the text falls back to
  // the HTTP status. It counts as a network failure: refusals stays at 0, and no growing wait
  // applies before the next answered probe.
  rig.server.failNext(uploads, 502, QByteArrayLiteral("<html><body>Bad Gateway</body></html>"), "text/html", 3);
  rig.start().addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  const SyncJob job = rig.sync->pendingJobs().value(0);
  EXPECT_EQ(job.status, JobStatus::failed);
  EXPECT_EQ(job.lastError, QStringLiteral("Réponse inattendue du backend (HTTP 502)"));
  EXPECT_EQ(job.refusals, 0);

  ASSERT_TRUE(rig.runUntil([&] { return rig.sync->uploadedMedias().contains(path); }, 35s))
      << "the next answered probe brings it back";
}

TEST(CloudSyncManagerTest, ARefusedFileWaitsLongerAtEachRefusalUnlessTheOperatorRetries) {
  CloudSyncRig rig;
  LogCapture log;
  const QString path = rig.media(QStringLiteral("a.gif"), QByteArrayLiteral("GIF89a"));
  const QByteArray refusal = R"({"statusCode":"400","error":"InvalidKey","message":"Invalid key"})";
  // Six refusals cover two rounds of three attempts, so the seventh request is the first to
  // succeed. The counts 3, 6 and 7 below follow from this number.
  rig.server.failNext(uploads, 400, refusal, "application/json", 6);
  CloudSyncManager& sync = rig.start();
  sync.addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  const auto setAside = rig.scheduler.elapsed();
  EXPECT_EQ(sync.pendingJobs().value(0).refusals, 1);

  const auto attempts = [&] { return uploadsSent(rig); };
  // Probes fall on multiples of 30 s of virtual time. If the file is set aside at 4 s, this
  // advances 26 s to the probe at 30 s, when the refusal is only 26 s old and the file must stay
  // put. The next probe, at 60 s, finds it 56 s old and tries it again.
  rig.scheduler.advance(30s - (setAside % 30s));  // the first probe after the set-aside: too early
  QTest::qWait(50);
  EXPECT_EQ(attempts(), 3);
  ASSERT_TRUE(rig.runUntil([&] { return attempts() == 6; }, 90s)) << "30 s after its set-aside it is tried again";
  ASSERT_TRUE(rig.drained());
  EXPECT_EQ(sync.pendingJobs().value(0).refusals, 2);
  const auto secondSetAside = rig.scheduler.elapsed();
  // After the second refusal the wait is 60 s instead of 30 s. The limit of 150 s leaves room for
  // the wait to end between two probes, since the file leaves with the first probe after it.
  ASSERT_TRUE(rig.runUntil([&] { return attempts() == 7; }, 150s));
  EXPECT_GE(rig.scheduler.elapsed() - secondSetAside, 60s) << "the wait doubled";
  ASSERT_TRUE(rig.drained());
  EXPECT_TRUE(sync.uploadedMedias().contains(path));

  const QString other = rig.media(QStringLiteral("b.gif"), QByteArrayLiteral("GIF89a"));
  // A refusal with 403 is handled like one with 400. The three armed answers are used up by the
  // first round, so the operator's retry meets a working server and must not wait out the 30 s.
  rig.server.failNext(uploads, 403, refusal, "application/json", 3);
  sync.addToQueue(other, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  sync.retryFailedJobs();
  ASSERT_TRUE(rig.runUntil([&] { return sync.uploadedMedias().contains(other); }, 5s))
      << "the operator's retry unblocks it at once";
}

TEST(CloudSyncManagerTest, ANetworkCutDuringADrainFailsTheJobsThenTheAnsweredProbeUploadsEachOnce) {
  CloudSyncRig rig;
  LogCapture log;
  const QString first = rig.media(QStringLiteral("first.gif"), QByteArrayLiteral("GIF89a1"));
  const QString second = rig.media(QStringLiteral("second.gif"), QByteArrayLiteral("GIF89a2"));
  CloudSyncManager& sync = rig.start();
  QSignalSpy online(&sync, &CloudSyncManager::isOnlineChanged);
  // Two files with three attempts each use up all six cuts. Both jobs therefore fail completely,
  // and the server is ready again for the uploads that the answered probe starts later.
  rig.server.cutNext(uploads, 6);
  rig.probe.down();
  rig.connectivity.report(false);
  sync.addToQueue(first, QStringLiteral("E1"), gala, {});
  sync.addToQueue(second, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  EXPECT_FALSE(sync.isOnline());
  ASSERT_EQ(sync.pendingJobs().size(), 2);
  for (const SyncJob& job : sync.pendingJobs()) EXPECT_EQ(job.status, JobStatus::failed);

  // The path is back but the server is not: isOnline() follows the connectivity report alone,
  // while failed jobs wait for a probe that is answered. Taking the report for proof would charge
  // the files new attempts against a dead server.
  rig.connectivity.report(true);
  EXPECT_TRUE(sync.isOnline());
  rig.scheduler.advance(30s);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().last().startsWith(QStringLiteral("📡")); }));
  EXPECT_EQ(log.lines().last(), QStringLiteral("📡 Cloud: Ping échoué vers 127.0.0.1. On réessaiera dans 30s."));
  EXPECT_EQ(sync.pendingJobs().first().status, JobStatus::failed) << "a path update never unblocks";

  rig.probe.up();
  ASSERT_TRUE(rig.runUntil([&] { return sync.pendingJobs().isEmpty(); }, 40s));
  EXPECT_EQ(sync.uploadedMedias().size(), 2);
  EXPECT_EQ(rig.photoRows().size(), 2) << "one row per file";
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🔄 Cloud: Serveur joignable")).size(), 1);
}

TEST(CloudSyncManagerTest, TheProbeAsksOnlyWhileJobsWaitAndNoDrainRuns) {
  CloudSyncRig rig;
  CloudSyncManager& sync = rig.start();
  // Three probe times, at 30, 60 and 90 s, go by with nothing in the queue.
  rig.scheduler.advance(95s);
  QTest::qWait(20);
  EXPECT_EQ(rig.probe.asked(), 0) << "an empty queue sends no probe";

  const QString path = rig.media(QStringLiteral("a.gif"), QByteArrayLiteral("GIF89a"));
  // The delay is real time while the scheduler's time is virtual, so the 30 s tick can be made to
  // fall inside a running upload. Asking for a sync at that point must leave the drain as it is.
  rig.server.delayNext(uploads, 200ms);
  sync.addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return sync.isSyncing(); }));
  rig.scheduler.advance(30s);
  EXPECT_EQ(rig.probe.asked(), 0) << "a running drain skips the tick";
  sync.startSync();
  EXPECT_TRUE(sync.isSyncing());
  ASSERT_TRUE(rig.drained());
}

TEST(CloudSyncManagerTest, ThePathComingBackStartsADrainForPendingJobsAtOnce) {
  CloudSyncRig rig;
  const QString stored =
      QStringLiteral(R"([{"id":"0E1A0B8C-1111-4A2B-8C3D-4E5F60718293","fileURLPath":"%1","eventID":"E1",)"
                     R"("eventName":"Gala","retryCount":0,"status":"pending"}])")
          .arg(rig.media(QStringLiteral("a.gif"), QByteArrayLiteral("GIF89a")));
  {
    UserDefaults defaults(rig.settingsFile());
    defaults.setValue(CloudSyncManager::pendingKey, stored.toUtf8());
  }
  // Keeps the upload from finishing quickly, so the drain started by the connectivity report is
  // still running when it is checked.
  rig.server.delayNext(uploads, 100ms);
  CloudSyncManager& sync = rig.start();
  EXPECT_TRUE(sync.isOnline());
  rig.connectivity.report(false);
  EXPECT_FALSE(sync.isOnline());
  EXPECT_EQ(sync.pendingJobs().size(), 1) << "going offline changes no job";
  rig.connectivity.report(true);
  // Neither the event loop nor the scheduler is given a turn between the report and this check, so
  // the drain has to start within the call that reports the path.
  EXPECT_TRUE(sync.isSyncing()) << "no timer waited for";
  ASSERT_TRUE(rig.drained());
}

TEST(CloudSyncManagerTest, ABoothKilledDuringAnUploadLeavesItsQueueToTheNextRunOneRowPerFile) {
  CloudSyncRig rig;
  QStringList paths;
  for (int i = 0; i < 3; ++i) paths.append(rig.media(QStringLiteral("f%1.gif").arg(i), QByteArrayLiteral("GIF89a")));
  paths.append(rig.media(QStringLiteral("Digital_%1.jpg").arg(uuid)));
  // The first row write is held for 20 s, far longer than the child needs to get there. The child
  // is killed after its object was stored and its row request received, but before any answer.
  rig.server.delayNext(photosWrites, 20s);
  QProcess booth;
  booth.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The child runs a manager of its own in another process and shares only the server and the
  // settings file with this one. The four files follow the fixed arguments, and their order is the
  // order expected in the queue later.
  booth.start(QStringLiteral(LUMORA_UPLOAD_QUEUE_CHILD),
              QStringList{rig.server.baseUrl().toString(), rig.server.settings().anonKey, CloudSyncRig::email,
                          CloudSyncRig::password, rig.settingsFile()} +
                  paths);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return rig.server.countOf("POST", QStringLiteral("/rest/v1/photos")) == 1; }, 20000));
  // A killed process runs no destructors, so whatever the next manager finds was already on disk
  // while the child was uploading. A queue saved only at shutdown would fail this test.
  booth.kill();
  ASSERT_TRUE(booth.waitForFinished());

  CloudSyncManager& sync = rig.start();
  // The interrupted file is still in the list, in its place, because a job leaves the queue only
  // once its upload has ended. Sending it again reuses its storage path and row id, hence four
  // objects and four rows.
  EXPECT_EQ(sync.pendingUploads(), paths);
  ASSERT_TRUE(rig.drained());
  EXPECT_EQ(sync.uploadedMedias().size(), 4);
  EXPECT_EQ(rig.photoRows().size(), 4) << "one row per file, the interrupted one included";
  EXPECT_EQ(rig.objects().size(), 4);
}

// Gives an empty object when no event has this id, so a comparison fails with a readable
// difference instead of reading a missing row.
QJsonObject eventRow(const CloudSyncRig& rig, const QString& id) {
  for (const auto& row : rig.store.rows(QStringLiteral("events")))
    if (row.values.value(QStringLiteral("id")).toString() == id) return row.values;
  return {};
}

TEST(CloudSyncManagerTest, AnEventIsPublishedOncePerRunAndAgainAfterAFailure) {
  CloudSyncRig rig;
  LogCapture log;
  CloudSyncManager& sync = rig.start();
  const QString id = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
  const auto upserts = [&] { return rig.server.countOf("POST", QStringLiteral("/rest/v1/events")); };
  // Only the first write of an event fails. It must leave the event unpublished in the manager's
  // eyes, or the next call would be skipped and the photos would have no event to belong to.
  rig.server.failNext(Route{"POST", QStringLiteral("/rest/v1/events"), {}}, 500, R"({"message":"boom"})");
  sync.syncEvent(id, QStringLiteral("Fête d'été 2025"), gala);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines().isEmpty(); }));
  EXPECT_EQ(log.lines().last(), QStringLiteral("❌ Cloud: Erreur de synchro de l'événement -> boom"));

  // Two calls in a row must give one request, although the second comes before the first is
  // answered. With the failed one that makes two writes in all.
  sync.syncEvent(id, QStringLiteral("Fête d'été 2025"), gala);
  sync.syncEvent(id, QStringLiteral("Fête d'été 2025"), gala);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() == 2; }));
  EXPECT_EQ(upserts(), 2) << "a failed publication is tried again, a done one is not";
  EXPECT_EQ(eventRow(rig, id), (QJsonObject{{QStringLiteral("id"), id},
                                            {QStringLiteral("name"), QStringLiteral("Fête d'été 2025")},
                                            {QStringLiteral("folder_name"), gala},
                                            {QStringLiteral("event_slug"), QStringLiteral("fete-dete-2025-3F2504")},
                                            {QStringLiteral("is_public"), true},
                                            {QStringLiteral("user_id"), rig.userID}}));

  // A later run meets the row already there: left as it was, still a success.
  rig.server.rest().insertRowAs(
      rig.userID, QStringLiteral("events"),
      QJsonObject{{QStringLiteral("id"), QStringLiteral("E-OLD")}, {QStringLiteral("name"), QStringLiteral("Kept")}});
  // An existing row wins over the new values: the name stays Kept, and the result is still logged
  // as a success. Publishing never overwrites a name, so a rename has to go through
  // updateEventName.
  sync.syncEvent(QStringLiteral("E-OLD"), QStringLiteral("New name"), QStringLiteral("x"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() == 3; }));
  EXPECT_EQ(
      log.lines().last(),
      QStringLiteral("☁️ Cloud: L'événement 'New name' est validé (ou existant et protégé) dans Supabase !"));
  EXPECT_EQ(eventRow(rig, QStringLiteral("E-OLD")).value(QStringLiteral("name")).toString(), QStringLiteral("Kept"));

  // A rename changes the name, the folder and the slug together. The space on each side of the
  // ampersand becomes a dash while the ampersand itself is dropped, which gives bal--gala, and the
  // id's first six characters stay at the end.
  sync.updateEventName(id, QStringLiteral("Bal & Gala"), QStringLiteral("2025-06-14_Bal__Gala_3F2504"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.lines().size() == 4; }));
  EXPECT_EQ(
      log.lines().last(),
      QStringLiteral("☁️ Cloud: Événement renommé → 'Bal & Gala' (dossier: 2025-06-14_Bal__Gala_3F2504)"));
  EXPECT_EQ(eventRow(rig, id).value(QStringLiteral("event_slug")).toString(), QStringLiteral("bal--gala-3F2504"));
}

TEST(CloudSyncManagerTest, DeletingAMediaRemovesItsObjectAndRowUnderBothCandidatePaths) {
  CloudSyncRig rig;
  LogCapture log;
  const QString dashed = QStringLiteral("2025-06-14_Mariage_3F2504");
  const QString uploaded = rig.media(QStringLiteral("Photo été 1.jpg"));
  CloudSyncManager& sync = rig.start();
  sync.addToQueue(uploaded, QStringLiteral("E1"), dashed, {});
  ASSERT_TRUE(rig.drained());
  ASSERT_EQ(rig.objects().size(), 1);
  // An older copy stored without the account folder is asked for too; the
  // backend's policies keep it from the account, as they keep any object
  // outside its folder.
  const QString older = QStringLiteral("20250614_Mariage_3F2504/Photo_ete_1.jpg");
  // Written straight into the store, as no upload of the current manager would put an object
  // outside the account's folder.
  rig.store.putObject({CloudSyncManager::mediaBucket, older, QStringLiteral("obj-old"), rig.userID,
                       QByteArrayLiteral("x"), QStringLiteral("image/jpeg"), QStringLiteral("max-age=3600"), 0, 0});
  log.clear();

  sync.deleteMedia(uploaded, dashed);
  // Checked without a turn of the event loop: the link goes within the call, before anything is
  // sent to the server.
  EXPECT_FALSE(sync.uploadedMedias().contains(uploaded)) << "forgotten at once";
  EXPECT_FALSE(rig.defaults->data(CloudSyncManager::uploadedKey).contains("Photo"));
  ASSERT_TRUE(rig.runUntil([&] { return sync.pendingJobs().isEmpty() && !sync.isSyncing(); }));
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🗑️")),
            QStringList{QStringLiteral("🗑️ Cloud: Fichier supprimé du serveur et de la galerie avec succès.")});
  ASSERT_EQ(rig.objects().size(), 1);
  EXPECT_EQ(rig.objects().first().name, older);
  EXPECT_TRUE(rig.photoRows().isEmpty());
  EXPECT_TRUE(QFile::exists(uploaded)) << "the local file is the caller's";

  // Never uploaded: its job goes and the removal is still sent.
  const QString queued = rig.media(QStringLiteral("later.gif"), QByteArrayLiteral("GIF89a"));
  // Holds the upload back so that the deletion comes while the file is still queued or under way.
  // The upload job must be gone at once, yet a removal is sent all the same, because part of the
  // upload may already have reached the server.
  rig.server.delayNext(uploads, 300ms);
  sync.addToQueue(queued, QStringLiteral("E1"), dashed, {});
  log.clear();
  sync.deleteMedia(queued, dashed);
  EXPECT_TRUE(sync.pendingUploads().isEmpty());
  ASSERT_TRUE(rig.runUntil([&] { return sync.pendingJobs().isEmpty() && !sync.isSyncing(); }));
  // One row deletion for each of the two files deleted so far. The number is the base for the
  // check after the refused removal, where it must not have grown.
  EXPECT_EQ(rig.server.countOf("DELETE", QStringLiteral("/rest/v1/photos")), 2);

  // A refused removal is tried again like an upload; no row is deleted before its object.
  rig.server.failNext(Route{"DELETE", QStringLiteral("/storage/v1/object/events-media"), {}}, 400,
                      R"({"statusCode":"400","error":"Bad","message":"nope"})", "application/json", 3);
  log.clear();
  sync.deleteMedia(queued, dashed);
  // The removal goes through the same three attempts as an upload and then stays in the queue as
  // failed. Two warnings and one final error follow from that.
  ASSERT_TRUE(rig.runUntil([&] {
    return !sync.isSyncing() && sync.pendingJobs().size() == 1 &&
           sync.pendingJobs().first().status == JobStatus::failed;
  }));
  EXPECT_EQ(
      linesStartingWith(log, QStringLiteral("⚠️ Cloud: Échec de la suppression distante (later.gif)")).size(), 2);
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("❌ Cloud: Erreur lors de la suppression distante -> nope")).size(),
            1);
  EXPECT_TRUE(linesStartingWith(log, QStringLiteral("🗑️")).isEmpty()) << "never told as done";
  // The object goes first and its row only after that succeeded. In the other order a refused
  // removal would leave a stored photo with no row pointing to it.
  EXPECT_EQ(rig.server.countOf("DELETE", QStringLiteral("/rest/v1/photos")), 2)
      << "no row deletion after a failed removal";
  sync.retryFailedJobs();
  ASSERT_TRUE(rig.runUntil([&] { return sync.pendingJobs().isEmpty() && !sync.isSyncing(); }));
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🗑️ Cloud: Fichier supprimé")).size(), 1);
}

// The account's session ends (signed out from the dashboard); the operator
// deletes an uploaded photo meanwhile. Nothing goes out under the public key,
// nothing is told as done; another account signed in on the booth sends
// nothing for it either; once the uploader signs in again the removal leaves
// under it, and its object and row are gone.
TEST(CloudSyncManagerTest, AMediaDeletedWithoutASessionIsRemovedUnderItsUploaderOnly) {
  CloudSyncRig rig;
  LogCapture log;
  const QString uploaded = rig.media(QStringLiteral("Digital_%1.jpg").arg(uuid));
  CloudSyncManager& sync = rig.start();
  sync.addToQueue(uploaded, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  ASSERT_EQ(rig.objects().size(), 1);
  ASSERT_EQ(rig.photoRows().size(), 1);
  QSignalSpy waits(&sync, &CloudSyncManager::waitsForSignInChanged);

  InMemorySecureStore dashboardKeyring;
  const auto dashboard = rig.makeClient(dashboardKeyring);
  ASSERT_EQ(CloudSyncRig::signIn(*dashboard), std::nullopt);
  ASSERT_EQ(
      rig.raw("POST", QStringLiteral("/auth/v1/logout?scope=global"),
              {{"apikey", rig.anonKey()}, {"Authorization", "Bearer " + dashboard->session()->accessToken.toUtf8()}})
          .status,
      204);
  // The outcome of a call is empty on success and holds the error otherwise. Here the renewal has
  // to fail, and that failure is what makes the client drop its session.
  ASSERT_TRUE(CloudSyncRig::outcome([&](auto done) { rig.client->renewSession(done); }).has_value());
  ASSERT_FALSE(rig.client->session());
  EXPECT_TRUE(sync.waitsForSignIn());
  EXPECT_EQ(waits.count(), 1);
  log.clear();
  const qsizetype sentBefore = rig.server.received().size();

  sync.deleteMedia(uploaded, gala);
  const auto later = rig.scheduler.elapsed() + 2 * CloudSyncManager::recoveryInterval;
  ASSERT_TRUE(rig.runUntil([&] { return rig.scheduler.elapsed() >= later; }));
  // Stricter than a look at the headers: the request count must not move at all over two recovery
  // intervals, not even for a renewal, as there is no session left to renew.
  EXPECT_EQ(rig.server.received().size(), sentBefore) << "nothing is sent without the account";
  EXPECT_TRUE(linesStartingWith(log, QStringLiteral("🗑️")).isEmpty());
  ASSERT_EQ(sync.pendingJobs().size(), 1);
  EXPECT_TRUE(sync.pendingJobs().first().removal);
  // The job notes the folder of the account that uploaded the file. This is what later tells the
  // uploader from another account signed in on the same booth.
  EXPECT_EQ(sync.pendingJobs().first().account, rig.folder());
  // The manager that the reference sync stands for is replaced here, so the rest of the test goes
  // through rig.sync.
  EXPECT_EQ(rig.start().pendingJobs().size(), 1) << "the removal survives a restart";

  const QString other = QStringLiteral("other@booth.test");
  rig.server.auth().addUser(other, CloudSyncRig::password);
  ASSERT_EQ(CloudSyncRig::outcome([&](auto done) { rig.client->signIn(other, CloudSyncRig::password, done); }),
            std::nullopt);
  const qsizetype sentUnderOther = rig.server.received().size();
  const auto afterOther = rig.scheduler.elapsed() + 2 * CloudSyncManager::recoveryInterval;
  ASSERT_TRUE(rig.runUntil([&] { return rig.scheduler.elapsed() >= afterOther; }));
  // The other account may send requests of its own, so only deletions are ruled out. A removal
  // under the wrong account could fail to find the object and still be taken as done, leaving the
  // photo online.
  for (qsizetype i = sentUnderOther; i < rig.server.received().size(); ++i)
    EXPECT_NE(rig.server.received()[i].method, "DELETE")
        << "sent under another account: " << rig.server.received()[i].path.toStdString();
  EXPECT_EQ(rig.sync->pendingJobs().size(), 1) << "the removal waits for its uploader";
  EXPECT_EQ(rig.objects().size(), 1);
  EXPECT_TRUE(linesStartingWith(log, QStringLiteral("🗑️")).isEmpty());

  ASSERT_EQ(CloudSyncRig::signIn(*rig.client), std::nullopt);
  ASSERT_TRUE(rig.runUntil([&] { return rig.sync->pendingJobs().isEmpty() && !rig.sync->isSyncing(); }));
  EXPECT_FALSE(rig.sync->waitsForSignIn());
  EXPECT_TRUE(rig.objects().isEmpty());
  EXPECT_TRUE(rig.photoRows().isEmpty());
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🗑️ Cloud: Fichier supprimé")).size(), 1);
  // Goes over the whole stretch since the session ended: the wait, the restart, the other account
  // and the final removal. Sign-in requests are left out, as they carry the public key by nature.
  for (qsizetype i = sentBefore; i < rig.server.received().size(); ++i) {
    const auto& request = rig.server.received()[i];
    if (request.path.startsWith(QLatin1String("/auth/"))) continue;  // the sign-in goes under it
    EXPECT_NE(request.headers.value("authorization"), "Bearer " + rig.anonKey())
        << "sent under the public key: " << request.method.toStdString() << ' ' << request.path.toStdString();
  }
}

// The backend is down when the photo is deleted and the booth restarts
// before it is back: the removal waits in the queue's file, then leaves.
TEST(CloudSyncManagerTest, AMediaDeletedWhileTheBackendIsDownIsRemovedAfterARestartOnceItIsBack) {
  CloudSyncRig rig;
  LogCapture log;
  const QString uploaded = rig.media(QStringLiteral("gone.gif"), QByteArrayLiteral("GIF89a"));
  rig.start().addToQueue(uploaded, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  ASSERT_EQ(rig.objects().size(), 1);

  const Route removals{"DELETE", QStringLiteral("/storage/v1/object/events-media"), {}};
  // Three failures use up the attempts of the first round, so the job is set aside and the next
  // round meets a working server. The probe is down as well, which keeps the job from being taken
  // up again before the restart.
  rig.server.failNext(removals, 503, R"({"message":"unavailable"})", "application/json", 3);
  rig.probe.down();
  rig.sync->deleteMedia(uploaded, gala);
  ASSERT_TRUE(rig.runUntil([&] {
    return !rig.sync->isSyncing() && rig.sync->pendingJobs().size() == 1 &&
           rig.sync->pendingJobs().first().status == JobStatus::failed;
  }));
  CloudSyncManager& restarted = rig.start();
  ASSERT_EQ(restarted.pendingJobs().size(), 1);
  EXPECT_TRUE(restarted.pendingJobs().first().removal);
  EXPECT_EQ(rig.objects().size(), 1);
  EXPECT_TRUE(linesStartingWith(log, QStringLiteral("🗑️")).isEmpty());

  rig.probe.up();
  // The limit of 60 s holds two recovery intervals. The restarted manager gets no call to retry,
  // so an answered probe has to be enough to bring a failed removal back.
  ASSERT_TRUE(rig.runUntil([&] { return restarted.pendingJobs().isEmpty() && !restarted.isSyncing(); }, 60s));
  EXPECT_TRUE(rig.objects().isEmpty());
  EXPECT_TRUE(rig.photoRows().isEmpty());
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("🗑️ Cloud: Fichier supprimé")).size(), 1);
}

// Event rows wait for the account like uploads: nothing under the public key.
TEST(CloudSyncManagerTest, EventRowsAndRenamesWaitForASessionAndLeaveAtTheNextSignIn) {
  CloudSyncRig rig;
  LogCapture log;
  ASSERT_EQ(BackendRig::outcome([&](auto done) { rig.client->signOut(done); }), std::nullopt);
  CloudSyncManager& sync = rig.start();
  const qsizetype sentBefore = rig.server.received().size();
  // Neither call can be sent without a session, and neither may be lost. The manager keeps both
  // until a sign-in, with no help from the caller.
  sync.syncEvent(QStringLiteral("E-W"), QStringLiteral("Gala"), QStringLiteral("2026-07-14_Gala_E-W"));
  sync.updateEventName(QStringLiteral("E-W"), QStringLiteral("Bal"), QStringLiteral("2026-07-14_Bal_E-W"));
  // Real time for a request wrongly sent to reach the server before the count is compared.
  QTest::qWait(100);
  EXPECT_EQ(rig.server.received().size(), sentBefore);

  ASSERT_EQ(CloudSyncRig::signIn(*rig.client), std::nullopt);
  // The two may reach the backend in either order.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return linesStartingWith(log, QStringLiteral("☁️ Cloud: Événement renommé")).size() == 1 &&
           linesStartingWith(log, QStringLiteral("☁️ Cloud: L'événement 'Gala'")).size() == 1;
  }));
  QList<dev::DevBackendStore::Row> rows = rig.store.rows(QStringLiteral("events"));
  rows.removeIf([](const auto& row) { return row.values.value(QLatin1String("id")) != QLatin1String("E-W"); });
  // One row has to result in either order of arrival. Its name is not checked, because it depends
  // on which of the two requests came first; its owner must be the account that signed in.
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows.first().owner, rig.userID);
}

TEST(CloudSyncManagerTest, AFolderMovedDuringAnUploadTakesItsQueueAndLinksAlong) {
  CloudSyncRig rig;
  const QString from = rig.dir.filePath(QStringLiteral("Events/2026-06-20_Gala_6F1C2A"));
  const QString to = rig.dir.filePath(QStringLiteral("Events/2026-06-27_Gala_6F1C2A"));
  QDir().mkpath(from);
  const QString done = from + QStringLiteral("/done.jpg");
  const QString inFlight = from + QStringLiteral("/flight.jpg");
  const QString waiting = from + QStringLiteral("/waiting.jpg");
  // This folder's path begins with the same text as the moved one but is another folder. A plain
  // comparison of beginnings would move it too, so the match has to end at a path separator.
  const QString sibling = from + QStringLiteral("_copy/other.jpg");
  QDir().mkpath(QFileInfo(sibling).path());
  for (const QString& path : {done, inFlight, waiting, sibling}) QFile::copy(rig.media(QStringLiteral("m.jpg")), path);
  CloudSyncManager& sync = rig.start();
  sync.addToQueue(done, QStringLiteral("E1"), QStringLiteral("2026-06-20_Gala_6F1C2A"), {});
  sync.addToQueue(sibling, QStringLiteral("E1"), QStringLiteral("2026-06-20_Gala_6F1C2A"), {});
  ASSERT_TRUE(rig.drained());
  rig.server.delayNext(photosWrites, 300ms);
  sync.addToQueue(inFlight, QStringLiteral("E1"), QStringLiteral("2026-06-20_Gala_6F1C2A"), {});
  sync.addToQueue(waiting, QStringLiteral("E1"), QStringLiteral("2026-06-20_Gala_6F1C2A"), {});
  // The files done and sibling account for the first two row writes, so the third belongs to the
  // file in flight. Its object is stored and its row is waiting when the folder moves.
  ASSERT_TRUE(QTest::qWaitFor([&] { return rig.server.countOf("POST", QStringLiteral("/rest/v1/photos")) == 3; }));

  // The folder is moved on disk first and the manager told afterwards, so a file read after
  // repointFolder() is found under its new path.
  ASSERT_TRUE(QDir().rename(from, to));
  QSignalSpy links(&sync, &CloudSyncManager::uploadedMediasChanged);
  sync.repointFolder(from, to);
  EXPECT_EQ(links.count(), 1);
  // The upload under way is repointed like the waiting one. When it ends, its link must be
  // recorded under the new path, since the old path no longer names a file.
  EXPECT_EQ(sync.pendingUploads(),
            (QStringList{to + QStringLiteral("/flight.jpg"), to + QStringLiteral("/waiting.jpg")}));
  EXPECT_EQ(sync.pendingJobs().last().eventName, QStringLiteral("2026-06-27_Gala_6F1C2A"));
  ASSERT_TRUE(rig.drained());

  const QStringList uploaded = sync.uploadedMedias().keys();
  // The keys come sorted from the map, so the sibling under 2026-06-20 stands before the files
  // moved to 2026-06-27.
  EXPECT_EQ(uploaded, (QStringList{sibling, to + QStringLiteral("/done.jpg"), to + QStringLiteral("/flight.jpg"),
                                   to + QStringLiteral("/waiting.jpg")}));
  EXPECT_EQ(rig.photoRows().size(), 4) << "the file in flight is recorded once";
  // What a restart reads is the moved state.
  EXPECT_EQ(rig.start().uploadedMedias().keys(), uploaded);
}

constexpr qint64 mebibyte = 1024 * 1024;

TEST(CloudSyncManagerTest, AFileTooLargeForTheBackendIsRefusedForItsSizeAtTheFirstAttempt) {
  struct Case {
    const char* name;
    // Prepares the server's refusal for one case. It runs after the small file went through, so
    // that upload is not the one that meets the refusal.
    std::function<void(CloudSyncRig&)> arrange;
    qint64 bytes;
  };
  const QByteArray storageRefusal =
      R"({"statusCode":"413","error":"Payload too large","message":"The object exceeded the maximum allowed size"})";
  const Case cases[] = {
      {"the backend cuts the connection in the middle of the body",
       [](CloudSyncRig& rig) { rig.limitBodiesTo(64 * 1024); }, 8 * mebibyte},
      {"the backend answers 413", [&](CloudSyncRig& rig) { rig.server.failNext(uploads, 413, storageRefusal); },
       3 * mebibyte},
      {"the hosted storage answers 400 naming 413",
       [&](CloudSyncRig& rig) { rig.server.failNext(uploads, 400, storageRefusal); }, 3 * mebibyte + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloudSyncRig rig;
    const QString small = rig.media(QStringLiteral("small.gif"), QByteArray(1024, 'g'));
    const QString big = rig.media(QStringLiteral("big.mp4"), QByteArray(c.bytes, 'v'));
    // The server first accepts a body of 1024 bytes. A connection cut in the middle of 8 MiB can
    // then be read as a limit on size, because the body is larger than what the server is known to
    // take.
    rig.start().addToQueue(small, QStringLiteral("E1"), gala, {});
    ASSERT_TRUE(rig.drained());
    c.arrange(rig);
    CloudSyncManager& sync = rig.start();
    LogCapture log;
    sync.addToQueue(big, QStringLiteral("E1"), gala, {});
    ASSERT_TRUE(rig.drained());

    // Sizes are rounded up to whole mebibytes: 3 MiB is told as 3 Mo, and a single byte more as 4
    // Mo, which is why one case adds 1.
    const QString reason =
        QStringLiteral("fichier trop volumineux pour le serveur : %1 Mo").arg((c.bytes + mebibyte - 1) / mebibyte);
    ASSERT_EQ(sync.pendingJobs().size(), 1);
    const SyncJob job = sync.pendingJobs().first();
    EXPECT_EQ(job.status, JobStatus::failed);
    EXPECT_EQ(job.lastError, reason);
    EXPECT_EQ(job.refusals, 1) << "under the refusal back-off";
    EXPECT_EQ(job.retryCount, 1) << "one attempt: the same body would be refused again";
    EXPECT_TRUE(linesStartingWith(log, QStringLiteral("⚠️")).isEmpty());
    EXPECT_EQ(linesStartingWith(log, QStringLiteral("🚫")),
              QStringList{QStringLiteral("🚫 Cloud: Fichier refusé par le serveur (big.mp4). Raison : ") + reason});
  }
}

TEST(CloudSyncManagerTest, ACutOnABodyNoLargerThanOneTheBackendTookIsANetworkFailure) {
  CloudSyncRig rig;
  rig.limitBodiesTo(16 * mebibyte);
  const QString taken = rig.media(QStringLiteral("taken.mp4"), QByteArray(8 * mebibyte, 't'));
  rig.start().addToQueue(taken, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  ASSERT_TRUE(rig.sync->uploadedMedias().contains(taken));

  // Behind a gateway that cuts a body of a size the backend took before: no proof of size.
  rig.cutBodiesPast(64 * 1024);
  // The same size as the file accepted before, so the cut says nothing about a limit. The manager
  // that meets it was started after the one that sent the accepted file, and it must still come to
  // a network failure with its usual three attempts.
  const QString cut = rig.media(QStringLiteral("cut.mp4"), QByteArray(8 * mebibyte, 'c'));
  CloudSyncManager& sync = rig.start();
  LogCapture log;
  sync.addToQueue(cut, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(rig.drained());
  const SyncJob job = sync.pendingJobs().value(0);
  EXPECT_EQ(job.status, JobStatus::failed);
  EXPECT_EQ(job.refusals, 0);
  EXPECT_EQ(job.retryCount, 3);
  EXPECT_FALSE(job.lastError.value_or(QString()).startsWith(QStringLiteral("fichier trop volumineux")));
  EXPECT_EQ(linesStartingWith(log, QStringLiteral("⚠️")).size(), 2);
}

TEST(CloudSyncManagerTest, AManagerDestroyedWhileItReadsAPhotoLetsTheReadEndAlone) {
  CloudSyncRig rig;
  // A picture of twelve million pixels keeps the worker thread busy long enough for the manager to
  // be destroyed while the read is still going on. A tiny image could be finished before that.
  QImage photo(4000, 3000, QImage::Format_RGB32);
  photo.fill(Qt::darkMagenta);
  const QString path = rig.dir.filePath(QStringLiteral("media/Digital_%1.jpg").arg(uuid));
  QDir().mkpath(QFileInfo(path).path());
  ASSERT_TRUE(photo.save(path, "JPEG", 95));
  rig.start().addToQueue(path, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return QThreadPool::globalInstance()->activeThreadCount() > 0; }, 5000))
      << "the photo's read has started";
  rig.sync.reset();
  // The read is allowed to end, then the event loop runs for a moment, so a result addressed to
  // the destroyed manager would be delivered here. It must be dropped without an upload.
  QThreadPool::globalInstance()->waitForDone();
  QTest::qWait(50);
  EXPECT_EQ(uploadsSent(rig), 0);

  // The job was saved when it was queued and never marked as failed, so the new manager takes it
  // up without a retry.
  rig.start();
  ASSERT_TRUE(rig.drained());
  EXPECT_TRUE(rig.sync->uploadedMedias().contains(path)) << "the next run uploads it";
}

TEST(CloudSyncManagerTest, TheQueueAndLinksOfTheSettingsFileMoveToTheQueuesOwnFileOnceBoundedToTheNewest) {
  CloudSyncRig rig;
  const QString waiting = rig.media(QStringLiteral("waiting.gif"), QByteArrayLiteral("GIF89a"));
  const QString stored =
      QStringLiteral(R"([{"id":"0E1A0B8C-1111-4A2B-8C3D-4E5F60718293","fileURLPath":"%1","eventID":"E1",)"
                     R"("eventName":"Gala","retryCount":3,"lastError":"old","status":"failed"}])")
          .arg(waiting);
  QJsonObject links;
  const int kept = UploadQueueStore::defaultKeptLinks;
  // Five links more than the limit. The numbers are padded to six digits so that the order of the
  // names is the order of the numbers; the last one, kept + 4, has to survive the cut.
  for (int i = 0; i < kept + 5; ++i)
    links.insert(QStringLiteral("/m/%1.jpg").arg(i, 6, 10, QChar(u'0')),
                 QStringLiteral("https://site.test/p/%1").arg(i));
  {
    UserDefaults defaults(rig.settingsFile());
    defaults.setValue(CloudSyncManager::pendingKey, stored.toUtf8());
    defaults.setValue(CloudSyncManager::uploadedKey, QJsonDocument(links).toJson(QJsonDocument::Compact));
    defaults.setValue(QStringLiteral("unrelated"), 7);
  }
  CloudSyncManager& sync = rig.start();
  ASSERT_EQ(sync.pendingUploads(), QStringList{waiting});
  EXPECT_EQ(sync.pendingJobs().first().lastError, QStringLiteral("old"));
  EXPECT_EQ(sync.uploadedMedias().size(), kept);
  EXPECT_TRUE(sync.uploadedMedias().contains(QStringLiteral("/m/%1.jpg").arg(kept + 4, 6, 10, QChar(u'0'))));
  // The old keys disappear from the settings once their content is taken over, so a later start
  // cannot read an outdated queue again. Other settings in the same file stay untouched.
  EXPECT_FALSE(rig.defaults->contains(CloudSyncManager::pendingKey));
  EXPECT_FALSE(rig.defaults->contains(CloudSyncManager::uploadedKey));
  EXPECT_EQ(rig.defaults->integer(QStringLiteral("unrelated")), 7);

  sync.retryFailedJobs();
  ASSERT_TRUE(rig.drained());
  ASSERT_TRUE(sync.uploadedMedias().contains(waiting));
  // The map was already full, so the added link has to push one out and the size stays the same.
  // The limit applies to each new link, not just to the move from the settings file.
  EXPECT_EQ(sync.uploadedMedias().size(), kept) << "the newest link pushes the oldest out";

  const QVariantMap before = sync.uploadedMedias();
  EXPECT_EQ(rig.start().uploadedMedias(), before) << "a restart reads the queue's own file";
  EXPECT_TRUE(rig.sync->pendingJobs().isEmpty());
}

// The bytes the process's heap holds now (under the address sanitizer, without
// its quarantine of freed blocks).
qint64 heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer replaces malloc, so the counters of the C library would not see the program's
  // blocks.
  return qint64(__sanitizer_get_current_allocated_bytes());
#else
  // Large blocks are mapped on their own and are not part of uordblks, so hblkhd is added. Without
  // it a video read whole into memory would hardly show in the figure.
  const struct mallinfo2 info = mallinfo2();
  return qint64(info.uordblks + info.hblkhd);
#endif
}

QString sparseFile(const QTemporaryDir& dir, const QString& name, qint64 bytes) {
  const QString path = dir.filePath(name);
  QFile out(path);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  // A few bytes are written and the file is then extended to its full size. Where the file system
  // allows holes this takes almost no disk space, while a reader still gets the whole length.
  out.write("head");
  EXPECT_TRUE(out.resize(bytes));
  return path;
}

// The development backend as its own program, with a body limit: a video under
// it leaves streamed from disk, one over it is refused for its size.
TEST(CloudSyncManagerProgramTest, VideosLeaveStreamedFromDiskAndOneOverTheBodyLimitIsRefusedForItsSize) {
  QTemporaryDir dir;
  const QString email = QStringLiteral("dev@lumora.test"), password = QStringLiteral("Development 1");
  QProcess program;
  QByteArray output;
  // The output is gathered piece by piece, since the line with the address may arrive in several
  // reads. The search for it below works on all that has come so far.
  QObject::connect(&program, &QProcess::readyReadStandardOutput, [&] { output += program.readAllStandardOutput(); });
  // Port 0 leaves the choice of a free port to the system, so the address must be read from the
  // program's output. The body limit of 64 MiB lies between the two videos of 48 and 96 MiB.
  program.start(QStringLiteral(LUMORA_DEV_BACKEND_PROGRAM),
                {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"),
                 dir.filePath(QStringLiteral("backend")), QStringLiteral("--pbkdf2-iterations"), QStringLiteral("2"),
                 QStringLiteral("--body-limit"), QString::number(64 * mebibyte), QStringLiteral("--account-email"),
                 email, QStringLiteral("--account-password"), password});
  static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return listening.match(QString::fromUtf8(output)).hasMatch(); }, 20000));
  const QUrl base(listening.match(QString::fromUtf8(output)).captured(1));

  BackendClient client(base, QStringLiteral("lumora-local-development-key"));
  ASSERT_EQ(BackendRig::outcome([&](auto done) { client.signIn(email, password, done); }), std::nullopt);
  UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
  VirtualScheduler scheduler;
  FixedClock clock{Instant{800'000'000}};
  ConnectivitySource connectivity;
  CloudSyncManager sync(
      {client, defaults, scheduler, connectivity, clock, QUrl(QStringLiteral("https://site.test")), base});
  LogCapture log;

  const QString small = sparseFile(dir, QStringLiteral("small.mp4"), 1024);
  const QString video = sparseFile(dir, QStringLiteral("video.mp4"), 48 * mebibyte);
  const QString tooLarge = sparseFile(dir, QStringLiteral("too-large.mp4"), 96 * mebibyte);
  qint64 peakHeap = 0;
  const auto settled = [&](const QString& path) {
    return QTest::qWaitFor(
        [&] {
          // Each poll takes a heap sample and moves the virtual clock by 100 ms, without which a
          // pause between two attempts would never end. The wait is over when the file has its
          // link or the last job has failed.
          peakHeap = std::max(peakHeap, heapInUse());
          scheduler.advance(100ms);
          return sync.uploadedMedias().contains(path) ||
                 (!sync.pendingJobs().isEmpty() && sync.pendingJobs().last().status == JobStatus::failed);
        },
        120000);
  };
  // The photos name the booth's published event.
  sync.syncEvent(QStringLiteral("E1"), QStringLiteral("Gala"), gala);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines().filter(QStringLiteral("est validé")).isEmpty(); }, 20000));
  sync.addToQueue(small, QStringLiteral("E1"), gala, {});
  // The small file is finished before the heap is measured, so the memory set up for a first
  // upload is part of the starting figure and not charged to the video.
  ASSERT_TRUE(settled(small));
  const qint64 before = heapInUse();
  peakHeap = before;
  sync.addToQueue(video, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(settled(video));
  ASSERT_TRUE(sync.uploadedMedias().contains(video));
  // The margin is a sixth of the video's 48 MiB: buffers for streaming fit into it, a copy of the
  // whole file does not.
  EXPECT_LT(peakHeap - before, 8 * mebibyte) << "the video never sat whole in memory";

  sync.addToQueue(tooLarge, QStringLiteral("E1"), gala, {});
  ASSERT_TRUE(settled(tooLarge));
  // value(0) gives a default job when the queue is empty, so a video wrongly accepted makes the
  // checks fail instead of reading past the end.
  const SyncJob job = sync.pendingJobs().value(0);
  EXPECT_EQ(job.status, JobStatus::failed);
  EXPECT_EQ(job.lastError, QStringLiteral("fichier trop volumineux pour le serveur : 96 Mo"));
  EXPECT_EQ(job.retryCount, 1);
  // The program is stopped and waited for before the temporary folder holding its data is removed
  // at the end of the test.
  program.kill();
  program.waitForFinished();
}

}  // namespace
}  // namespace lumora::test
