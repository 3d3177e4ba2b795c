/*
 * Checks the gallery screen's model and its row list without loading a screen. A rig sets real
 * settings, gallery and cloud managers over a temporary folder, with a virtual scheduler for the
 * idle countdown. Two kinds of time meet here: listings end through the Qt event loop, which a
 * test turns by waiting, while the countdown moves when a test advances the scheduler. A test
 * shows the screen, waits for its listings, then acts on the model or the clock and reads state
 * and signal spies. The last two tests feed the list model by hand and need no rig.
 */
#include "gallery/GalleryViewModel.h"

#include "cloud/CloudSyncManager.h"
#include "core/UserDefaults.h"
#include "gallery/GalleryManager.h"
#include "settings/AppSettings.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using std::chrono::seconds;

struct Offer {
  QStringList paths;
  QString eventID, eventName;
};

// Member order matters: C++ builds members from top to bottom and destroys them in reverse, and
// later ones are built from earlier ones. The spy and the model therefore go first at the end, and
// the temporary folder is removed last.
struct GalleryViewRig {
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  test::FixedClock clock;
  GalleryManager gallery{dir.filePath(QStringLiteral("Pictures")), defaults, clock};
  CloudSyncManager cloud{nullptr};
  test::VirtualScheduler scheduler;
  QList<Offer> offers;
  GalleryViewModel model{gallery, settings, cloud, scheduler,
                         [this](const QStringList& paths, const QString& id, const QString& name) {
                           offers.append({paths, id, name});
                         }};
  QSignalSpy home{&model, &GalleryViewModel::returnHome};

  QString designsFolder() const { return gallery.eventDirectory() + QStringLiteral("/2_Designs_Digitaux/"); }

