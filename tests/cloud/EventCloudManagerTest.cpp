/*
 * Exercises the cloud library of events end to end: publishing, listing, importing and deleting
 * against the development backend. Two clients signed in to one account play the office that
 * publishes and the booth that imports, and small helpers turn the callbacks into return values.
 * What reached the backend is read through a client directly, not through the library's own view.
 * Published media must lie under LumoraApp in the temporary folder, and imports land under
 * XDG_DATA_HOME, which the fixture redirects before each test. The last test runs the backend as a
 * separate program to move a file of the largest allowed size.
 */
#include "cloud/EventCloudManager.h"

#include "cloud/backend/BackendClient.h"
#include "support/BackendRig.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

using namespace lumora;
using lumora::test::BackendRig;
using lumora::test::InMemorySecureStore;
using lumora::dev::DevBackendServer;

namespace {

using Failure = EventCloudManager::Failure;
using Kind = EventCloudManager::LibraryError::Kind;

// The backend comes from the base class, so it is built before the clients and outlives them.
// Among the members the order matters too: the libraries hold references to the clients and must
// stay declared after them.
class EventCloudManagerTest : public ::testing::Test, public BackendRig {
 public:
  QTemporaryDir dir;
  // Read while the fixture is constructed, before SetUp replaces the variable.
  QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
  std::unique_ptr<BackendClient> office = makeClient();
  std::unique_ptr<BackendClient> booth = makeClient();
  // Upper case on purpose: the helpers below look under the lower-case id, so the tests also fail
  // if the library does not convert it.
  std::optional<QString> account = userID.toUpper();
  // The account is asked for through a function, so a test can change the member above and the
  // library sees the new value at its next call.
  EventCloudManager officeLibrary{*office, [this] { return account; }, dir.path()};
  EventCloudManager boothLibrary{*booth, [this] { return account; }, dir.path()};

  // Signing in happens here and not in a constructor because the fatal ASSERT macros return from
  // the function, which a constructor does not allow.
  void SetUp() override {
    ASSERT_EQ(signIn(*office), std::nullopt);
    ASSERT_EQ(signIn(*booth), std::nullopt);
    qputenv("XDG_DATA_HOME", dir.filePath(u"booth-data"_qs).toUtf8());
  }
  // Runs after a failed assertion as well, so the redirected folder does not leak into the next
  // test.
  void TearDown() override { qputenv("XDG_DATA_HOME", previousDataHome); }

