/*
 * Opens the admin panel's QML at several window sizes and checks what it shows and changes for the
 * active event, the media upload queue and the event bundles. The fixture builds its models over a
 * settings rig and a cloud rig, then hands them to the view through the QmlInstances pointers. A
 * test first puts the settings, queue, session or library into a known state; show() then opens
 * one tab, runs an optional callback once it has loaded, runs the checks and compares the screen
 * warnings with an empty list. State carries over from one show() to the next within a test, so
 * the later calls build on what the earlier ones left.
 */
#include "QmlInstances.h"
#include "admin/AdminCloudSettingsModel.h"
#include "admin/AdminEventCloudSettingsModel.h"
#include "admin/AdminEventSettingsModel.h"
#include "admin/AdminLanguageCardModel.h"
#include "cloud/AuthManager.h"
#include "cloud/CloudSyncRig.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "editor/TemplateEditorScreenModel.h"
#include "support/AdminRig.h"
#include "support/AdminSectionScreen.h"
#include "support/RecordingRecovery.h"
#include "support/ScreenTest.h"
#include "support/SequentialUuidSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// The time has no explicit zone, so Qt takes 18:00 as local time, and the date picker check can
// expect the same calendar day. The day has to exist in June, 1 to 30, because an invalid QDate
// makes the whole QDateTime invalid.
BoothEvent makeEvent(const QString& id, const QString& name, int day) {
  return BoothEvent{id, name, Instant::fromDateTime(QDateTime(QDate(2026, 6, day), QTime(18, 0))), EventConfig{}};
}

// The admin panel open on the event, media-sync and bundle tabs, over the
// real queue and bundle library signed in to the development backend.
class AdminSectionsScreenTest : public ::testing::Test, protected test::AdminRig {
 protected:
  // Ends at the failed assertion if the office client can't sign in; googletest then skips the
  // test body but still runs TearDown, which restores the environment.
  void SetUp() override {
    router.setIsAdmin(true);
    // Keeps whatever resolves its path through XDG_DATA_HOME inside the test's own directory, so
    // this has to come before the models and the view are used.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    ASSERT_EQ(cloud.signIn(*officeClient), std::nullopt);
    cloud.start();
    // Two events, with the wedding active. Several checks rest on this: the wedding is the one
    // event that is both local and published later, and a copy of it brings the local count from 2
    // to 3.
    settings.setAllEvents({wedding, gala});
    settings.setActiveEvent(wedding);
    // Built once the events are set. Its Pictures folder lies under dir, and AMixedQueue puts its
    // files in that same folder, so the two paths have to stay in step.
    eventSettings = std::make_unique<AdminEventSettingsModel>(AdminEventSettingsModel::Collaborators{
        settings, defaults, *cloud.sync, dir.filePath(QStringLiteral("Pictures")),
        [this](const QString& folder) { galleryFolders << folder; }, [](const QString&, const QString&) {}});
    cloudSettings = std::make_unique<AdminCloudSettingsModel>(*cloud.sync, settings);
    // These pointers have to be set before show() loads the view. They refer to this fixture's
    // members, so each test's SetUp points them at its own objects.
    QmlInstances::settings = &settings;
    QmlInstances::templateEditor = &editor;
    QmlInstances::recovery = &recovery.manager;
    QmlInstances::adminPanel = &panel;
    QmlInstances::languageCard = &languageCard;
    QmlInstances::deleteAccountSheet = &deleteSheet;
    QmlInstances::eventSettings = eventSettings.get();
    QmlInstances::cloudSettings = cloudSettings.get();
    QmlInstances::eventCloudSettings = &bundleSettings;
  }
  // Puts back the value read at construction. If the variable was unset, it returns as an empty
  // one, which the XDG base directory rules treat the same way.
  void TearDown() override { qputenv("XDG_DATA_HOME", previousDataHome); }