  // Shows the screen over `designs` design files and waits for its listings.
  void show(int designs) {
    // The event is named before any file is written, because designsFolder() is resolved through
    // the gallery's current event directory.
    gallery.setActiveEventFolderName(settings.activeEvent().safeFolderName());
    // Opening for writing creates empty files, which is enough for tests that count rows and
    // compare paths.
    for (int i = 0; i < designs; ++i) {
      QFile file(designsFolder() + QStringLiteral("Digital_%1.jpg").arg(i));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Naming the event has already started a listing, but its signal arrives through the event
    // loop, which has not turned since, so a spy made here still counts it.
    QSignalSpy listed(&gallery, &GalleryManager::mediasChanged);
    model.shown();
    while (listed.count() < 3) ASSERT_TRUE(listed.wait(10000));  // naming, the screen's own, and the first above
    // The signals say the listings have landed; this also waits for the model to leave its listing
    // state, since that state holds the countdown the tests measure.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !model.listing(); }, 10000));
    // Offers made by the opening listings are dropped, so a test counts those of its own reloads.
    offers.clear();
  }
};

TEST(GalleryViewModelTest, ShowingTheScreenListsTheEventAndOffersEveryFileOnEachReload) {
  GalleryViewRig rig;
  rig.show(2);
  EXPECT_EQ(rig.model.items()->rowCount(), 2);

  QSignalSpy listed(&rig.gallery, &GalleryManager::mediasChanged);
  rig.gallery.loadMedias();
  ASSERT_TRUE(listed.wait(10000));
  const BoothEvent& event = rig.settings.activeEvent();
  ASSERT_EQ(rig.offers.size(), 1) << "the whole listing is offered at once";
  const Offer& offer = rig.offers.first();
  ASSERT_EQ(offer.paths.size(), 2);
  for (const QString& path : offer.paths) EXPECT_TRUE(path.startsWith(rig.designsFolder()));
  EXPECT_EQ(offer.eventID, event.id);
  EXPECT_EQ(offer.eventName, event.safeFolderName());
  EXPECT_EQ(rig.model.targetIndex(), -1) << "new identities: the old target names nothing, the thumb goes up";
}

TEST(GalleryViewModelTest, AnUntouchedGuestIsWarnedAtTenSecondsAndSentHomeAtTwenty) {
  GalleryViewRig rig;
  rig.show(0);
  // The steps add up to 9, 10, 19 and 20 seconds, so the checks sit on both sides of the warning
  // and of the return home.
  rig.scheduler.advance(seconds(9));
  EXPECT_FALSE(rig.model.showTimeoutWarning());
  rig.scheduler.advance(seconds(1));
  EXPECT_TRUE(rig.model.showTimeoutWarning());
  EXPECT_EQ(rig.model.idleTimeRemaining(), 10);
  rig.scheduler.advance(seconds(9));
  EXPECT_EQ(rig.model.idleTimeRemaining(), 1);
  EXPECT_EQ(rig.home.count(), 0);
  rig.scheduler.advance(seconds(1));
  EXPECT_EQ(rig.home.count(), 1);
  EXPECT_TRUE(rig.model.showTimeoutWarning()) << "the screen is left with its warning";
  // A further minute must not send the guest home again: the countdown ends with its first signal.
  rig.scheduler.advance(seconds(60));
  EXPECT_EQ(rig.home.count(), 1);
}

TEST(GalleryViewModelTest, AListingInProgressHoldsTheCountdownAndItsEndGivesTheWholeTime) {
  GalleryViewRig rig;
  rig.show(3);
  // Eight seconds are spent first, so that a countdown merely paused by the listing (12 left) can
  // be told from one given back whole (20 left).
  rig.scheduler.advance(seconds(8));
  QSignalSpy listingChanged(&rig.model, &GalleryViewModel::listingChanged);
  rig.gallery.loadMedias();
  EXPECT_TRUE(rig.model.listing());
  // The listing's end reaches the screen only through the event loop, which
  // does not turn while the virtual clock runs: the countdown sees it going on.
  rig.scheduler.advance(seconds(60));
  EXPECT_EQ(rig.home.count(), 0);
  EXPECT_FALSE(rig.model.showTimeoutWarning());

  // Waiting turns the event loop, which at last delivers the listing's end to the model.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.model.listing(); }, 10000));
  // One change for the start and one for the end; more are accepted.
  EXPECT_GE(listingChanged.count(), 2);
  EXPECT_EQ(rig.model.idleTimeRemaining(), 20);
  rig.scheduler.advance(seconds(20));
  EXPECT_EQ(rig.home.count(), 1);
}

TEST(GalleryViewModelTest, ATouchRestartsTheFullCountdownAndHidesTheWarning) {
  GalleryViewRig rig;
  rig.show(0);
  // At 17 seconds the warning is up with 3 left, so the touch has both a warning to hide and time
  // to give back.
  rig.scheduler.advance(seconds(17));
  rig.model.resetIdleTimer();
  EXPECT_FALSE(rig.model.showTimeoutWarning());
  EXPECT_EQ(rig.model.idleTimeRemaining(), 20);
  rig.scheduler.advance(seconds(19));
  EXPECT_EQ(rig.home.count(), 0);
  rig.scheduler.advance(seconds(1));
  EXPECT_EQ(rig.home.count(), 1);
}

TEST(GalleryViewModelTest, AnOpenItemStopsTheCountdownUntilItCloses) {
  GalleryViewRig rig;
  rig.show(1);
  // Past the ten-second mark the warning shows, so opening an item must hide it as well as stop
  // the countdown. Closing then gives 20 seconds, not the 8 that were left.
  rig.scheduler.advance(seconds(12));
  rig.model.select(0);
  EXPECT_EQ(rig.model.selectedIndex(), 0);
  EXPECT_FALSE(rig.model.showTimeoutWarning());
  rig.scheduler.advance(seconds(60));
  EXPECT_EQ(rig.home.count(), 0);

  rig.model.closeDetail();
  EXPECT_EQ(rig.model.selectedIndex(), -1);
  EXPECT_EQ(rig.model.idleTimeRemaining(), 20);
  rig.scheduler.advance(seconds(20));
  EXPECT_EQ(rig.home.count(), 1);
}

TEST(GalleryViewModelTest, LeavingTheScreenStopsTheCountdown) {
  GalleryViewRig rig;
  rig.show(0);
  rig.model.hidden();
  rig.scheduler.advance(seconds(60));
  EXPECT_EQ(rig.home.count(), 0);
}

TEST(GalleryViewModelTest, TheScrollbarShowsFromElevenItemsAndTargetsTheTouchedItemOnce) {
  // Ten and eleven are the two sides of the threshold. A new rig for each count gives it an empty
  // folder, so files do not add up.
  for (const auto& [designs, shows] : {std::pair{10, false}, std::pair{11, true}}) {
    GalleryViewRig rig;
    rig.show(designs);
    EXPECT_EQ(rig.model.showsScrollbar(), shows) << designs;
  }
  GalleryViewRig rig;
  rig.show(11);
  // Fifteen seconds are used up so that the 20 read below can come only from a touch.
  rig.scheduler.advance(seconds(15));
  QSignalSpy target(&rig.model, &GalleryViewModel::targetIndexChanged);
  // Eleven equal bands over a length of 600 are about 54.5 long and the last starts near 545, so
  // 600 and 590 both mean index 10. The very end of the track must stay on the last item, not run
  // on to 11.
  rig.model.scrollbarTouched(600, 600);
  EXPECT_EQ(rig.model.targetIndex(), 10);
  rig.model.scrollbarTouched(590, 600);
  EXPECT_EQ(target.count(), 1) << "within one item's band the target is set once";
  EXPECT_EQ(rig.model.idleTimeRemaining(), 20) << "every movement restarts the countdown";
  EXPECT_DOUBLE_EQ(rig.model.thumbLength(600, 11), 600);
}

TEST(GalleryViewModelTest, AnUploadFinishingWhileTheGridShowsPutsItsCloudBadgeOn) {
  GalleryViewRig rig;
  rig.show(2);
  // The path is taken from the listed row, as the badge is found by matching that same path.
  const QString first = rig.model.items()->medias().first().url;
  rig.cloud.addToQueue(first, rig.settings.activeEvent().id, rig.settings.activeEvent().safeFolderName(), {});
  const QModelIndex row = rig.model.items()->index(0);
  ASSERT_FALSE(row.data(GalleryMediaListModel::isUploadedRole).toBool());

  QSignalSpy changed(rig.model.items(), &QAbstractItemModel::dataChanged);
  // The end of the upload is announced by hand, so no network is needed. Being queued was not
  // enough for a badge.
  rig.cloud.uploadFinished(first, QStringLiteral("https://x/p/1"));

  // A single change signal: the badge updates its own row and the grid is not rebuilt.
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(row.data(GalleryMediaListModel::isUploadedRole).toBool());
  EXPECT_FALSE(rig.model.items()->index(1).data(GalleryMediaListModel::isUploadedRole).toBool());
}

GalleryMedia listed(const QString& url, const QString& thumbnail) {
  GalleryMedia media;
  media.id = QUuid::createUuid();  // every listing names its rows anew
  media.url = url;
  media.thumbnailFile = thumbnail;
  media.thumbnailPending = thumbnail.isEmpty();
  return media;
}

// An entry is "path=thumbnail", cut at the first equals sign: "/a=/t/a.jpg" gives the path "/a"
// and the thumbnail "/t/a.jpg", while "/c=" gives an empty thumbnail and so a pending row.
QList<GalleryMedia> listing(const QStringList& urlsAndThumbnails) {
  QList<GalleryMedia> medias;
  for (const QString& entry : urlsAndThumbnails)
    medias.append(listed(entry.section(u'=', 0, 0), entry.section(u'=', 1)));
  return medias;
}

// A reload while thumbnails are still being made: a cell already showing its
// thumbnail keeps its row (the grid keeps the cell and its decoded picture),
// and only what changed is told.
TEST(GalleryViewModelTest, AReloadKeepsTheRowsOnScreenAndTheirThumbnails) {
  struct Case {
    const char* name;
    QStringList after;
    bool kept;  // the row of "/a" survives the reload
    // Rows as numbered after the reload, which must be told through dataChanged.
    QList<int> changedRows;
  };
  const QStringList before{QStringLiteral("/a=/t/a.jpg"), QStringLiteral("/b=/t/b.jpg"), QStringLiteral("/c=")};
  const Case cases[] = {
      {"same files", before, true, {}},
      {"a new file, one gone, one thumbnail made",
       {QStringLiteral("/n="), QStringLiteral("/a=/t/a.jpg"), QStringLiteral("/c=/t/c.jpg")},
       true,
       {2}},
      {"a file changed",
       {QStringLiteral("/a=/t/a2.jpg"), QStringLiteral("/b=/t/b.jpg"), QStringLiteral("/c=")},
       true,
       {0}},
      {"files dated again change order",
       {QStringLiteral("/c="), QStringLiteral("/b=/t/b.jpg"), QStringLiteral("/a=/t/a.jpg")},
       false,
       {}},
  };
  for (const Case& test : cases) {
    GalleryMediaListModel list;
    list.setMedias(listing(before));
    // A persistent index follows its row through insertions and removals and turns invalid if the
    // row is dropped or the model is reset, so it shows whether "/a" kept its row. In the second
    // case it moves from 0 to 1.
    const QPersistentModelIndex a = list.index(0);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    const QList<GalleryMedia> after = listing(test.after);
    list.setMedias(after);
    ASSERT_EQ(list.rowCount(), after.size()) << test.name;
    for (int row = 0; row < after.size(); ++row) {
      const QModelIndex index = list.index(row);
      EXPECT_EQ(index.data(GalleryMediaListModel::urlRole).toString(), after[row].url) << test.name << row;
      EXPECT_EQ(index.data(GalleryMediaListModel::thumbnailRole).toUrl().toLocalFile(), after[row].thumbnailFile)
          << test.name << row;
      EXPECT_EQ(index.data(GalleryMediaListModel::thumbnailPendingRole).toBool(), after[row].thumbnailPending)
          << test.name << row;
    }
    // The comparison is with media built afresh under new ids, so a row that stays on screen must
    // still take its new identity.
    EXPECT_EQ(list.medias(), after) << test.name << ": the thumbnails made later name the new rows";
    EXPECT_EQ(a.isValid(), test.kept) << test.name;
    // After a reordering the row may be rebuilt, so there is nothing more to ask of the old index
    // or of the change signals.
    if (!test.kept) continue;
    EXPECT_EQ(a.data(GalleryMediaListModel::urlRole).toString(), QStringLiteral("/a")) << test.name;
    QList<int> changedRows;
    for (const QList<QVariant>& signal : changed) changedRows.append(signal.at(0).toModelIndex().row());
    EXPECT_EQ(changedRows, test.changedRows) << test.name;
  }
}

TEST(GalleryViewModelTest, CellsCarryTheirBadges) {
  GalleryMediaListModel list;
  const auto media = [](const char* path, bool gif, bool video) {
    GalleryMedia item;
    item.id = QUuid::createUuid();
    item.url = QString::fromUtf8(path);
    item.isGif = gif;
    item.isVideo = video;
    return item;
  };
  list.setMedias({media("/e/4_GIFs/GIF_1.gif", true, false), media("/e/2_Designs_Digitaux/Digital_1.jpg", false, false),
                  media("/e/5_Videos/VIDEO_1.mp4", false, true)});
  // The map goes from path to link. The video is left out, so it is the one row expected without a
  // cloud badge.
  list.setUploadedMedias({{QStringLiteral("/e/4_GIFs/GIF_1.gif"), QStringLiteral("https://x/p/1")},
                          {QStringLiteral("/e/2_Designs_Digitaux/Digital_1.jpg"), QStringLiteral("https://x/p/2")}});
  struct Expected {
    bool uploaded, gif, video;
  };
  const Expected expected[] = {{true, true, false}, {true, false, false}, {false, false, true}};
  for (int row = 0; row < 3; ++row) {
    const QModelIndex index = list.index(row);
    EXPECT_EQ(index.data(GalleryMediaListModel::isUploadedRole).toBool(), expected[row].uploaded) << row;
    EXPECT_EQ(index.data(GalleryMediaListModel::isGifRole).toBool(), expected[row].gif) << row;
    EXPECT_EQ(index.data(GalleryMediaListModel::isVideoRole).toBool(), expected[row].video) << row;
  }
}

}  // namespace
}  // namespace lumora