  // A file among the booth's media, which a bundle may carry.
  QString file(const QString& relative, const QByteArray& content) {
    // LumoraApp is the booth's own media folder under the path given to the libraries. A file
    // outside it would not be publishable and would be missing from the bundle.
    const QString path = dir.filePath(u"LumoraApp/"_qs + relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
    return path;
  }

  static std::optional<Failure> publish(EventCloudManager& library, const BoothEvent& event) {
    return await<std::optional<Failure>>([&](auto done) { library.upload(event, done); });
  }
  // The callback receives two arguments while await returns one value, so the event and the
  // failure are packed into a pair.
  static std::pair<std::optional<BoothEvent>, std::optional<Failure>> import(EventCloudManager& library,
                                                                             const QString& id) {
    using Result = std::pair<std::optional<BoothEvent>, std::optional<Failure>>;
    return await<Result>([&](auto done) {
      library.importEvent(id, [done](const auto& event, const auto& failure) { done(Result{event, failure}); });
    });
  }
  // Asks the backend itself which assets the bundle holds, so the answer does not depend on what
  // the library believes it stored.
  QStringList storedAssets(const BoothEvent& event) {
    BackendClient::ListOptions options;
    options.prefix = bundlePath(userID.toLower(), event.id) + u"/assets"_qs;
    // Above the 1001 objects that one test stores, so the helper sees what the library's own
    // listing leaves out.
    options.limit = 2000;
    QStringList names;
    for (const QJsonValue& entry : reply([&](auto done) { office->listObjects(EventCloudManager::bucket, options, done); })
                                       .json()
                                       .toArray())
      names.append(entry.toObject().value(u"name").toString());
    // Sorted so that the comparisons do not depend on the order of the listing.
    names.sort();
    return names;
  }
  QByteArray storedDocument(const BoothEvent& event) {
    return reply([&](auto done) {
             office->downloadObject(EventCloudManager::bucket,
                                    bundlePath(userID.toLower(), event.id) + u"/event.json"_qs, done);
           })
        .body;
  }

  // Each call gives the same id, so separate calls within a test refer to one and the same bundle.
  static BoothEvent event() {
    return BoothEvent{u"6F1C2A3B-0D4E-4F56-8A9B-0C1D2E3F4A5B"_qs, u"Mariage"_qs,
                      Instant::fromDateTime(QDateTime(QDate(2026, 6, 20), QTime(14, 0), Qt::UTC)),
                      EventConfig{}};
  }
  static QByteArray readAll(const QString& path) {
    QFile in(path);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    return in.readAll();
  }
};

// Gives the failure as the text a user would read, or "none", so that a failed comparison prints
// the message itself.
QString describe(const std::optional<Failure>& failure) {
  return failure ? EventCloudManager::describe(*failure) : u"none"_qs;
}

// Follows one bundle through its whole life: published, imported, republished with changes,
// imported again and deleted.
TEST_F(EventCloudManagerTest, PublishedOnOneBoothImportedOnAnother) {
  BoothEvent published = event();
  published.config.homeBackgroundPath = file(u"a/logo.png"_qs, "first logo");
  // Has the same file name as the background picture, so it is stored as logo_2.png. Its size
  // differs clearly from the other files, which makes a mix-up visible in the total.
  published.config.homeOverlayPath = file(u"b/logo.png"_qs, QByteArray(3000, '\x7f'));
  published.config.customScreensaverPath = file(u"loop été.mp4"_qs, "video bytes");
  published.config.instagramAccessToken = u"IG-SECRET-TOKEN"_qs;
  QSignalSpy syncing(&officeLibrary, &EventCloudManager::isSyncingChanged);

  ASSERT_EQ(describe(publish(officeLibrary, published)), u"none"_qs);
  EXPECT_FALSE(officeLibrary.isSyncing());
  // One change when the work starts and one when it ends; more are allowed.
  EXPECT_GE(syncing.count(), 2);
  EXPECT_EQ(storedAssets(published), (QStringList{u"logo.png"_qs, u"logo_2.png"_qs, u"loop_ete.mp4"_qs}));
  const QByteArray document = storedDocument(published);
  EXPECT_FALSE(document.contains("IG-SECRET-TOKEN")) << "the token stays in the keyring";
  EXPECT_FALSE(document.contains('\n')) << "compact";
  EXPECT_TRUE(document.contains("\"date\":\"2026-06-20T14:00:00Z\""));
  EXPECT_EQ(published.config.instagramAccessToken, u"IG-SECRET-TOKEN"_qs) << "the caller's event is unchanged";
  ASSERT_EQ(officeLibrary.cloudEvents().size(), 1);
  EXPECT_EQ(officeLibrary.cloudEvents()[0].id, published.id);
  EXPECT_EQ(officeLibrary.cloudEvents()[0].assetCount, 3);
  // The size counts the document as well as the assets: "first logo" is 10 bytes, the overlay 3000
  // and "video bytes" 11.
  EXPECT_EQ(officeLibrary.cloudEvents()[0].uploadSize, document.size() + 10 + 3000 + 11);
  EXPECT_EQ(officeLibrary.storageUsed(), officeLibrary.cloudEvents()[0].uploadSize);

  const auto [imported, failure] = import(boothLibrary, published.id);
  ASSERT_EQ(describe(failure), u"none"_qs);
  // Imports are stored in a folder named after the event's id, so importing the same event again
  // uses the same folder.
  const QString folder = dir.filePath(u"booth-data/LumoraApp/SyncedAssets/"_qs + published.id);
  EXPECT_EQ(imported->id, published.id);
  EXPECT_EQ(imported->name, published.name);
  EXPECT_EQ(imported->date, published.date);
  EXPECT_EQ(imported->config.homeBackgroundPath, folder + u"/logo.png"_qs);
  EXPECT_EQ(imported->config.homeOverlayPath, folder + u"/logo_2.png"_qs);
  EXPECT_EQ(imported->config.customScreensaverPath, folder + u"/loop_ete.mp4"_qs);
  EXPECT_EQ(readAll(imported->config.homeOverlayPath), readAll(published.config.homeOverlayPath));
  EXPECT_EQ(readAll(imported->config.customScreensaverPath), "video bytes");
  // The token was left out of the document, so the importing booth gets an empty one.
  EXPECT_EQ(imported->config.instagramAccessToken, QString());
  EXPECT_FALSE(boothLibrary.isSyncing());

  // Republished without one image and with another replaced under the same name.
  published.config.homeOverlayPath.clear();
  // Overwrites the file in place: its path and asset name stay the same and only the bytes change,
  // so the stored object has to be replaced and not skipped as already present.
  file(u"a/logo.png"_qs, "second logo");
  ASSERT_EQ(describe(publish(officeLibrary, published)), u"none"_qs);
  // The overlay's logo_2.png is gone: a publication also removes the assets that the new version
  // no longer names.
  EXPECT_EQ(storedAssets(published), (QStringList{u"logo.png"_qs, u"loop_ete.mp4"_qs}));
  const auto [again, againFailure] = import(boothLibrary, published.id);
  ASSERT_EQ(describe(againFailure), u"none"_qs);
  // The first import left a logo.png in this folder, so reading the new bytes shows that an
  // existing local file is replaced.
  EXPECT_EQ(readAll(again->config.homeBackgroundPath), "second logo");

  // Deleted: its objects and its row are gone.
  QSignalSpy listed(&officeLibrary, &EventCloudManager::cloudEventsChanged);
  EXPECT_EQ(describe(await<std::optional<Failure>>(
                [&](auto done) { officeLibrary.deleteCloudEvent(published.id, done); })),
            u"none"_qs);
  EXPECT_TRUE(officeLibrary.cloudEvents().isEmpty());
  EXPECT_EQ(officeLibrary.storageUsed(), 0);
  // A deletion announces the changed list once.
  EXPECT_EQ(listed.count(), 1);
  EXPECT_TRUE(storedAssets(published).isEmpty());
  // With the document gone, an import reports a missing event and not a corrupt one.
  EXPECT_EQ(describe(import(boothLibrary, published.id).second),
            u"L'événement est introuvable dans le cloud."_qs);
}

TEST_F(EventCloudManagerTest, AFileOverTheLimitIsRefusedBeforeAnythingIsSent) {
  BoothEvent published = event();
  published.config.homeBackgroundPath = file(u"logo.png"_qs, "logo");
  const QString big = file(u"Grande vidéo.mp4"_qs, {});
  // One byte past the limit; a file of exactly the limit is accepted, as the last test shows.
  ASSERT_TRUE(QFile::resize(big, EventCloudManager::maxAssetBytes + 1));  // sparse
  published.config.customScreensaverPath = big;

  // The message shows the file's own name with its accent and space, not the storage-safe form, so
  // the user can recognise it.
  EXPECT_EQ(describe(publish(officeLibrary, published)),
            u"Le fichier « Grande vidéo.mp4 » dépasse 100 Mo et ne peut pas être envoyé."_qs);
  EXPECT_FALSE(officeLibrary.isSyncing());
  // The small logo was not sent either, though it is within the limit: the sizes are checked
  // before the first upload.
  EXPECT_TRUE(storedAssets(published).isEmpty());
  EXPECT_TRUE(officeLibrary.cloudEvents().isEmpty());
}

// No account, the guest and the automatic offline user have no identity on the backend, so each
// operation must end with the same request to sign in.
TEST_F(EventCloudManagerTest, OnlyAnAccountWithABackendIdentityMayUseTheLibrary) {
  const std::optional<QString> refused[] = {std::nullopt, u"guest"_qs, u"offline_auto_user"_qs};
  const QString text = u"Connectez-vous à votre compte Lumora pour synchroniser vos événements."_qs;
  for (const auto& id : refused) {
    account = id;
    QSignalSpy syncing(&officeLibrary, &EventCloudManager::isSyncingChanged);
    EXPECT_EQ(describe(publish(officeLibrary, event())), text);
    EXPECT_EQ(describe(import(officeLibrary, event().id).second), text);
    EXPECT_EQ(describe(await<std::optional<Failure>>(
                  [&](auto done) { officeLibrary.deleteCloudEvent(event().id, done); })),
              text);
    // The answer is read straight away, without waiting, so an unusable account must make the
    // library unavailable at once.
    officeLibrary.checkAvailability();
    EXPECT_FALSE(officeLibrary.isAvailable());
    // The refusal comes before the library reports itself busy, so an interface bound to this
    // state does not flicker.
    EXPECT_EQ(syncing.count(), 0);
  }
}

TEST_F(EventCloudManagerTest, UnreadableBundlesAreRefused) {
  const QString base = bundlePath(userID.toLower(), event().id);
  struct Case {
    QString id;
    // Without a value nothing is uploaded for the case.
    std::optional<QByteArray> document;
    QString expected;
    const char* shows;
  };
  const QString corrupted = u"Le bundle d'événement est corrompu ou illisible."_qs;
  // The order counts, because an uploaded document stays for the cases after it: the missing
  // document has to come first. The two malformed ids are reported as corrupt and not as missing,
  // which shows that they are refused for their form.
  const Case cases[] = {
      {event().id, std::nullopt, u"L'événement est introuvable dans le cloud."_qs, "missing event.json"},
      {event().id, QByteArray("not json at all"), corrupted, "not JSON"},
      {event().id, QByteArray(R"({"id":"x","name":"n"})"), corrupted, "required keys missing"},
      {u"../6F1C2A3B-0D4E-4F56-8A9B-0C1D2E3F4A5B"_qs, std::nullopt, corrupted, "an id climbing out"},
      {u"a/b"_qs, std::nullopt, corrupted, "an id with a slash"},
  };
  for (const auto& c : cases) {
    if (c.document) {
      ASSERT_TRUE(reply([&](auto done) {
                    office->uploadObject(EventCloudManager::bucket, base + u"/event.json"_qs, *c.document,
                                         {u"3600"_qs, u"application/json"_qs, true}, done);
                  }).ok());
    }
    EXPECT_EQ(describe(import(boothLibrary, c.id).second), c.expected) << c.shows;
    // Each way of failing must also end the busy state, or the library would stay blocked after
    // one bad bundle.
    EXPECT_FALSE(boothLibrary.isSyncing()) << c.shows;
  }
}

// Publishing takes several requests and any of them may fail. Whichever one breaks, another booth
// must still be able to import the event, in its old or its new version.
TEST_F(EventCloudManagerTest, AFailedRepublicationLeavesThePreviousBundleReadable) {
  BoothEvent published = event();
  published.config.homeBackgroundPath = file(u"a/logo.png"_qs, "first logo");
  published.config.homeOverlayPath = file(u"b/logo.png"_qs, "overlay");
  ASSERT_EQ(describe(publish(officeLibrary, published)), u"none"_qs);
  BoothEvent next = published;
  next.config.homeOverlayPath.clear();  // its object becomes stale
  next.name = u"Mariage, version 2"_qs;

  // Start of the storage paths of this bundle's objects, used to pick out the request that is to
  // fail.
  const QString objects = u"/storage/v1/object/event-bundles/"_qs + bundlePath(userID.toLower(), published.id);
  struct Case {
    DevBackendServer::Route route;
    const char* step;
  };
  // A case names a request by its method and the start of its path, so the first one matches an
  // asset whatever its file name. The last two fail during the tidying up, when the new version
  // has already been sent.
  const Case cases[] = {
      {{"POST", objects + u"/assets/"_qs, {}}, "an asset upload"},
      {{"POST", objects + u"/event.json"_qs, {}}, "the document"},
      {{"POST", u"/rest/v1/event_bundles"_qs, {}}, "the row"},
      {{"POST", u"/storage/v1/object/list/"_qs, {}}, "the listing of stale assets"},
      {{"DELETE", u"/storage/v1/object/event-bundles"_qs, {}}, "the removal of stale assets"},
  };
  for (const auto& c : cases) {
    // Only the next matching request fails. The message in its JSON body is what the user gets to
    // read.
    server.failNext(c.route, 500, R"({"message":"storage unavailable"})");
    EXPECT_EQ(describe(publish(officeLibrary, next)), u"storage unavailable"_qs) << c.step;
    EXPECT_FALSE(officeLibrary.isSyncing()) << c.step;
    // The bundle is not reset between cases, so each import meets what the earlier failed attempts
    // left behind.
    const auto [imported, failure] = import(boothLibrary, published.id);
    ASSERT_EQ(describe(failure), u"none"_qs) << c.step;
    // The old document names an overlay and the new one does not, so an empty path is as good as
    // an existing file. A path to a file that is not there is the one result refused.
    for (const QString& path : {imported->config.homeBackgroundPath, imported->config.homeOverlayPath})
      EXPECT_TRUE(path.isEmpty() || QFileInfo::exists(path)) << c.step << ": names a removed file " << path.toStdString();
  }
  // An undisturbed attempt completes the work: the stale overlay that the failed rounds could
  // leave behind is now removed.
  ASSERT_EQ(describe(publish(officeLibrary, next)), u"none"_qs);
  EXPECT_EQ(storedAssets(next), QStringList{u"logo.png"_qs});
}

TEST_F(EventCloudManagerTest, ExpiredTokenMidPublicationAndCutImport) {
  BoothEvent published = event();
  published.config.homeBackgroundPath = file(u"a/one.png"_qs, "one");
  published.config.homeOverlayPath = file(u"b/two.png"_qs, "two");
  published.config.homeLogoPath = file(u"c/three.png"_qs, "three");
  const QString objects = u"/storage/v1/object/event-bundles/"_qs + bundlePath(userID.toLower(), published.id);

  // The token expires after the first asset: the client renews it and carries on.
  QObject::connect(&server, &DevBackendServer::answered, &server, [this](const QByteArray&, const QString& path, int) {
    // Runs once the answer for the first asset is out, so the requests after it carry an expired
    // token. It looks at the path alone, not at the method, and stays connected during the import
    // below.
    if (path.endsWith(u"/assets/one.png")) server.auth().expireAccessTokens();
  });
  ASSERT_EQ(describe(publish(officeLibrary, published)), u"none"_qs);
  // In alphabetical order, as the helper sorts the names; all three arrived despite the expiry.
  EXPECT_EQ(storedAssets(published), (QStringList{u"one.png"_qs, u"three.png"_qs, u"two.png"_qs}));

  // The network breaks off while the second asset comes down: the first stays.
  server.cutNext({"GET", objects + u"/assets/three.png"_qs, {}});
  const auto [imported, failure] = import(boothLibrary, published.id);
  // The caller gets the whole event or none of it, even though some files had already come down.
  EXPECT_FALSE(imported.has_value());
  EXPECT_TRUE(failure.has_value());
  EXPECT_FALSE(boothLibrary.isSyncing());
  const QString folder = dir.filePath(u"booth-data/LumoraApp/SyncedAssets/"_qs + published.id);
  EXPECT_EQ(readAll(folder + u"/one.png"_qs), "one");
  // The cut download must not leave a partial file under the final name, where a later run could
  // take it for the finished picture.
  EXPECT_FALSE(QFileInfo::exists(folder + u"/three.png"_qs));
}

TEST_F(EventCloudManagerTest, ListedNewestFirstWithTheAccountFigures) {
  // The procedure below reads this variable at each call, so assigning to it later changes what
  // the backend answers.
  std::optional<QJsonArray> status = QJsonArray{QJsonObject{{u"used_bytes"_qs, 1234}, {u"quota_bytes"_qs, 5000}}};
  server.rest().addProcedure(u"my_storage_status"_qs, [&](const auto&) { return std::optional<QJsonValue>(*status); });
  BoothEvent older = event();
  BoothEvent newer = event();
  newer.id = u"0A1B2C3D-0000-4000-8000-000000000001"_qs;
  newer.name = u"Gala"_qs;
  // Published long ago, as another booth left it.
  store.insertRow(u"event_bundles"_qs, userID,
                  QJsonObject{{u"user_id"_qs, userID.toLower()}, {u"event_id"_qs, older.id}, {u"name"_qs, older.name},
                              {u"event_date"_qs, u"2020-05-01T10:00:00Z"_qs},
                              {u"modified_at"_qs, u"2020-05-02T10:00:00Z"_qs}, {u"asset_count"_qs, 0},
                              {u"total_size"_qs, 700}});
  // The older event was written straight into the backend's table, so finding both entries
  // afterwards shows that a publication reloads the list from the backend.
  ASSERT_EQ(describe(publish(officeLibrary, newer)), u"none"_qs);
  ASSERT_EQ(officeLibrary.cloudEvents().size(), 2);
  EXPECT_EQ(officeLibrary.cloudEvents()[0].id, newer.id);
  // The library adds this figure up from the listed events, here 700 bytes plus the new bundle.
  // The account's figures come from the procedure instead, and the two need not agree.
  EXPECT_EQ(officeLibrary.storageUsed(),
            officeLibrary.cloudEvents()[0].uploadSize + officeLibrary.cloudEvents()[1].uploadSize);
  EXPECT_EQ(officeLibrary.accountUsed(), 1234);
  EXPECT_EQ(officeLibrary.accountQuota(), 5000);

  status = QJsonArray{};
  // The refresh callback has no argument, so it is wrapped to hand a value to await.
  await<bool>([&](auto done) { officeLibrary.refreshCloudEvents([done] { done(true); }); });
  EXPECT_EQ(officeLibrary.accountUsed(), 1234) << "an empty answer keeps the figures";

  // This event has a row but no stored objects, and deleting it still succeeds.
  EXPECT_EQ(describe(await<std::optional<Failure>>([&](auto done) { officeLibrary.deleteCloudEvent(older.id, done); })),
            u"none"_qs);
  ASSERT_EQ(officeLibrary.cloudEvents().size(), 1);
  EXPECT_EQ(officeLibrary.storageUsed(), officeLibrary.cloudEvents()[0].uploadSize);
  EXPECT_EQ(officeLibrary.accountUsed(), 1234);
}

// Pins down a limit: a deletion lists the assets once and handles the first thousand names, so
// further ones stay in storage.
TEST_F(EventCloudManagerTest, OnlyTheFirstThousandEntriesAreSeen) {
  const QString assets = bundlePath(userID.toLower(), event().id) + u"/assets/"_qs;
  for (int i = 0; i < 1001; ++i) {
    // Padded to four digits so that alphabetical order equals numeric order: f0000 to f0999 are
    // the first thousand and f1000 is the one left over.
    const QString name = u"f%1.png"_qs.arg(i, 4, 10, QChar(u'0'));
    // Written directly into the backend's store, which avoids a thousand uploads.
    store.putObject({EventCloudManager::bucket, assets + name, QUuid::createUuid().toString(QUuid::WithoutBraces),
                     userID, "x", u"image/png"_qs, u"3600"_qs, 0, 0});
  }
  // The deletion reports success even though one object remains.
  EXPECT_EQ(describe(await<std::optional<Failure>>(
                [&](auto done) { officeLibrary.deleteCloudEvent(event().id, done); })),
            u"none"_qs);
  EXPECT_EQ(storedAssets(event()), QStringList{u"f1000.png"_qs});
}

TEST_F(EventCloudManagerTest, ListedNamesThatLeaveTheImportFolderAreSkipped) {
  BoothEvent published = event();
  published.config.homeLogoPath = file(u"logo.png"_qs, "logo");
  ASSERT_EQ(describe(publish(officeLibrary, published)), u"none"_qs);
  const QString assets = bundlePath(userID.toLower(), published.id) + u"/assets/"_qs;
  // Planted in the store directly, as a listing could return them; the library's own naming would
  // not produce such names.
  for (const QString& name : {u"../x"_qs, u".."_qs})
    store.putObject({EventCloudManager::bucket, assets + name, QUuid::createUuid().toString(QUuid::WithoutBraces),
                     userID, "escaped", u"image/png"_qs, u"3600"_qs, 0, 0});
  // The unusable names are passed over without failing the import, so the proper logo still
  // arrives.
  const auto [imported, failure] = import(boothLibrary, published.id);
  ASSERT_EQ(describe(failure), u"none"_qs);
  EXPECT_EQ(readAll(imported->config.homeLogoPath), "logo");
  const QString root = dir.filePath(u"booth-data/LumoraApp/SyncedAssets"_qs);
  // Appended to the event's import folder, "../x" would have landed here, one level up.
  EXPECT_FALSE(QFileInfo::exists(root + u"/x"_qs));
  // Directly below the root there may be folders, one per imported event, but no files.
  EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList());
}

// A document written elsewhere names this booth's own files: importing it
// keeps none of them, and publishing it again sends only what it brought.
TEST_F(EventCloudManagerTest, AHostileDocumentCanOnlyBringItsOwnPictures) {
  // The configuration folder is redirected by this test alone, so it is restored at its end;
  // TearDown takes care only of the data folder.
  const QByteArray previousConfigHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.filePath(u"booth-config"_qs).toUtf8());
  // Creates a private file of the booth with a recognisable word in it, which the published
  // document is searched for at the end.
  const auto secret = [&](const QString& relative) {
    const QString path = dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("SECRET " + relative.toUtf8());
    return path;
  };
  const QString keyring = secret(u"booth-data/keyrings/login.keyring"_qs);
  const QString settings = secret(u"booth-config/lumora/settings.ini"_qs);
  BoothEvent hostile = event();
  hostile.config.homeLogoPath = u"/etc/hostname"_qs;
  hostile.config.lockscreen.logoPath = keyring;
  hostile.config.btnPhotoPath = settings;
  // Counted from the import folder booth-data/LumoraApp/SyncedAssets/<id>, three steps up reach
  // booth-data, so this names the keyring created above. It therefore has to be cleared for its
  // form, as the file does exist.
  hostile.config.btnGifPath = u"assets/../../../keyrings/login.keyring"_qs;
  // Well formed, but no such asset is uploaded, so there is nothing to point to after the import.
  hostile.config.btnVideoPath = u"assets/absent.png"_qs;
  hostile.config.homeOverlayPath = u"assets/overlay.png"_qs;
  hostile.config.designs = {PrintDesign{}};
  CanvasElement frame;
  frame.type = ElementType::image(u"/etc/hostname"_qs);
  hostile.config.designs[0].elements = {frame};
  const QString base = bundlePath(userID.toLower(), hostile.id);
  const BackendClient::StorageUploadOptions options{u"3600"_qs, u"application/json"_qs, true};
  // Sent through the client directly and not with upload(), so that the stored document carries
  // the paths exactly as set above.
  ASSERT_TRUE(reply([&](auto done) {
                office->uploadObject(EventCloudManager::bucket, base + u"/event.json"_qs,
                                     EventCloudManager::encodeDocument(hostile, {}, Instant{}), options, done);
              }).ok());
  ASSERT_TRUE(reply([&](auto done) {
                office->uploadObject(EventCloudManager::bucket, base + u"/assets/overlay.png"_qs, "overlay", options,
                                     done);
              }).ok());