  // Picks the tab by storing its title as the last one used, not by tapping the sidebar. afterLoad
  // is for actions and waits, inspect for the checks. The options hold both callbacks by
  // reference, which works because the capture runs them before this function returns.
  void show(const QString& tabTitle, QSize size, const QString& name, std::function<void(QQuickView&)> afterLoad,
            std::function<void(QQuickView&)> inspect) {
    defaults.setValue(QStringLiteral("lastAdminTab"), tabTitle);
    // Leaving for home first makes the step to admin a real change of mode, even when an earlier
    // show() in the same test left the router there.
    router.navigate(AppMode::home);
    router.navigate(AppMode::admin);
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      test::settle(view, 700ms);  // the sidebar's width
      // afterLoad may be empty, and tests pass {} for it. inspect is called without a check, so it
      // must hold a function; calling an empty std::function throws.
      if (afterLoad) afterLoad(view);
    };
    options.inspect = [&](QQuickView& view, const QImage&) { inspect(view); };
    // The size is part of the shot's name, so the passes of a loop over window sizes don't share
    // one name.
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("admin/AdminView.qml"), name + test::sizeSuffix(size), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
  // Uploads the event through the office manager and waits for the result, so the bundle is in the
  // cloud when this returns without a failure.
  void publish(const BoothEvent& event) {
    // The outer optional tells whether the callback has run, the inner one whether it reported a
    // failure. Success is therefore an outer value holding an empty inner one, which a single
    // optional could not tell apart from "no answer yet".
    std::optional<std::optional<EventCloudManager::Failure>> outcome;
    office.upload(event, [&](const auto& failure) { outcome = failure; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));
    ASSERT_FALSE(outcome->has_value());
  }

  // Read while the fixture is constructed, before SetUp overwrites the variable.
  QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
  BoothEvent wedding =
      makeEvent(QStringLiteral("6F1C2A3B-0D4E-4F56-8A9B-0C1D2E3F4A5B"), QStringLiteral("Mariage Léa & Tom"), 20);
  BoothEvent gala = makeEvent(QStringLiteral("0B9D41E2-77AA-4C8E-9F01-2B3C4D5E6F70"), QStringLiteral("Gala d'été"), 27);
  // Members are built in the order they are declared and destroyed in reverse. The clients,
  // managers and bundle model below use the rig in their initialisers, so it has to stay above
  // them.
  test::CloudSyncRig cloud;
  // A second client on the same backend, with a session of its own. It publishes bundles and signs
  // the account out without going through the booth's client.
  std::unique_ptr<BackendClient> officeClient = cloud.makeClient();
  // Both managers below read this through their lambda when they ask for the account, so resetting
  // it signs them out without rebuilding anything.
  std::optional<QString> account = cloud.userID.toUpper();
  EventCloudManager office{*officeClient, [this] { return account; }, cloud.dir.path()};
  // The booth's side. publish() goes through office, so this manager has to fetch the bundles from
  // the backend before the list can show them.
  EventCloudManager library{*cloud.client, [this] { return account; }, cloud.dir.path()};
  test::SequentialUuidSource uuids;
  AdminEventCloudSettingsModel bundleSettings{{library, settings, cloud.scheduler, uuids}};
  std::unique_ptr<AdminEventSettingsModel> eventSettings;
  std::unique_ptr<AdminCloudSettingsModel> cloudSettings;
  QStringList galleryFolders;

  TemplateEditorScreenModel editor{settings, defaults};
  NotificationCenter notifications;
  test::RecordingRecovery recovery{cloud.scheduler, notifications, [this] { return settings.activeEvent(); }};
  AdminLanguageCardModel languageCard{[] { return AppLanguage::system; }, [](AppLanguage) {}};
  // AuthManager needs a client to be built. This one points at the loopback address, which keeps
  // the account sheet apart from the rig's backend.
  BackendClient unusedBackend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  AuthManager auth{defaults, unusedBackend, keyring, settings};
  DeleteAccountSheetModel deleteSheet{auth};
};

// Searches below the root object only. A popup on the window's overlay isn't found from there,
// which is why the conflict alert is looked up from view.contentItem().
QQuickItem* item(QQuickView& view, const char* name) {
  return test::findItem(view.rootObject(), QString::fromLatin1(name));
}

