/*
 * Drives the detail screen's model from outside: picture shape to page format, printing with its
 * limits and outcomes, the idle countdown and the QR panel. A rig stands in for the print engine
 * by recording the jobs the model asks for, and time moves only when a test advances the
 * scheduler. The usual path is show() for a file, tapPrint() to open the popup,
 * adjustPrintCopies(), then confirmPrint(), which reaches the rig and comes back through a
 * callback. The settings, the cloud queue and the print tracker are shared by reference, so a test
 * can change them under a model that is already showing a file.
 */
#include "gallery/MediaDetailModel.h"

#include "cloud/CloudSyncManager.h"
#include "core/UserDefaults.h"
#include "photo/PrintManager.h"
#include "photo/PrintTracker.h"
#include "photo/QRCode.h"
#include "settings/AppSettings.h"
#include "support/InMemorySecureStore.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using std::chrono::seconds;

// One call the model made to the print engine. Exactly one of `twin` and `picture` is filled,
// depending on which of the two Reprint functions was called.
struct Job {
  QString twin;  // empty for a page prepared from the picture
  QSize picture;
  PrintFormat format;
  int sheets;
};

// Member order matters. The settings file lives in `dir`, the model holds references to the
// members above it, and its lambdas reach `jobs`, `reply` and `guest` through `this`. Whatever the
// model uses must therefore be declared before it, so that it is built earlier and destroyed
// later, and the rig must stay where it was built.
struct MediaDetailRig {
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  CloudSyncManager cloud{nullptr};
  // Read through a lambda on each call, so flipping it takes effect on a model that already
  // exists.
  bool guest = false;  // the session of the guest entry, with no account
  PrintTracker tracker{defaults};
  test::VirtualScheduler scheduler;
  QList<Job> jobs;
  // The engine's answer; none: every sheet asked went out.
  std::optional<PrintResult> reply;
  // Answers held back until the test gives them, oldest first.
  bool answerLater = false;
  QList<std::function<void()>> pendingAnswers;
  MediaDetailModel model{
      settings,
      cloud,
      tracker,
      scheduler,
      MediaDetailModel::Reprint{
          [this](const QString& twin, PrintFormat format, int sheets, MediaDetailModel::ReprintDone done) {
            jobs.append({twin, {}, format, sheets});
            answer(sheets, std::move(done));
          },
          [this](const QImage& picture, PrintFormat format, int sheets, MediaDetailModel::ReprintDone done) {
            jobs.append({{}, picture.size(), format, sheets});
            answer(sheets, std::move(done));
          }},
      false,
      [this] { return !guest; }};
  QSignalSpy closed{&model, &MediaDetailModel::closed};

  // The result is settled when the job arrives, not when it is delivered, so changing `reply`
  // afterwards leaves a held answer as it was. With no reply set, a job for 3 sheets is answered
  // as sent with 3. Unless answerLater is set, `done` runs inside confirmPrint(), and a test can
  // check the outcome on its next line.
  void answer(int sheets, MediaDetailModel::ReprintDone done) {
    const PrintResult result = reply.value_or(PrintResult{PrintOutcome::sent, sheets, {}});
    if (answerLater)
      pendingAnswers.append([done = std::move(done), result] { done(result); });
    else
      done(result);
  }
  // Needs at least one held answer, since takeFirst() must not be called on an empty list. The
  // entry leaves the list before it runs.
  void answerOldest() { pendingAnswers.takeFirst()(); }

  // Only builds the path; the folder appears on disk once design() or a test creates it.
  QString eventFolder() const { return dir.filePath(QStringLiteral("Events/2026-07-14_Gala_3F2504")); }

  // A design of `size` in the event's designs folder.
  QString design(QSize size, const QString& name = QStringLiteral("Digital_AB12.jpg")) {
    // QImage::save() does not create missing folders, so this has to come first.
    QDir().mkpath(eventFolder() + QStringLiteral("/2_Designs_Digitaux"));
    const QString path = eventFolder() + QStringLiteral("/2_Designs_Digitaux/") + name;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(image.save(path));
    return path;
  }

  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& event) { change(event.config); });
  }
};

