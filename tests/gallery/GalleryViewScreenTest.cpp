/*
 * Loads the gallery's QML screen in a window, captures it and checks texts, visibility, drawn
 * pixels and finger input. The fixture hands its models to the screen through QmlInstances before
 * a view is loaded. A test fills the event folder, then builds options whose afterLoad step waits
 * for the listings and brings the screen to the wanted state, and whose inspect step reads or
 * touches the result. Idle time runs on a virtual scheduler, while listings, thumbnails and
 * animations take real time and are waited for. Tests end by requiring that the screen gave no
 * warnings.
 */
#include "QmlInstances.h"
#include "shell/AppRouter.h"
#include "cloud/CloudSyncManager.h"
#include "core/UserDefaults.h"
#include "gallery/GalleryManager.h"
#include "gallery/GalleryViewModel.h"
#include "gallery/MediaDetailModel.h"
#include "photo/PrintManager.h"
#include "photo/PrintTracker.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"
#include "settings/AppSettings.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using std::chrono::seconds;

// The label's height follows the picture's, a sixth of it, so it stays readable at any size: 307
// pixels on the default card, 30 on a card 184 high.
QImage card(QColor colour, const QString& label, QSize size = QSize(1240, 1843)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QPainter painter(&image);
  painter.setPen(Qt::white);
  QFont font;
  font.setPixelSize(size.height() / 6);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, label);
  return image;
}

class GalleryViewScreenTest : public ::testing::Test {
 protected:
  // QmlInstances holds plain pointers to the fixture's members and does not own them. They are set
  // here, once the members exist and before a test loads a view; the next test's fixture sets them
  // again to its own.
  void SetUp() override {
    QmlInstances::router = &router;
    QmlInstances::settings = &settings;
    QmlInstances::gallery = &model;
    QmlInstances::mediaDetail = &detail;
    // Counts finished listings from the start of the test. The waits below compare against this
    // number, so starting another listing in a helper means raising the number its wait expects.
    QObject::connect(&gallery, &GalleryManager::mediasChanged, [this] { ++listings; });
  }

  // Valid for the event that is active when it is called, so the event must be named first. The
  // closing slash lets callers append a file name directly.
  QString folder(const char* name) const { return gallery.eventDirectory() + u'/' + QString::fromUtf8(name) + u'/'; }

  // The designs, GIFs and videos of a small event, made a minute apart.
  void fillEvent() {
    gallery.setActiveEventFolderName(settings.activeEvent().safeFolderName());
    const QColor colours[] = {QColor(0x2e7d32), QColor(0x1565c0), QColor(0xad1457), QColor(0xef6c00)};
    int minute = 0;
    // Stamps the files a minute apart in the order of the calls: the first gets 20:00 and the
    // seventh, the video, 20:06. Files written within the same moment would otherwise have no sure
    // order, and the tests below open media by their place in the newest-first list.
    const auto age = [&minute](const QString& path) {
      QFile file(path);
      // Setting a file's time needs it open, and ReadWrite opens it without emptying it, which
      // WriteOnly would do to the picture just saved.
      file.open(QIODevice::ReadWrite);
      file.setFileTime(QDateTime(QDate(2026, 7, 14), QTime(20, 0)).addSecs(60 * minute++),
                       QFileDevice::FileModificationTime);
    };
    for (int i = 0; i < 4; ++i) {
      const QString path = folder("2_Designs_Digitaux") + QStringLiteral("Digital_%1.jpg").arg(i);
      card(colours[i], QStringLiteral("Design %1").arg(i + 1)).save(path);
      age(path);
    }
    for (int i = 0; i < 2; ++i) {
      // The gallery chooses the GIF's name itself, so the returned path is what gets dated.
      const QString path = gallery.saveGif({card(Qt::darkMagenta, QStringLiteral("GIF"), QSize(600, 400)),
                                            card(Qt::darkCyan, QStringLiteral("GIF"), QSize(600, 400))},
                                           0.5);
      age(path);
    }
    const QString clip = folder("5_Videos") + QStringLiteral("VIDEO_1.mp4");
    QString error;
    auto writer = media::Mp4ClipWriter::create(clip, {QSize(640, 360)}, &error);
    ASSERT_TRUE(writer) << error.toStdString();
    for (int i = 0; i < 5; ++i) writer->append(card(Qt::darkRed, QStringLiteral("Vidéo"), QSize(640, 360)), i * 60);
    // finish() returns an error or nothing, so no value means success. The clip is finished before
    // it is dated, because writing its end afterwards would change the modification time again.
    ASSERT_FALSE(writer->finish().has_value());
    age(clip);
    // Naming the event and the two GIFs started three listings; they land in order, before this fourth.
    gallery.loadMedias();
    ASSERT_TRUE(QTest::qWaitFor([this] { return listings >= 4; }, 10000));
  }