  const auto [imported, failure] = import(boothLibrary, hostile.id);
  ASSERT_EQ(describe(failure), u"none"_qs);
  const QString folder = dir.filePath(u"booth-data/LumoraApp/SyncedAssets/"_qs + hostile.id);
  // The one path with a proper name and an uploaded asset is the only one to survive.
  EXPECT_EQ(imported->config.homeOverlayPath, folder + u"/overlay.png"_qs);
  for (const QString& cleared :
       {imported->config.homeLogoPath, imported->config.lockscreen.logoPath, imported->config.btnPhotoPath,
        imported->config.btnGifPath, imported->config.btnVideoPath})
    EXPECT_EQ(cleared, QString());
  // The element stays in the design with an empty picture, so the layout keeps its number of
  // elements.
  EXPECT_EQ(imported->config.designs[0].elements[0].type, ElementType::image(QString()));

  // Published again from the booth, with a path slipped in after the import.
  BoothEvent republished = *imported;
  republished.config.btnGalleryPath = keyring;
  // A path that may not be published does not make the publication fail; its file is simply left
  // out.
  ASSERT_EQ(describe(publish(boothLibrary, republished)), u"none"_qs);
  EXPECT_EQ(storedAssets(republished), QStringList{u"overlay.png"_qs});
  const QByteArray document = storedDocument(republished);
  EXPECT_FALSE(document.contains("SECRET"));
  ASSERT_EQ(boothLibrary.cloudEvents().size(), 1);
  // The count in the listing covers what was sent, so the keyring path is not included.
  EXPECT_EQ(boothLibrary.cloudEvents()[0].assetCount, 1);
  qputenv("XDG_CONFIG_HOME", previousConfigHome);
}