// 1843 by 1240 has a ratio of 1.486 and 3000 by 2000 one of 1.5, and they must land on 10x15 and
// 20x30 respectively. Coarser rounding of the ratios would merge the two. A square has no
// orientation of its own and is expected as portrait, on 20x25, whose 0.8 is the nearest to 1.
TEST(MediaDetailModelTest, TheFormatIsTheClosestPageShapeOfThePicturesOrientation) {
  struct Case {
    QSize size;
    PrintFormat format;
  };
  const Case cases[] = {
      {{1240, 1843}, PrintFormat::portrait10x15},  {{1843, 1240}, PrintFormat::landscape10x15},
      {{620, 1843}, PrintFormat::strip5x15},       {{1843, 620}, PrintFormat::landscape5x15},
      {{3000, 2000}, PrintFormat::landscape20x30}, {{1000, 1000}, PrintFormat::portrait20x25},
      {{1920, 1080}, PrintFormat::landscape20x30}, {{1300, 1800}, PrintFormat::portrait13x18},
      {{1500, 2000}, PrintFormat::portrait15x20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MediaDetailModel::inferFormat(QSizeF(c.size)), c.format) << c.size.width() << "x" << c.size.height();
}

// Three things change: the folder, the prefix and the extension. Every "Digital_" is dropped from
// the name, wherever it stands, before "PrintReady_" goes in front, so Digital_Digital_X.JPG gives
// PrintReady_X.jpg and Copy_Digital_Y.jpg gives PrintReady_Copy_Y.jpg.
TEST(MediaDetailModelTest, TheTwinIsThePrintReadyPageOfTheSameDesign) {
  const std::pair<const char*, const char*> cases[] = {
      {"/p/E/2_Designs_Digitaux/Digital_AB12.jpg", "/p/E/3_Impressions_Pretes/PrintReady_AB12.jpg"},
      {"/p/E/2_Designs_Digitaux/Digital_Digital_X.JPG", "/p/E/3_Impressions_Pretes/PrintReady_X.jpg"},
      {"/p/E/2_Designs_Digitaux/Copy_Digital_Y.jpg", "/p/E/3_Impressions_Pretes/PrintReady_Copy_Y.jpg"},
  };
  for (const auto& [media, twin] : cases)
    EXPECT_EQ(MediaDetailModel::twinPath(QString::fromUtf8(media)), QString::fromUtf8(twin)) << media;
}

// A limit of 0 means no limit, which is why 999'999 prints still leave the plain title. A used-up
// limit changes the title but keeps the action on screen; only the file's kind, or both printing
// switches being off, hides it.
TEST(MediaDetailModelTest, OnlyPhotosOfferPrintingAndTheLimitsShowAsLimite) {
  struct Case {
    const char* what;
    const char* file;
    bool autoPrint, manualPrint;
    qint64 printLimit, printed, maxPerFile, printedFromFile;
    bool shows;
    const char* title;
  };
  const Case cases[] = {
      {"a GIF never", "4_GIFs/GIF_1.gif", true, true, 0, 0, 0, 0, false, "Imprimer"},
      {"a video never", "5_Videos/VIDEO_1.mp4", true, true, 0, 0, 0, 0, false, "Imprimer"},
      {"no printing at all", "2_Designs_Digitaux/Digital_1.jpg", false, false, 0, 0, 0, 0, false, "Imprimer"},
      {"automatic printing alone", "2_Designs_Digitaux/Digital_1.jpg", true, false, 0, 0, 0, 0, true, "Imprimer"},
      {"no limits: a million", "2_Designs_Digitaux/Digital_1.jpg", false, true, 0, 999'999, 0, 999'999, true,
       "Imprimer"},
      {"the event's limit used up", "2_Designs_Digitaux/Digital_1.jpg", false, true, 10, 10, 0, 0, true, "Limite"},
      {"the file's limit used up", "2_Designs_Digitaux/Digital_1.jpg", false, true, 0, 0, 3, 3, true, "Limite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MediaDetailRig rig;
    rig.configure([&](EventConfig& config) {
      config.isAutoPrintEnabled = c.autoPrint;
      config.enableManualPrint = c.manualPrint;
      config.printLimit = c.printLimit;
      config.currentPrintCount = c.printed;
      config.maxPrintsPerSession = c.maxPerFile;
    });
    const QString path = rig.eventFolder() + u'/' + QString::fromUtf8(c.file);
    // Counts are kept per path, and no file is written here: the kind of media has to be told from
    // the path alone.
    rig.tracker.addCount(path, c.printedFromFile);
    rig.model.show(path);
    EXPECT_EQ(rig.model.showsPrint(), c.shows);
    EXPECT_EQ(rig.model.printTitle(), QString::fromUtf8(c.title));
    EXPECT_FALSE(rig.model.showsAirDrop()) << "no AirDrop service on this machine: the action is hidden";
  }
}

// A strip sheet carries two copies, so the popup counts in twos while the engine and the tracker
// count sheets. Four copies wanted become a job for 2 sheets and a count of 2, yet the
// confirmation still speaks of 4 copies.
TEST(MediaDetailModelTest, AStripPrintsInPairsAndCountsTheSheetsSent) {
  MediaDetailRig rig;
  // 620 / 1843 is 0.336, close to the one third of a 5x15 strip.
  rig.model.show(rig.design(QSize(620, 1843)));
  rig.model.tapPrint();
  ASSERT_TRUE(rig.model.showPrintPopup());
  EXPECT_EQ(rig.model.printCopiesWanted(), 2);
  EXPECT_EQ(rig.model.noticeText(), QStringLiteral("Les bandelettes sont imprimées par paires (2, 4, 6...)."));
  rig.model.adjustPrintCopies(false);
  EXPECT_EQ(rig.model.printCopiesWanted(), 2) << "one sheet is the least";
  rig.model.adjustPrintCopies(true);
  EXPECT_EQ(rig.model.printCopiesWanted(), 4);

  rig.model.confirmPrint();
  ASSERT_EQ(rig.jobs.size(), 1);
  EXPECT_EQ(rig.jobs[0].twin, QString()) << "no stored page: one is prepared from the design";
  EXPECT_EQ(rig.jobs[0].picture, QSize(620, 1843));
  EXPECT_EQ(rig.jobs[0].format, PrintFormat::strip5x15);
  EXPECT_EQ(rig.jobs[0].sheets, 2);
  EXPECT_EQ(rig.tracker.getCount(rig.model.url()), 2);
  EXPECT_TRUE(rig.model.showPrintConfirmation());
  EXPECT_EQ(rig.model.lastPrintCopiesConfirmed(), 4);

  // The close runs on the scheduler, so it happens only once the clock is moved past its delay.
  rig.scheduler.advance(seconds(4));
  EXPECT_FALSE(rig.model.showPrintPopup()) << "the confirmation closes by itself";
}

// The cap is what the limit leaves, in sheets, turned into copies. For the strip, 10 - 9 leaves
// one sheet, hence 2 copies; for the second case, 3 - 2 leaves one sheet of a single copy. At the
// cap the limit notice replaces the format's own.
TEST(MediaDetailModelTest, TheQuotasBoundTheCopies) {
  struct Case {
    const char* what;
    QSize size;
    qint64 printLimit, printed, maxPerFile, printedFromFile;
    int most;
    const char* notice;
  };
  const Case cases[] = {
      {"a strip with one sheet left for the event",
       {620, 1843},
       10,
       9,
       0,
       0,
       2,
       "ℹ️ Vous avez atteint la limite maximale pour cette session."},
      {"a design with one sheet left for the file",
       {1240, 1843},
       0,
       0,
       3,
       2,
       1,
       "ℹ️ Vous avez atteint la limite maximale pour cette session."},
      {"a design with room",
       {1240, 1843},
       0,
       0,
       3,
       0,
       3,
       "ℹ️ Vous avez atteint la limite maximale pour cette session."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MediaDetailRig rig;
    rig.configure([&](EventConfig& config) {
      config.enableManualPrint = true;
      config.printLimit = c.printLimit;
      config.currentPrintCount = c.printed;
      config.maxPrintsPerSession = c.maxPerFile;
    });
    rig.model.show(rig.design(c.size));
    // Added after show(), so the cap must come from the tracker's current count and not from one
    // remembered when the file was opened.
    rig.tracker.addCount(rig.model.url(), c.printedFromFile);
    rig.model.tapPrint();
    // More taps than any cap in the table, so the last ones must have no effect.
    for (int i = 0; i < 10; ++i) rig.model.adjustPrintCopies(true);
    EXPECT_EQ(rig.model.printCopiesWanted(), c.most);
    EXPECT_FALSE(rig.model.canIncrease());
    EXPECT_EQ(rig.model.noticeText(), QString::fromUtf8(c.notice));
  }
  // With the default event and a single copy wanted no cap is reached, and the notice describes
  // the format instead.
  MediaDetailRig rig;
  rig.model.show(rig.design(QSize(1240, 1843)));
  rig.model.tapPrint();
  EXPECT_EQ(rig.model.noticeText(), QStringLiteral("Format 10x15 standard."));
}

TEST(MediaDetailModelTest, TheStoredPrintReadyPageIsPrintedAsItIs) {
  MediaDetailRig rig;
  const QString design = rig.design(QSize(1240, 1843), QStringLiteral("Digital_CD34.jpg"));
  QDir().mkpath(rig.eventFolder() + QStringLiteral("/3_Impressions_Pretes"));
  const QString twin = rig.eventFolder() + QStringLiteral("/3_Impressions_Pretes/PrintReady_CD34.jpg");
  // A square on purpose: taken from this page, the format would be portrait20x25. The
  // portrait10x15 expected below shows that it comes from the design's shape even when the stored
  // page is what gets printed.
  QImage(10, 10, QImage::Format_RGB32).save(twin);
  rig.model.show(design);
  rig.model.tapPrint();
  rig.model.confirmPrint();
  ASSERT_EQ(rig.jobs.size(), 1);
  EXPECT_EQ(rig.jobs[0].twin, twin);
  EXPECT_EQ(rig.jobs[0].format, PrintFormat::portrait10x15);
  EXPECT_EQ(rig.jobs[0].sheets, 1);
}

// The count follows the sheets the engine reports, not those asked: 5 asked and 2 sent adds 2. The
// headline compares the same two numbers, and a failed job adds nothing. The engine's own text,
// such as "Plus de papier", does not appear in the headline or the detail.
TEST(MediaDetailModelTest, TheConfirmationShowsWhatTheEngineReportedAndCountsWhatWentOut) {
  struct Case {
    const char* what;
    std::optional<PrintResult> reply;
    int copiesAsked;
    qint64 counted;
    bool tick;
    const char* headline;
  };
  const Case cases[] = {
      {"every sheet sent", std::nullopt, 3, 3, true, "3 copies envoyées à l'imprimante !"},
      {"one copy sent", std::nullopt, 1, 1, true, "1 copie envoyée à l'imprimante !"},
      {"the event's limit cut the job to one", PrintResult{PrintOutcome::sent, 1, {}}, 2, 1, true,
       "1 copie sur 2 : limite atteinte"},
      {"the event's limit cut the job", PrintResult{PrintOutcome::sent, 2, {}}, 5, 2, true,
       "2 copies sur 5 : limite atteinte"},
      {"a stopped printer", PrintResult{PrintOutcome::printerStopped, 0, QStringLiteral("Plus de papier")}, 3, 0, false,
       "L'imprimante est à l'arrêt."},
      {"no printer", PrintResult{PrintOutcome::noPrinter, 0, {}}, 3, 0, false, "Aucune imprimante n'est configurée."},
      {"refused by the queue", PrintResult{PrintOutcome::refusedByQueue, 0, {}}, 3, 0, false,
       "L'impression n'a pas pu être lancée."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MediaDetailRig rig;
    rig.reply = c.reply;
    // Lifts the limit per file, which could otherwise stop the taps before the 5 copies some cases
    // need.
    rig.configure([](EventConfig& config) { config.maxPrintsPerSession = 0; });
    rig.model.show(rig.design(QSize(1240, 1843)));
    rig.model.tapPrint();
    // The popup opens at one copy, so n copies take n - 1 taps.
    for (int i = 1; i < c.copiesAsked; ++i) rig.model.adjustPrintCopies(true);
    ASSERT_EQ(rig.model.printCopiesWanted(), c.copiesAsked);
    rig.model.confirmPrint();
    ASSERT_EQ(rig.jobs.size(), 1);
    // The full number goes to the engine; the cut in these cases exists only in its reply.
    EXPECT_EQ(rig.jobs[0].sheets, c.copiesAsked);
    EXPECT_EQ(rig.tracker.getCount(rig.model.url()), c.counted);
    EXPECT_TRUE(rig.model.showPrintConfirmation());
    const QVariantMap outcome = rig.model.printOutcome();
    EXPECT_EQ(outcome.value(QStringLiteral("sent")).toBool(), c.tick);
    EXPECT_EQ(outcome.value(QStringLiteral("symbol")).toString(),
              c.tick ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill"));
    EXPECT_EQ(outcome.value(QStringLiteral("headline")).toString(), QString::fromUtf8(c.headline));
    EXPECT_EQ(outcome.value(QStringLiteral("detail")).toString(),
              c.tick ? QStringLiteral("L'impression est en cours…") : QStringLiteral("Rien n'a été imprimé."));
  }
}

// The job in flight belongs to the model, not to the popup, so it blocks a second one until the
// answer arrives. The answer must carry the file it was sent for, because the screen may show
// another one by then.
TEST(MediaDetailModelTest, OneReprintAtATimeCountedOnTheFileThatWasPrinted) {
  MediaDetailRig rig;
  rig.answerLater = true;
  const QString a = rig.design(QSize(1240, 1843), QStringLiteral("Digital_A.jpg"));
  const QString b = rig.design(QSize(1240, 1843), QStringLiteral("Digital_B.jpg"));
  rig.model.show(a);
  rig.model.tapPrint();
  rig.model.confirmPrint();
  rig.model.confirmPrint();
  EXPECT_EQ(rig.jobs.size(), 1) << "two quick taps send one job";
  EXPECT_FALSE(rig.model.printButtonEnabled()) << "until the engine answers";
  // Closing the popup must not release the block, or reopening it would send the same page twice.
  rig.model.closePrintPopup();
  rig.model.tapPrint();
  rig.model.confirmPrint();
  EXPECT_EQ(rig.jobs.size(), 1) << "nor does closing and opening the popup again";

  // Moves on to B while A's answer is still held. Counting on the model's current url() when the
  // answer comes would charge the sheet to B.
  rig.model.show(b);
  rig.answerOldest();
  EXPECT_EQ(rig.tracker.getCount(a), 1);
  EXPECT_EQ(rig.tracker.getCount(b), 0);
  EXPECT_FALSE(rig.model.showPrintConfirmation()) << "B's screen shows nothing of A's answer";
  // The answer frees printing even though it arrived on another file's screen.
  rig.model.tapPrint();
  EXPECT_TRUE(rig.model.printButtonEnabled());
}

// The remainder is worked out again at confirmation, since the copies were chosen against an older
// count. With a limit of 3 and 3 copies wanted, one sheet printed meanwhile leaves 3 - 1 = 2 to
// send; three leave none, and then no job starts. The file's count ends at 3 in each case.
TEST(MediaDetailModelTest, TheSheetsAreClampedToTheFilesRemainderWhenConfirmed) {
  struct Case {
    const char* what;
    qint64 printedMeanwhile;
    int sheetsSent;  // 0: no job
  };
  const Case cases[] = {
      {"nothing printed meanwhile", 0, 3},
      {"one sheet printed meanwhile", 1, 2},
      {"the file reached its limit meanwhile", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MediaDetailRig rig;
    rig.configure([](EventConfig& config) {
      config.enableManualPrint = true;
      config.maxPrintsPerSession = 3;
    });
    rig.model.show(rig.design(QSize(1240, 1843)));
    rig.model.tapPrint();
    rig.model.adjustPrintCopies(true);
    rig.model.adjustPrintCopies(true);
    ASSERT_EQ(rig.model.printCopiesWanted(), 3);
    // Stands for prints of the same file that finish while the popup is open, after the number was
    // chosen.
    rig.tracker.addCount(rig.model.url(), c.printedMeanwhile);
    rig.model.confirmPrint();
    if (c.sheetsSent == 0) {
      EXPECT_TRUE(rig.jobs.isEmpty());
      EXPECT_FALSE(rig.model.showPrintConfirmation());
      EXPECT_EQ(rig.tracker.getCount(rig.model.url()), 3);
      // There is no job in this case, so reading jobs[0] below would be out of range.
      continue;
    }
    ASSERT_EQ(rig.jobs.size(), 1);
    EXPECT_EQ(rig.jobs[0].sheets, c.sheetsSent);
    EXPECT_EQ(rig.tracker.getCount(rig.model.url()), 3);
  }
}

// The first popup's close is due four seconds after its confirmation. The user closes it at one
// second and opens another, and the clock then reaches the fourth second. A close not tied to its
// own popup would shut the new one here.
TEST(MediaDetailModelTest, AnEarlierConfirmationsCloseLeavesANewPopupOpen) {
  MediaDetailRig rig;
  rig.model.show(rig.design(QSize(1240, 1843)));
  rig.model.tapPrint();
  rig.model.confirmPrint();
  rig.scheduler.advance(seconds(1));
  rig.model.closePrintPopup();
  rig.model.tapPrint();
  rig.scheduler.advance(seconds(3));
  EXPECT_TRUE(rig.model.showPrintPopup()) << "the first popup's close belongs to it alone";
  EXPECT_FALSE(rig.model.showPrintConfirmation());
}

// The countdown runs for 20 seconds and warns when 10 are left. The reset comes at the tenth
// second and gives back the full 20, so the screen closes at the thirtieth: still open 19 seconds
// after the reset, closed one second later.
TEST(MediaDetailModelTest, TheCountdownWarnsAtTenAndClosesAtTwentyEvenOverAPopup) {
  MediaDetailRig rig;
  const QString path = rig.design(QSize(1240, 1843));
  // Without a queued job the panel would read "refused" instead of "uploading".
  rig.cloud.addToQueue(path, QStringLiteral("E1"), QStringLiteral("Gala"), {});
  rig.model.show(path);
  rig.model.openQRCode();
  EXPECT_EQ(rig.model.qrPanel(), QStringLiteral("uploading")) << "online, no link yet";
  rig.scheduler.advance(seconds(10));
  EXPECT_TRUE(rig.model.showTimeoutWarning());
  EXPECT_EQ(rig.model.idleTimeRemaining(), 10);
  rig.model.resetIdleTimer();
  EXPECT_FALSE(rig.model.showTimeoutWarning());
  rig.scheduler.advance(seconds(19));
  EXPECT_EQ(rig.closed.count(), 0);
  rig.scheduler.advance(seconds(1));
  EXPECT_EQ(rig.closed.count(), 1);
  // A countdown that restarted after closing would emit the signal a second time within these 30
  // seconds.
  rig.scheduler.advance(seconds(30));
  EXPECT_EQ(rig.closed.count(), 1);
}

// The panel waits only while there is something to wait for. A file with neither a job nor a link
// is refused at once, and queueing it is enough to change the answer without another show().
TEST(MediaDetailModelTest, TheQRCodeNeverSpinsForAFileThatWillNotCome) {
  MediaDetailRig rig;
  const QString path = rig.design(QSize(1240, 1843));
  rig.model.show(path);
  EXPECT_TRUE(rig.model.showsQRCode());
  EXPECT_EQ(rig.model.qrPanel(), QStringLiteral("refused")) << "no job and no link: nothing will come";
  rig.cloud.addToQueue(path, QStringLiteral("E1"), QStringLiteral("Gala"), {});
  EXPECT_EQ(rig.model.qrPanel(), QStringLiteral("uploading"));
  // The job is still in the queue, so the missing account has to outweigh it.
  rig.guest = true;
  EXPECT_FALSE(rig.model.showsQRCode()) << "a guest's files have nowhere to go";
  EXPECT_EQ(rig.model.qrPanel(), QStringLiteral("refused"));
}

// The upload is queued after the panel was opened and ends while it stays open, so the model has
// to follow the cloud by itself; no user action refreshes it here.
TEST(MediaDetailModelTest, TheOpenQRCodeShowsTheLinkWhenTheUploadFinishes) {
  MediaDetailRig rig;
  const QString path = rig.design(QSize(1240, 1843));
  const QString link = QStringLiteral("https://site.test/p/AB12");
  rig.model.show(path);
  rig.model.openQRCode();
  rig.cloud.addToQueue(path, QStringLiteral("E1"), QStringLiteral("Gala"), {});
  {
    // A detail screen already gone follows the queue no more.
    MediaDetailModel closedDetail(rig.settings, rig.cloud, rig.tracker, rig.scheduler, {}, false);
    // Shows the same file, so the upload finishing below would concern this model too. It is
    // destroyed before that, and a connection outliving it would call into freed memory. It never
    // prints, so its Reprint can stay empty.
    closedDetail.show(path);
  }
  // Created after the setup, so it records only what the finished upload causes. How many signals
  // that takes is left open; at least one is required for the screen to refresh.
  QSignalSpy changes(&rig.model, &MediaDetailModel::stateChanged);
  ASSERT_EQ(rig.model.qrPanel(), QStringLiteral("uploading"));

  rig.cloud.uploadFinished(path, link);
  EXPECT_GE(changes.count(), 1);
  EXPECT_EQ(rig.model.qrPanel(), QStringLiteral("link"));
  EXPECT_EQ(rig.model.qrImage(), generateQRCode(link).value_or(QImage()));
}

}  // namespace
}  // namespace lumora