  // `count` designs, more rows than a window holds, listed.
  void fillDesigns(int count) {
    // Two listings result from this helper, the one started by naming the event and the explicit
    // one below, hence the wait for two. The pictures are small so that dozens are saved quickly,
    // and their hues are spread over the circle: with 40 designs the step is 9 degrees and the
    // last hue is 351.
    gallery.setActiveEventFolderName(settings.activeEvent().safeFolderName());
    for (int i = 0; i < count; ++i)
      card(QColor::fromHsv(i * 360 / count, 200, 200), QString::number(i + 1), QSize(124, 184))
          .save(folder("2_Designs_Digitaux") + QStringLiteral("Digital_%1.jpg").arg(i));
    gallery.loadMedias();
    ASSERT_TRUE(QTest::qWaitFor([this] { return listings >= 2; }, 10000));
  }

  // A booth-sized window that is captured once the screen's two listings (the
  // event named, then its own reload) are in; `then` runs after them.
  // `tap` then acts on the screen as a finger does.
  test::ScreenOptions settledOptions(std::function<void()> then = {}, std::function<void(QQuickView&)> tap = {},
                                    QSize size = {1920, 1080}) {
    test::ScreenOptions options;
    options.size = size;
    // The count is taken when the options are built, not when the window loads. Build them after
    // the event is filled, or the listings of the filling would be mistaken for the screen's own
    // two.
    const int before = listings;
    // The callbacks and the count are captured by value because this step runs after the function
    // has returned. What the callers' own lambdas capture by reference must live until the capture
    // is done.
    options.afterLoad = [this, before, then, tap](QQuickView& view) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return listings >= before + 2 && !gallery.isListing(); }, 10000));
      if (then) then();
      if (tap) tap(view);
    };
    return options;
  }

  // Declared in the order of need: a member built from others comes after them, so it is also
  // destroyed before them. The two screen models stand below the gallery, cloud, tracker and
  // scheduler they work with.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  AppRouter router{defaults, settings};
  test::FixedClock clock;
  GalleryManager gallery{dir.filePath(QStringLiteral("Pictures")), defaults, clock};
  CloudSyncManager cloud{nullptr};
  test::VirtualScheduler scheduler;
  // The listed files go to the queue as on the booth.
  GalleryViewModel model{gallery, settings, cloud, scheduler,
                         [this](const QStringList& paths, const QString& eventID, const QString& eventName) {
                           // A listing thereby leaves its files in the upload queue, which the QR
                           // code tests rely on.
                           cloud.addAllToQueue(paths, eventID, eventName);
                         }};
  PrintTracker tracker{defaults};
  // Adds up over the whole test and is not reset between two reprints.
  int sheetsSent = 0;
  // The print engine's answer; none: every sheet asked went out.
  std::optional<PrintResult> reply;
  // The last Reprint callback takes the place of the print engine. It ignores the picture and the
  // format and calls done before returning, so the outcome is known as soon as the confirmation is
  // pressed.
  MediaDetailModel detail{settings,
                          cloud,
                          tracker,
                          scheduler,
                          MediaDetailModel::Reprint{
                              {},
                              [this](const QImage&, PrintFormat, int sheets, MediaDetailModel::ReprintDone done) {
                                // With no reply set, a request for 3 sheets answers "sent" with 3.
                                // A set reply is given back unchanged whatever was asked, and its
                                // own sheet count is what gets added.
                                const PrintResult result = reply.value_or(PrintResult{PrintOutcome::sent, sheets, {}});
                                sheetsSent += result.sheets;
                                done(result);
                              }},
                          false};
  int listings = 0;
};