// Scrolls the panel's detail pane, as a finger would, until the item shows.
QQuickItem* scrolledTo(QQuickView& view, const QString& name) {
  QQuickItem* target = test::findItem(view.rootObject(), name);
  QQuickItem* pane = test::findItem(view.rootObject(), QStringLiteral("adminDetail"));
  // Without a pane there is nothing to scroll, and a missing target comes back as null, so the
  // caller's own check has to report it.
  if (!target || !pane) return target;
  // Measured against the content item, not the pane, so the result doesn't depend on how far the
  // pane is already scrolled and repeated calls agree.
  const double top = target->mapToItem(pane->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
  const double maxY = std::max(0.0, pane->property("contentHeight").toDouble() - pane->height());
  // Leaves 40 pixels above the item and stays within the range a finger could reach, since setting
  // contentY directly isn't held to those bounds. With a pane 600 high and content of 1500, maxY
  // is 900: an item at 1200 asks for 1160 and gets 900, and one at 20 asks for -20 and gets 0.
  pane->setProperty("contentY", std::clamp(top - 40, 0.0, maxY));
  QTest::qWait(100);
  return target;
}

TEST_F(AdminSectionsScreenTest, TheActiveEventWithTwoEvents) {
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(QStringLiteral("Événement Actif"), size, QStringLiteral("admin-active-event"), {}, [&](QQuickView& view) {
      EXPECT_TRUE(test::isShown(item(view, "eventSettingsSection")));
      EXPECT_EQ(test::textOf(item(view, "eventPicker"), QStringLiteral("pickerText")), wedding.name);
      EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("eventFolderLine")),
                QStringLiteral("Pictures/LumoraApp/Events/") + wedding.safeFolderName());
      // Formatted with the default locale, as the expected text has to follow the locale in force
      // and not a fixed French string.
      EXPECT_EQ(test::textOf(item(view, "eventDatePicker"), QStringLiteral("datePickerText")),
                QLocale().toString(QDate(2026, 6, 20), QLocale::LongFormat));
      for (const char* control : {"eventPicker", "autoLaunchToggle", "eventDatePicker"})
        EXPECT_TRUE(test::isTouchable(item(view, control))) << control;
    });
  }
  // Kept out of the loop because the tap changes stored state. Auto launch is stored as the id of
  // the chosen event, not as a flag, so the check compares it with the wedding's id.
  show(
      QStringLiteral("Événement Actif"), QSize(1280, 800), QStringLiteral("admin-active-event-auto-launch"),
      [&](QQuickView& view) { ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("autoLaunchToggle"))); },
      [&](QQuickView& view) {
        EXPECT_EQ(defaults.string(AdminEventSettingsModel::autoLaunchKey), wedding.id);
        EXPECT_TRUE(item(view, "autoLaunchToggle")->property("checked").toBool());
      });
}

// The name's confirm button shows only for a name that would change the
// event; spaces around the current name change nothing.
TEST_F(AdminSectionsScreenTest, TheNameIsConfirmedOnlyWhenItChanges) {
  show(QStringLiteral("Événement Actif"), QSize(1280, 800), QStringLiteral("admin-active-event-rename"), {},
       [&](QQuickView& view) {
         // The field and button have generic names, so they are looked up inside this row, where a
         // similar row elsewhere in the panel can't match.
         QQuickItem* row = item(view, "eventNameRow");
         QQuickItem* field = test::findItem(row, QStringLiteral("textFieldRowField"));
         QQuickItem* button = test::findItem(row, QStringLiteral("textFieldRowButton"));
         EXPECT_FALSE(test::isShown(button));
         test::fingerTap(view, test::sceneCentre(field));
         // Selecting everything makes the typed text replace the name; otherwise it would be
         // inserted into the old one.
         QTest::keySequence(&view, QKeySequence::SelectAll);
         test::typeText(view, QStringLiteral("  ") + wedding.name + QStringLiteral("  "));
         test::drawn(view);
         EXPECT_FALSE(test::isShown(button));
         QTest::keySequence(&view, QKeySequence::SelectAll);
         test::typeText(view, QStringLiteral("Mariage de Léa"));
         // Lets the view catch up with the typed text before the button's visibility is read.
         test::drawn(view);
         ASSERT_TRUE(test::isShown(button));
         test::fingerTap(view, test::sceneCentre(button));
         test::drawn(view);
         EXPECT_EQ(settings.activeEvent().name, QStringLiteral("Mariage de Léa"));
         // The typed name now equals the stored one, so there is again nothing to confirm.
         EXPECT_FALSE(test::isShown(button));
       });
}