// A wait in a running event loop until finish(). The upload's bytes reach
// the network thread through this thread's loop, which a polling wait serves
// only between its sleeps: 100 MB took a minute that way.
struct LoopWait {
  QEventLoop loop;
  // Remembers a finish() that comes before run(). Quitting a loop that is not running has no
  // effect, so without this flag run() would wait for the whole timeout.
  bool done = false;
  void finish() {
    done = true;
    loop.quit();
  }
  bool run(int timeoutMs) {
    if (!done) {
      // The timer is tied to the loop object, so it is dropped if this wait is destroyed before
      // the time is up.
      QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
      loop.exec();
    }
    // The loop ends both on finish() and on the timeout; the flag tells the caller which one it
    // was.
    return done;
  }
};

// The development backend as its own program: the office publishes from the
// development account, a second booth with its own data folder imports.
TEST(EventCloudManagerProgramTest, AFileOfExactlyTheLimitTravelsThroughTheDevelopmentBackend) {
  // Declared before the process, so it is destroyed after it: the backend is gone before its data
  // folder is deleted.
  QTemporaryDir dir;
  const QString email = u"dev@lumora.test"_qs, password = u"Development 1"_qs;
  QProcess backend;
  QByteArray output;
  QObject::connect(&backend, &QProcess::readyReadStandardOutput, [&] { output += backend.readAllStandardOutput(); });
  // Port 0 lets the system choose a free port, and the low iteration count keeps password hashing
  // quick. The body limit is 1 MiB above the largest asset, so a file of exactly the limit passes
  // with room to spare.
  backend.start(u"" LUMORA_DEV_BACKEND_PROGRAM ""_qs,
                {u"--port"_qs, u"0"_qs, u"--data"_qs, dir.filePath(u"backend"_qs), u"--pbkdf2-iterations"_qs, u"2"_qs,
                 u"--body-limit"_qs, QString::number(EventCloudManager::maxAssetBytes + 1024 * 1024),
                 u"--account-email"_qs, email, u"--account-password"_qs, password});
  // The chosen port is known only from the program's output. That may arrive in pieces, so the
  // whole text gathered so far is searched each time.
  static const QRegularExpression listening(u"listening on (http://127\\.0\\.0\\.1:\\d+)"_qs);
  ASSERT_TRUE(QTest::qWaitFor([&] { return listening.match(QString::fromUtf8(output)).hasMatch(); }, 20000));
  const QUrl base(listening.match(QString::fromUtf8(output)).captured(1));

  // Each client has its own store, so the two hold separate sessions of the same account, like two
  // machines.
  InMemorySecureStore officeKeys, boothKeys;
  BackendClient office(base, u"lumora-local-development-key"_qs, officeKeys, Clock::system());
  BackendClient booth(base, u"lumora-local-development-key"_qs, boothKeys, Clock::system());
  for (BackendClient* client : {&office, &booth})
    ASSERT_EQ(BackendRig::outcome([&](auto done) { client->signIn(email, password, done); }), std::nullopt);
  const auto account = [&] { return office.currentUserID(); };
  EventCloudManager officeLibrary(office, account, dir.path());
  EventCloudManager boothLibrary(booth, account, dir.path());

  BoothEvent published{u"6F1C2A3B-0D4E-4F56-8A9B-0C1D2E3F4A5B"_qs, u"Salon"_qs, Instant{}, EventConfig{}};
  const QString film = dir.filePath(u"LumoraApp/MonitorAssets/film.mp4"_qs);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(film).path()));
  {
    // The enclosing block closes the file before the upload opens it, so the bytes and the size
    // are final by then.
    QFile out(film);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("head");
    ASSERT_TRUE(out.resize(EventCloudManager::maxAssetBytes));  // sparse after its first bytes
  }
  published.config.customScreensaverPath = film;
  // The outer optional tells whether the callback ran, the inner one whether it brought a failure.
  std::optional<std::optional<EventCloudManager::Failure>> outcome;
  LoopWait uploaded;
  officeLibrary.upload(published, [&](const auto& failure) {
    outcome = failure;
    uploaded.finish();
  });
  ASSERT_TRUE(uploaded.run(120000));
  ASSERT_FALSE(outcome->has_value()) << EventCloudManager::describe(**outcome).toStdString();
  ASSERT_EQ(officeLibrary.cloudEvents().size(), 1);
  // Strictly greater, because the account holds the event's document besides the film.
  EXPECT_GT(officeLibrary.accountUsed(), EventCloudManager::maxAssetBytes);

  const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
  // This test has no fixture, so it redirects the data folder itself, just before the import that
  // looks it up.
  qputenv("XDG_DATA_HOME", dir.filePath(u"booth-data"_qs).toUtf8());
  std::optional<BoothEvent> imported;
  LoopWait finished;
  boothLibrary.importEvent(published.id, [&](const auto& event, const auto&) {
    imported = event;
    finished.finish();
  });
  // EXPECT and not ASSERT, so that a timeout still reaches the line that restores the variable.
  EXPECT_TRUE(finished.run(120000));
  qputenv("XDG_DATA_HOME", previousDataHome);
  ASSERT_TRUE(imported.has_value());
  const QString copy = imported->config.customScreensaverPath;
  EXPECT_EQ(copy, dir.filePath(u"booth-data/LumoraApp/SyncedAssets/"_qs + published.id + u"/film.mp4"_qs));
  // The hash reads from the open file itself, so neither copy has to be loaded into memory whole.
  const auto digest = [](const QString& path) {
    QFile in(path);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&in);
    return hash.result();
  };
  EXPECT_EQ(QFileInfo(copy).size(), EventCloudManager::maxAssetBytes);
  EXPECT_EQ(digest(copy), digest(film));
  // Asks the program to stop and gives it up to ten seconds, so that it has normally let go of its
  // data folder before the folder is removed.
  backend.terminate();
  backend.waitForFinished(10000);
}

}  // namespace