TEST_F(GalleryViewScreenTest, AnEmptyGallerySaysSoOnlyOnceItsListingEnded) {
  test::ScreenOptions options = settledOptions();
  options.inspect = [this](QQuickView& view, const QImage& shot) {
    QQuickItem* root = view.rootObject();
    EXPECT_EQ(test::textOf(root, QStringLiteral("screenTitle")), QStringLiteral("Galerie de l'Événement"));
    EXPECT_EQ(test::textOf(root, QStringLiteral("emptyMessage")), QStringLiteral("Aucune photo pour le moment."));
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("emptyMessage"))));
    // isShown looks at the item, drawsOver at the captured picture: a message can be visible to
    // the item tree and still leave nothing on screen.
    EXPECT_TRUE(test::drawsOver(shot, test::findItem(root, QStringLiteral("emptyMessage"))));
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("homeButton"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("touchScrollbar"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("timeoutWarning"))));

    // A listing in progress may still find files: no "no photo" until it ends.
    gallery.loadMedias();
    // Checked before the event loop turns again, so the listing just started cannot have reported
    // its end yet.
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("emptyMessage"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gallery.isListing(); }, 10000));
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("emptyMessage"))));
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                                                    QStringLiteral("gallery-empty"), options);
  EXPECT_EQ(test::screenWarnings(shot), QStringList{});
}

TEST_F(GalleryViewScreenTest, DesignsGifsAndVideosShowNewestFirstWithTheirBadges) {
  fillEvent();
  test::ScreenOptions options = settledOptions();
  // Thumbnails are read from their cache files off the UI thread, after the listing.
  options.afterLoad = [settle = options.afterLoad](QQuickView& view) {
    // The former step is copied into the lambda before the new one replaces it, so the usual wait
    // for the listings still comes first.
    settle(view);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          for (int i = 0; i < 5; ++i) {
            // A cell the grid has not created yet counts as not ready, just like one still showing
            // its placeholder.
            QQuickItem* cell = test::findItem(view.rootObject(), QStringLiteral("mediaCell%1").arg(i));
            if (!cell || test::isShown(test::findItem(cell, QStringLiteral("placeholder")))) return false;
          }
          return true;
        },
        10000));
  };
  options.inspect = [](QQuickView& view, const QImage& shot) {
    QQuickItem* root = view.rootObject();
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("emptyMessage"))));
    // Newest first: the video, the two GIFs, then the four designs.
    const struct {
      // The order is that of the dates given by fillEvent, newest first: the video at 20:06, the
      // GIFs at 20:05 and 20:04, then designs from 20:03 down. Five of the seven media are
      // checked, which covers the three kinds.
      bool gif, video;
    } kinds[] = {{false, true}, {true, false}, {true, false}, {false, false}, {false, false}};
    for (int i = 0; i < 5; ++i) {
      QQuickItem* cell = test::findItem(root, QStringLiteral("mediaCell%1").arg(i));
      ASSERT_TRUE(test::isShown(cell)) << i;
      EXPECT_EQ(test::isShown(test::findItem(cell, QStringLiteral("gifBadge"))), kinds[i].gif) << i;
      EXPECT_EQ(test::isShown(test::findItem(cell, QStringLiteral("videoBadge"))), kinds[i].video) << i;
      EXPECT_FALSE(test::isShown(test::findItem(cell, QStringLiteral("uploadBadge")))) << "nothing is uploaded here";
      EXPECT_FALSE(test::isShown(test::findItem(cell, QStringLiteral("placeholder")))) << i;
      EXPECT_TRUE(test::drawsOver(shot, cell)) << i;
    }
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                                                    QStringLiteral("gallery-media"), options);
  EXPECT_EQ(test::screenWarnings(shot), QStringList{});
}