// Builds one job of each kind, and the order matters: the queue is drained after each of the first
// two, so the failure armed afterwards can only hit the third upload.
TEST_F(AdminSectionsScreenTest, AMixedQueue) {
  const QString eventID = settings.activeEvent().id;
  // The test creates no file at this path, so the job can't be uploaded and ends up as the blocked
  // one.
  cloud.sync->addToQueue(cloud.dir.filePath(QStringLiteral("media/lost_1.jpg")), eventID, QStringLiteral("f"), {});
  ASSERT_TRUE(cloud.drained());
  const QString folder = dir.filePath(QStringLiteral("Pictures/LumoraApp/Events/") + wedding.safeFolderName());
  QDir().mkpath(folder);
  ASSERT_TRUE(QFile::copy(cloud.media(QStringLiteral("design.jpg")), folder + QStringLiteral("/design.jpg")));
  cloud.sync->addToQueue(folder + QStringLiteral("/design.jpg"), eventID, QStringLiteral("f"), {});
  ASSERT_TRUE(cloud.drained());
  // A file the network failed once: pending, with its error, while the drain waits to try again.
  cloud.server.failNext({"POST", QStringLiteral("/storage/v1/object/events-media"), {}}, 502,
                        "<html>Bad Gateway</html>", "text/html", 3);
  ASSERT_TRUE(QFile::copy(cloud.media(QStringLiteral("design.jpg")), folder + QStringLiteral("/later.jpg")));
  cloud.sync->addToQueue(folder + QStringLiteral("/later.jpg"), eventID, QStringLiteral("f"), {});
  // Waits for the retry count and not just for the job, which is in the queue before its first
  // attempt. A count of 1 is what the screen shows as "1/3".
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const auto& jobs = cloud.sync->pendingJobs();
        return std::any_of(jobs.cbegin(), jobs.cend(), [](const SyncJob& job) {
          return job.fileURLPath.endsWith(QStringLiteral("later.jpg")) && job.retryCount == 1;
        });
      },
      20000));

  // Looking at the tab leaves the queue alone, so the same counts hold at each size: later.jpg
  // waits, lost_1.jpg is blocked and design.jpg is uploaded.
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(QStringLiteral("Cloud & QR Code"), size, QStringLiteral("admin-media-sync"), {}, [&](QQuickView& view) {
      EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("networkState")), QStringLiteral("En synchro"));
      EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("waitingCount")), QStringLiteral("1"));
      EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("blockedCount")), QStringLiteral("1"));
      EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("eventUploadCount")), QStringLiteral("1"));
      // The fresh file goes ahead of the one set aside.
      EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("jobStatus0")), QStringLiteral("En cours (1/3)"));
      EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("jobStatus1")), QStringLiteral("Bloqué"));
      EXPECT_FALSE(item(view, "syncButton")->isEnabled()) << "a drain runs";
      EXPECT_TRUE(test::isTouchable(scrolledTo(view, QStringLiteral("retryBlockedButton"))));
      EXPECT_TRUE(test::isTouchable(scrolledTo(view, QStringLiteral("deleteJob0"))));
    });
  }
  show(
      QStringLiteral("Cloud & QR Code"), QSize(1280, 800), QStringLiteral("admin-media-sync-retried"),
      [&](QQuickView& view) {
        scrolledTo(view, QStringLiteral("retryBlockedButton"));
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("retryBlockedButton")));
        // Index 1 is the blocked file, listed behind later.jpg. It is read right after the tap,
        // because a new attempt would change these fields. value() returns a default job if the
        // list is shorter, instead of reading out of range.
        const SyncJob retried = cloud.sync->pendingJobs().value(1);
        EXPECT_EQ(retried.status, JobStatus::pending) << "the blocked file is back in the queue";
        EXPECT_EQ(retried.retryCount, 0);
        EXPECT_EQ(retried.lastError, QStringLiteral("Tentative de reconnexion automatique..."));
      },
      [](QQuickView&) {});
  show(
      QStringLiteral("Cloud & QR Code"), QSize(1280, 800), QStringLiteral("admin-media-sync-deleted"),
      [&](QQuickView& view) {
        scrolledTo(view, QStringLiteral("deleteJob1"));
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("deleteJob1")));
      },
      [&](QQuickView& view) {
        // Only later.jpg is left. The blocked count is 0 whether or not the file retried above had
        // been blocked again by the time it was deleted.
        EXPECT_EQ(cloud.sync->pendingJobs().size(), 1);
        EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("blockedCount")), QStringLiteral("0"));
        EXPECT_FALSE(test::isShown(item(view, "retryBlockedButton")));
      });
}