// A finger that takes the scrollbar's thumb and slides it to the end of the
// track scrolls the grid to the oldest media, and the thumb follows the
// finger, whether the screen sends touch points or pointer moves.
TEST_F(GalleryViewScreenTest, DraggingTheScrollbarThumbScrollsTheGrid) {
  // More rows than the window holds, so the grid has somewhere to scroll.
  constexpr int count = 40;
  // The files are made once and both kinds of finger use them; the screen is loaded anew for each.
  fillDesigns(count);
  for (const test::Finger finger : {test::Finger::touch, test::Finger::pointer}) {
    SCOPED_TRACE(finger == test::Finger::touch ? "touch" : "pointer");
    test::ScreenOptions options = settledOptions();
    options.inspect = [&](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      QQuickItem* bar = test::findItem(root, QStringLiteral("touchScrollbar"));
      QQuickItem* thumb = test::findItem(root, QStringLiteral("scrollThumb"));
      QQuickItem* grid = test::findItem(root, QStringLiteral("mediaGrid"));
      ASSERT_TRUE(test::isShown(bar));
      ASSERT_TRUE(test::isShown(thumb));
      EXPECT_LT(thumb->y(), 1) << "the thumb starts at the top";
      // A thumb filling the track would have nowhere to go. Below half of it, the drag has a real
      // distance to cover.
      EXPECT_LT(thumb->height(), bar->height() / 2);
      const qreal startY = grid->property("contentY").toReal();
      // Finger positions are given in the window's coordinates, so the track is mapped from the
      // bar's own before use.
      const QRectF track = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
      const QPointF from = test::sceneCentre(thumb);
      // Straight down from the middle of the thumb, ending 5 pixels above the track's end so that
      // the finger stays on the bar.
      test::fingerDrag(view, from, QPointF(from.x(), track.bottom() - 5), finger);
      EXPECT_EQ(model.targetIndex(), count - 1) << "the bottom of the track is the oldest media";
      // The thumb may reach its place a little after the finger stops, so it gets two seconds to
      // come within a pixel of the end.
      EXPECT_TRUE(QTest::qWaitFor([&] { return thumb->y() + thumb->height() > bar->height() - 1; }, 2000))
          << "the thumb followed the finger to the end, it stopped at " << thumb->y() + thumb->height();
      EXPECT_GT(grid->property("contentY").toReal(), startY + grid->height() / 2) << "the grid scrolled";
    };
    const test::ScreenShot shot = test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                                                      QStringLiteral("gallery-scrolled"), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

// A guest browsing by finger is still there: a drag that scrolls the grid, and
// a swipe over the opened item, give back the full time as a tap does.
TEST_F(GalleryViewScreenTest, ScrollingTheGridOrSwipingTheViewerRestartsTheCountdown) {
  // Sixty designs leave the grid something to scroll in the tall portrait window too.
  fillDesigns(60);
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
    test::ScreenOptions options = settledOptions({}, {}, size);
    options.inspect = [&](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      QQuickItem* grid = test::findItem(root, QStringLiteral("mediaGrid"));
      ASSERT_TRUE(test::isShown(grid));
      // Half the time is used up first: 10 seconds left makes a return to 20 visible.
      scheduler.advance(seconds(10));
      ASSERT_EQ(model.idleTimeRemaining(), 10);
      const qreal startY = grid->property("contentY").toReal();
      const QRectF area = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
      // The finger goes from near the bottom to near the top, which moves the content up and so
      // raises contentY. The 40-pixel margins keep both ends inside the grid.
      test::fingerDrag(view, QPointF(area.center().x(), area.bottom() - 40),
                       QPointF(area.center().x(), area.top() + 40));
      EXPECT_GT(grid->property("contentY").toReal(), startY + 100) << "the grid scrolled";
      EXPECT_EQ(model.idleTimeRemaining(), 20) << "the drag gave the full time back";
      EXPECT_EQ(model.selectedIndex(), -1) << "a drag opens nothing";

      model.select(0);
      // Real time for the viewer to appear; the virtual countdown does not move meanwhile.
      QTest::qWait(300);
      scheduler.advance(seconds(10));
      // An open item has a countdown of its own, in the detail model, while the grid's is stopped.
      // The swipe is therefore checked on detail and not on model.
      ASSERT_EQ(detail.idleTimeRemaining(), 10);
      QQuickItem* viewer = test::findItem(root, QStringLiteral("photoViewer"));
      ASSERT_TRUE(test::isShown(viewer));
      const QRectF picture = viewer->mapRectToScene(QRectF(0, 0, viewer->width(), viewer->height()));
      test::fingerDrag(view, QPointF(picture.right() - 40, picture.center().y()),
                       QPointF(picture.left() + 40, picture.center().y()));
      EXPECT_EQ(detail.idleTimeRemaining(), 20) << "the swipe gave the full time back";
    };
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                            QStringLiteral("gallery-browsed-%1x%2").arg(size.width()).arg(size.height()), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    // The models outlive the window, so the item is closed here and the next size starts from the
    // grid.
    model.closeDetail();
  }
}

TEST_F(GalleryViewScreenTest, AnUntouchedGuestIsAskedWhetherTheyAreStillThere) {
  // 13 of the 20 seconds are gone: past the warning at 10, with the 7 left that the message must
  // announce.
  test::ScreenOptions options = settledOptions([this] { scheduler.advance(seconds(13)); });
  options.inspect = [](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("timeoutWarning"))));
    EXPECT_EQ(test::textOf(root, QStringLiteral("warningTitle")), QStringLiteral("Êtes-vous toujours là ?"));
    EXPECT_EQ(test::textOf(root, QStringLiteral("warningCountdown")),
              QStringLiteral("Retour à l'accueil dans 7 secondes"));
    EXPECT_TRUE(test::textOf(root, QStringLiteral("stillHereLabel")).endsWith(QStringLiteral("Je suis là !")));
    // The button is tapped after the picture was taken, so the capture shows the warning while the
    // model, read after the capture, shows the countdown restarted.
    ASSERT_TRUE(test::tapItem(view, QStringLiteral("stillHereButton")));
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                                                    QStringLiteral("gallery-idle-warning"), options);
  EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  EXPECT_EQ(model.idleTimeRemaining(), 20) << "the button restarts the countdown";
  EXPECT_FALSE(model.showTimeoutWarning());
}

TEST_F(GalleryViewScreenTest, EachKindOpensInItsOwnViewerWithItsActions) {
  fillEvent();
  struct Case {
    int index;
    const char* file;
    const char* viewer;
    bool prints;
  };
  // Indexes follow the newest-first order: 0 is the video, 1 the newer GIF and 3 the newest
  // design, after the second GIF at 2. A design is the one kind here that offers printing.
  const Case cases[] = {{0, "gallery-detail-video", "videoViewer", false},
                        {1, "gallery-detail-gif", "gifViewer", false},
                        {3, "gallery-detail-photo", "photoViewer", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::ScreenOptions options = settledOptions([&] {
      model.select(c.index);
      // Gives the viewer time to open before the picture is taken.
      QTest::qWait(300);
    });
    options.inspect = [&](QQuickView& view, const QImage& shot) {
      QQuickItem* root = view.rootObject();
      QQuickItem* screen = test::findItem(root, QStringLiteral("mediaDetailView"));
      ASSERT_TRUE(test::isShown(screen));
      EXPECT_TRUE(test::isShown(test::findItem(screen, QString::fromUtf8(c.viewer))));
      EXPECT_EQ(test::isShown(test::findItem(screen, QStringLiteral("printButton"))), c.prints);
      EXPECT_TRUE(test::isShown(test::findItem(screen, QStringLiteral("qrButton"))));
      EXPECT_EQ(test::textOf(screen, QStringLiteral("qrButtonTitle")), QStringLiteral("QR Code"));
      EXPECT_TRUE(test::drawsOver(shot, test::findItem(screen, QStringLiteral("backToGalleryButton"))));
      EXPECT_EQ(test::textOf(screen, QStringLiteral("qrButtonSymbol")), QStringLiteral("qr_code_2"));
      EXPECT_EQ(test::textOf(screen, QStringLiteral("backToGalleryButtonSymbol")), QStringLiteral("grid_view"));
      EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("mediaGrid")))) << "the grid hides behind";
      if (c.prints) {
        EXPECT_EQ(test::textOf(screen, QStringLiteral("printButtonTitle")), QStringLiteral("Imprimer"));
      }
    };
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("gallery/GalleryView.qml"), QString::fromUtf8(c.file), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