// After the backend ended the account's session (a sign-out of every
// session from the dashboard, the booth's renewal refused), the cloud section
// says a sign-in is needed, not online, at every size.
TEST_F(AdminSectionsScreenTest, AnEndedSessionAsksForASignIn) {
  // The office client's token authorises the call, and the global scope ends the booth's session
  // along with its own.
  const auto logout = cloud.raw(
      "POST", QStringLiteral("/auth/v1/logout?scope=global"),
      {{"apikey", cloud.anonKey()}, {"Authorization", "Bearer " + officeClient->session()->accessToken.toUtf8()}});
  ASSERT_EQ(logout.status, 204);
  // A value here is the failure, so the test goes on only if the renewal was refused.
  ASSERT_NE(cloud.outcome([&](auto done) { cloud.client->renewSession(done); }), std::nullopt);
  // The queue learns of the ended session asynchronously; opening the screen earlier could still
  // show the former state.
  ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.sync->waitsForSignIn(); }, 20000));
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(QStringLiteral("Cloud & QR Code"), size, QStringLiteral("admin-media-sync-session-ended"), {},
         [&](QQuickView& view) {
           EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("networkState")),
                     QStringLiteral("Connexion requise"));
         });
  }
}

TEST_F(AdminSectionsScreenTest, BundlesSignedOut) {
  // Only the account the bundle managers see is cleared. The rig's client keeps its session, so
  // the tab has to go by the managers.
  account.reset();
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(QStringLiteral("Synchronisation des événements"), size, QStringLiteral("admin-bundles-signed-out"), {},
         [&](QQuickView& view) {
           EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("bundleAccountState")),
                     QStringLiteral("Connectez-vous à votre compte Lumora pour synchroniser vos événements."));
           EXPECT_TRUE(test::isShown(item(view, "bundleExplanationCard")));
           for (const char* hidden : {"bundleStorageRow", "bundleUploadCard", "bundleListCard", "bundleFeedback"})
             EXPECT_FALSE(test::isShown(item(view, hidden))) << hidden;
         });
  }
}