TEST_F(GalleryViewScreenTest, TheQRCodeWaitsForTheUploadWhileOnline) {
  fillEvent();
  test::ScreenOptions options = settledOptions([&] {
    // The listing has queued this design and nothing in the test ends its upload, so the popup has
    // no link to show and must say that the file is on its way.
    model.select(3);
    detail.openQRCode();
  });
  options.inspect = [](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("qrPopup"))));
    EXPECT_EQ(test::textOf(root, QStringLiteral("qrTitle")), QStringLiteral("Récupérez votre fichier"));
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("qrUploadingPanel"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("qrLinkPanel"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("qrOfflinePanel"))));
    EXPECT_EQ(test::textOf(root, QStringLiteral("qrUploadingText")), QStringLiteral("Envoi vers le Cloud..."));
    EXPECT_EQ(test::textOf(root, QStringLiteral("qrScanHint")), QStringLiteral("Scannez ce code avec votre smartphone"));
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("gallery/GalleryView.qml"), QStringLiteral("gallery-qr-uploading"), options);
  EXPECT_EQ(test::screenWarnings(shot), QStringList{});
}

TEST_F(GalleryViewScreenTest, TheQRCodeSaysWhenAFileWillNotCome) {
  fillEvent();
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    SCOPED_TRACE(suffix.toStdString());
    test::ScreenOptions options = settledOptions(
        [&] {
          // The item is opened first because detail.url() is the path the job is looked up by.
          model.select(3);
          // The jobs are read into a local list, since deleting one changes the queue. Finding no
          // job for the file is fine too: what matters is that none is left when the button is
          // tapped.
          const QList<SyncJob> jobs = cloud.pendingJobs();
          for (const SyncJob& job : jobs)
            if (job.fileURLPath == detail.url()) cloud.deleteJob(job.id.toString());  // its link will never come
        },
        [](QQuickView& view) { EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("qrButton"))); }, size);
    options.inspect = [&](QQuickView& view, const QImage& shot) {
      QQuickItem* root = view.rootObject();
      EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("qrPopup"))));
      EXPECT_EQ(test::textOf(root, QStringLiteral("qrRefusedText")),
                QStringLiteral("Partage indisponible pour ce fichier"));
      EXPECT_TRUE(test::drawsOver(shot, test::findItem(root, QStringLiteral("qrRefusedText"))));
      for (const char* hidden : {"qrUploadingPanel", "qrOfflinePanel", "qrLinkPanel", "qrScanHint"})
        EXPECT_FALSE(test::isShown(test::findItem(root, QString::fromLatin1(hidden)))) << hidden;
      // Closing the popup is part of the check and also leaves the detail model ready for the next
      // window size.
      EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("qrCloseButton")));
      EXPECT_FALSE(detail.showQRCode());
    };
    const test::ScreenShot shot = test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                                                      QStringLiteral("gallery-qr-refused") + suffix, options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

TEST_F(GalleryViewScreenTest, TheReprintPopupAsksHowManyCopies) {
  fillEvent();
  test::ScreenOptions options = settledOptions([&] {
    model.select(3);
    // Opens the popup without printing: sheets leave on confirmation, which this test does not
    // press, so the count at the end stays at zero.
    detail.tapPrint();
  });
  options.inspect = [&](QQuickView& view, const QImage& shot) {
    QQuickItem* root = view.rootObject();
    ASSERT_TRUE(test::isShown(test::findItem(root, QStringLiteral("printPopup"))));
    EXPECT_EQ(test::textOf(root, QStringLiteral("printQuestion")), QStringLiteral("Combien d'exemplaires ?"));
    EXPECT_EQ(test::textOf(root, QStringLiteral("copiesWanted")), QStringLiteral("1"));
    EXPECT_EQ(test::textOf(root, QStringLiteral("confirmPrintLabel")), QStringLiteral("Imprimer (1)"));
    EXPECT_EQ(test::textOf(root, QStringLiteral("printNotice")), QStringLiteral("Format 10x15 standard."));
    // The number of copies must be drawn in the picture, not just held as text by its item.
    EXPECT_TRUE(test::drawsOver(shot, test::findItem(root, QStringLiteral("copiesWanted"))));
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("gallery/GalleryView.qml"), QStringLiteral("gallery-reprint"), options);
  EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  EXPECT_EQ(sheetsSent, 0);
}

// A quick double tap on a viewer's button: the first tap opens its popup, the
// second lands on the popup's dimming a moment later and leaves it open. A tap
// there once the popup has settled closes it.
TEST_F(GalleryViewScreenTest, ADoubleTapOnAButtonLeavesItsPopupOpen) {
  fillEvent();
  struct Case {
    const char* button;
    // A pointer to the getter that tells whether this button's popup is open, so one body serves
    // both popups; it is called as (detail.*c.shown)().
    bool (MediaDetailModel::*shown)() const;
  };
  for (const Case& c : {Case{"printButton", &MediaDetailModel::showPrintPopup},
                        Case{"qrButton", &MediaDetailModel::showQRCode}}) {
    SCOPED_TRACE(c.button);
    // Kept outside the two steps because both use it: the place is read while the button is free,
    // and the later tap goes to the same point, where the popup's dimming now lies.
    QPointF buttonAt;
    test::ScreenOptions options = settledOptions([&] { model.select(3); }, [&](QQuickView& view) {
      // The window must be at rest before the button's place is read, or the taps could land
      // beside it.
      test::settle(view);
      QQuickItem* button = test::findItem(view.rootObject(), QString::fromLatin1(c.button));
      ASSERT_NE(button, nullptr);
      buttonAt = test::sceneCentre(button);
      ASSERT_TRUE(test::quickDoubleTap(view, buttonAt, test::Finger::touch, [&] { return (detail.*c.shown)(); }));
      EXPECT_TRUE((detail.*c.shown)()) << "the second tap of the double tap left it open";
    });
    options.inspect = [&](QQuickView& view, const QImage&) {
      // While the popup is settling, a tap on the dimming leaves it open, so the closing tap has
      // to wait for the end of that state.
      ASSERT_TRUE(QTest::qWaitFor([&] { return !test::popupSettling(view); }, 5000));
      test::fingerTap(view, buttonAt);
      // Lets the tap be handled before the popup's state is read.
      QTest::qWait(100);
      EXPECT_FALSE((detail.*c.shown)()) << "a tap on the settled dimming closes it";
    };
    const test::ScreenShot shot = test::captureScreen(
        QStringLiteral("gallery/GalleryView.qml"), QStringLiteral("gallery-double-tap-%1").arg(c.button), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

// The grid, a design's viewer and its reprint popup fit the booth's
// landscape, small and portrait screens: every guest control inside the
// window and big enough for a finger.
TEST_F(GalleryViewScreenTest, ControlsFitEveryScreen) {
  fillEvent();
  struct Case {
    const char* screen;
    // Brings the loaded screen to the state to measure. It runs after the listings are in, since
    // select(3) needs the rows to be there.
    std::function<void()> open;
    QStringList controls;
  };
  const Case cases[] = {
      {"gallery-grid", [] {}, {"homeButton", "mediaCell0", "mediaCell3"}},
      {"gallery-detail", [this] { model.select(3); }, {"printButton", "qrButton", "backToGalleryButton"}},
      {"gallery-reprint",
       [this] {
         model.select(3);
         detail.tapPrint();
       },
       {"minusButton", "plusButton", "cancelPrintButton", "confirmPrintButton"}},
  };
  // Three sizes by three states make nine captures. The size goes into the file name, so that one
  // capture does not replace another.
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    for (const Case& c : cases) {
      SCOPED_TRACE(QString::fromUtf8(c.screen).append(suffix).toStdString());
      test::ScreenOptions options = settledOptions(
          [&] {
            c.open();
            // The controls are measured once the viewer or the popup has had time to reach its
            // place.
            QTest::qWait(300);
          },
          {}, size);
      options.inspect = [&](QQuickView& view, const QImage&) {
        for (const QString& control : c.controls)
          EXPECT_TRUE(test::isTouchable(test::findItem(view.rootObject(), control))) << control.toStdString();
      };
      const test::ScreenShot shot = test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                                                        QString::fromUtf8(c.screen) + suffix, options);
      EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    }
  }
}

// The confirmation draws what the print engine reported: the green tick only
// for sheets a print queue took.
TEST_F(GalleryViewScreenTest, TheReprintConfirmationShowsEachOutcome) {
  fillEvent();
  // With a session maximum of 0, the rounds below can ask for three copies one after the other.
  // The limit reported in the "partial" case comes from the canned reply, not from this setting.
  settings.updateActiveEvent([](BoothEvent& event) { event.config.maxPrintsPerSession = 0; });
  struct Case {
    const char* file;
    std::optional<PrintResult> reply;
    bool tick;
    QString headline;
    QString detail;
  };
  // Three copies are asked in every case. The tick follows the sheets taken, so a partial print of
  // 2 out of 3 still gets it, while the three outcomes with no sheet get the warning sign and the
  // line saying nothing was printed.
  const Case cases[] = {
      {"sent", std::nullopt, true, QStringLiteral("3 copies envoyées à l'imprimante !"),
       QStringLiteral("L'impression est en cours…")},
      {"partial", PrintResult{PrintOutcome::sent, 2, {}}, true, QStringLiteral("2 copies sur 3 : limite atteinte"),
       QStringLiteral("L'impression est en cours…")},
      {"stopped", PrintResult{PrintOutcome::printerStopped, 0, QStringLiteral("Plus de papier")}, false,
       QStringLiteral("L'imprimante est à l'arrêt."), QStringLiteral("Rien n'a été imprimé.")},
      {"no-printer", PrintResult{PrintOutcome::noPrinter, 0, {}}, false,
       QStringLiteral("Aucune imprimante n'est configurée."), QStringLiteral("Rien n'a été imprimé.")},
      {"no-room", PrintResult{PrintOutcome::noRoom, 0, {}}, false,
       QStringLiteral("L'impression n'a pas pu être lancée."), QStringLiteral("Rien n'a été imprimé.")},
  };
  int expectedSheets = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    reply = c.reply;
    // The total runs on as sheetsSent does: 3 after "sent", 5 after "partial", and still 5 after
    // the three failures, which proves that these added nothing.
    expectedSheets += c.reply ? c.reply->sheets : 3;
    test::ScreenOptions options = settledOptions(
        [&] {
          model.select(3);
          detail.tapPrint();
        },
        [&](QQuickView& view) {
          // Presses and releases at the item's centre as found at that moment, so each button is
          // located just before it is used.
          const auto press = [&](const char* name) {
            QQuickItem* item = test::findItem(view.rootObject(), QString::fromLatin1(name));
            ASSERT_TRUE(item) << name;
            test::pressAt(view, test::sceneCentre(item));
            test::releaseAt(view, test::sceneCentre(item));
          };
          // The popup starts at one copy, so two presses on plus make the three that the headlines
          // speak of.
          press("plusButton");
          press("plusButton");
          press("confirmPrintButton");
          // Leaves time for the confirmation to replace the question before the capture.
          QTest::qWait(300);
        });
    options.inspect = [&](QQuickView& view, const QImage& shot) {
      QQuickItem* root = view.rootObject();
      QQuickItem* symbol = test::findItem(root, QStringLiteral("printOutcomeSymbol"));
      ASSERT_TRUE(test::isShown(symbol));
      EXPECT_TRUE(test::drawsOver(shot, symbol));
      EXPECT_EQ(symbol->property("name").toString(),
                c.tick ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill"));
      // Compares both ways: the symbol must have this colour with a tick and must not have it
      // without one.
      EXPECT_EQ(symbol->property("color").value<QColor>() == QColor(QStringLiteral("#34c759")), c.tick);
      EXPECT_EQ(test::textOf(root, QStringLiteral("printConfirmation")), c.headline);
      EXPECT_EQ(test::textOf(root, QStringLiteral("printOutcomeDetail")), c.detail);
      EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("closeConfirmationButton"))));
    };
    const test::ScreenShot shot = test::captureScreen(
        QStringLiteral("gallery/GalleryView.qml"), QStringLiteral("gallery-reprint-") + QLatin1String(c.file), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    EXPECT_EQ(sheetsSent, expectedSheets);
  }
}

}  // namespace
}  // namespace lumora