TEST_F(AdminSectionsScreenTest, ThreeBundlesAndTheConflictAlert) {
  BoothEvent withAsset =
      makeEvent(QStringLiteral("33333333-4444-4555-8666-777777777777"), QStringLiteral("Salon Pro"), 9);
  // A logo the home settings brought into the booth's own folder.
  const QString logo = cloud.dir.filePath(QStringLiteral("LumoraApp/HomeAssets/logo.jpg"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(logo).path()));
  ASSERT_TRUE(QFile::copy(cloud.media(QStringLiteral("logo.jpg")), logo));
  // The only media file among the three bundles, hence the "1 fichiers média" expected below.
  withAsset.config.homeLogoPath = logo;
  publish(wedding);
  publish(withAsset);
  publish(makeEvent(QStringLiteral("44444444-5555-4666-8777-888888888888"), QStringLiteral("Bal de promo"), 12));
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(
        QStringLiteral("Synchronisation des événements"), size, QStringLiteral("admin-bundles"),
        [&](QQuickView&) {
          // Both conditions are needed. From the second size on, the three rows can still be there
          // from the previous pass while a new sync is running.
          ASSERT_TRUE(
              QTest::qWaitFor([&] { return bundleSettings.cloudRows().size() == 3 && !library.isSyncing(); }, 20000));
        },
        [&](QQuickView& view) {
          EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("bundleCount")),
                    QStringLiteral("3 événements dans le cloud"));
          EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("bundleStorageLabel")),
                    QStringLiteral("3 bundles · 1 fichiers média inclus"));
          // Counts the badges instead of naming a row, so the test doesn't depend on the order of
          // the list. The wedding alone counts: gala is local but unpublished, and the other two
          // are published but not local.
          int local = 0;
          for (int row = 0; row < 3; ++row)
            local += test::isShown(item(view, QStringLiteral("alreadyLocal%1").arg(row).toLatin1().constData()));
          EXPECT_EQ(local, 1);
          EXPECT_TRUE(test::isTouchable(scrolledTo(view, QStringLiteral("uploadAllButton"))));
          EXPECT_TRUE(test::isTouchable(scrolledTo(view, QStringLiteral("importBundle0"))));
        });
  }

  // Finds the wedding's row by id, as its place isn't fixed. The assertion below stops on -1
  // before it could become part of an item name.
  const int weddingRow = [&] {
    const QVariantList rows = bundleSettings.cloudRows();
    for (int i = 0; i < rows.size(); ++i)
      if (rows[i].toMap().value(QStringLiteral("id")).toString() == wedding.id) return i;
    return -1;
  }();
  ASSERT_GE(weddingRow, 0);
  show(
      QStringLiteral("Synchronisation des événements"), QSize(1280, 800), QStringLiteral("admin-bundles-conflict"),
      [&](QQuickView& view) {
        // The sync also has to be over because the check under the open alert reads isSyncing() as
        // proof that the refresh button did nothing.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return bundleSettings.cloudRows().size() == 3 && !library.isSyncing(); }, 20000));
        scrolledTo(view, QStringLiteral("importBundle%1").arg(weddingRow));
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("importBundle%1").arg(weddingRow)));
        // The wedding's id already exists locally, so the import asks what to do instead of
        // replacing the event.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bundleSettings.showConflictAlert(); }, 20000));
        QTest::qWait(300);  // the alert opens
      },
      [&](QQuickView& view) {
        // The alert lives on the window's overlay, above the panel.
        QQuickItem* overlay = view.contentItem();
        EXPECT_TRUE(test::isShown(test::findItem(overlay, QStringLiteral("conflictMessage"))));
        EXPECT_TRUE(test::isTouchable(test::findItem(overlay, QStringLiteral("conflictReplace"))));
        EXPECT_EQ(
            test::textOf(overlay, QStringLiteral("conflictMessage")),
            QStringLiteral("L'événement \"Mariage Léa & Tom\" existe déjà localement. Remplacer écrase la version "
                           "locale sans retour possible."));
        // Only the alert takes a touch: a tap on the list beneath it does nothing.
        test::fingerTapItem(view, QStringLiteral("refreshBundlesButton"));
        EXPECT_FALSE(library.isSyncing());
        QQuickItem* copy = test::findItem(overlay, QStringLiteral("conflictCopy"));
        ASSERT_TRUE(copy);
        test::fingerTap(view, test::sceneCentre(copy));
        EXPECT_FALSE(bundleSettings.showConflictAlert());
        // The two events from SetUp plus the copy, which is added at the end under a name of its
        // own, so the original stays.
        ASSERT_EQ(settings.allEvents().size(), 3);
        EXPECT_EQ(settings.allEvents().last().name, QStringLiteral("Mariage Léa & Tom (copie)"));
      });
}

}  // namespace
}  // namespace lumora
