#include "modes/boomerang/BoomerangViewModel.h"

#include "BoomerangClips.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonTestRig.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "support/DesignElements.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingStorage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Step = BoomerangViewModel::BoomerangStep;
using Duration = std::chrono::milliseconds;

const QString cameraLost =
    QStringLiteral("L'appareil photo s'est déconnecté inopinément. L'appareil va redémarrer automatiquement.");

// A small landscape page (1800 × 1200 canvas pixels) with `slotCount` slots side by side.
PrintDesign sideBySide(int slotCount) {
  PrintDesign d;
  d.id = QStringLiteral("B1");
  d.format = PrintFormat::custom;
  d.customWidthMM = 152.4;
  d.customHeightMM = 101.6;
  const double width = 1800.0 / std::max(1, slotCount);
  for (int i = 0; i < slotCount; ++i)
    d.elements << element(ElementType::photo(i + 1), QRectF(i * width, 0, width, 1200), i);
  return d;
}

// A recorder that writes a numbered clip of `clipSeconds` when stopped and
// hands it back on the main thread, or fails as told.
class ScriptedRecorder final : public VideoRecordingSource {
 public:
  enum class Outcome { clip, error, nothing };

  explicit ScriptedRecorder(Scheduler& scheduler) : scheduler_(scheduler) {}

  void startRecording(const QString& file, Completion completion) override {
    starts << Start{scheduler_.elapsed(), file};
    pending_ = std::move(completion);
    file_ = file;
  }
  void stopRecording() override {
    stops << scheduler_.elapsed();
    if (!pending_) return;
    Completion done = std::exchange(pending_, nullptr);
    const QString file = file_;
    const Outcome outcome = outcome_;
    if (outcome == Outcome::clip) writeNumberedClip(file, NumberedClip::steady(clipSeconds, 12, QSize(96, 64)));
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [done, file, outcome] {
          if (outcome == Outcome::clip)
            done(file, std::nullopt);
          else if (outcome == Outcome::error)
            done(QString(), RecordingError{QStringLiteral("Rec"), 1, QStringLiteral("disque plein")});
          else
            done(QString(), std::nullopt);
        },
        Qt::QueuedConnection);
  }

  struct Start {
    Duration at;
    QString file;
  };
  QList<Start> starts;
  QList<Duration> stops;
  double clipSeconds = 1.2;
  Outcome outcome_ = Outcome::clip;

 private:
  Scheduler& scheduler_;
  Completion pending_;
  QString file_;
};

class BoomerangViewModelTest : public CanonTestRig {
 protected:
  void SetUp() override {
    start();
    configure([](EventConfig& config) {
      config.designs = {sideBySide(1)};
      config.photoSource = QStringLiteral("webcam-1");
      config.firstPhotoCountdown = 5;
      config.nextPhotoCountdown = 3;
      config.boomerangDuration = 1;
    });
    gallery.setActiveEventFolderName(settings.activeEvent().safeFolderName());
    makeModel();
  }
  void TearDown() override {
    model.reset();
    CanonTestRig::TearDown();
  }

  void makeModel() {
    model.reset();
    model = std::make_unique<BoomerangViewModel>(BoomerangViewModel::Collaborators{
        scheduler, settings, notifications, *manager, canonRecorder, webcamRecorder,
        [this] { recoveries << scheduler.elapsed(); }, *galleryInUse, cloud,
        [this](const QString& name) {
          reports << name;
          queuedBeforeReport = cloud.pendingUploads().contains(model->savedLocalURL());
        },
        [this] { homes << scheduler.elapsed(); }, nullptr, instagram, clipRoot});
    model->setSelectedDesignID(QStringLiteral("B1"));
    QObject::connect(model.get(), &BoomerangViewModel::stateChanged, &observer, [this] {
      if (model->countdownValue() != lastCountdown) countdowns << model->countdownValue();
      lastCountdown = model->countdownValue();
    });
  }
  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& e) { change(e.config); });
  }
  // The worker's hand-backs and the recorder's completions arrive as queued calls.
  void settleAll() {
    model->mediaQueue().sync([] {});
    QCoreApplication::processEvents();
  }
  void runFor(Duration span) {
    for (Duration done{0}; done < span; done += 10ms) {
      scheduler.advance(std::min<Duration>(10ms, span - done));
      settleAll();
    }
  }
  bool waitForStep(Step step) {
    const QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
      if (model->currentStep() == step) return true;
      runFor(100ms);
    }
    return false;
  }
  QStringList startedNames() const {
    QStringList names;
    for (const auto& s : webcamRecorder.starts) names << QFileInfo(s.file).fileName();
    return names;
  }

  QTemporaryDir dir;
  QTemporaryDir pictures;
  QTemporaryDir clips;
  QString clipRoot = clips.path();
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  RecordingStorage backend;
  FixedClock clock;
  GalleryManager gallery{pictures.path(), defaults, clock};
  GalleryManager* galleryInUse = &gallery;
  CloudSyncManager cloud{nullptr};
  LoopbackHttpServer graphServer;
  QNetworkAccessManager network;
  InstagramPublisher graph{{scheduler, network, backend, QUrl(graphServer.baseUrl()), dir.path()}};
  QTemporaryDir videoFolder;
  InstagramVideoPublisher instagram{{scheduler, backend, graph, videoFolder.path()}};
  ScriptedRecorder canonRecorder{scheduler};
  ScriptedRecorder webcamRecorder{scheduler};
  std::unique_ptr<BoomerangViewModel> model;
  QStringList reports;
  bool queuedBeforeReport = false;
  QList<Duration> homes, recoveries;
  QList<int> countdowns;
  int lastCountdown = 0;
};

TEST_F(BoomerangViewModelTest, CountdownsOfFiveAndZeroThenAClipOfTheConfiguredLength) {
  struct Case {
    int countdown;
    Duration recordingAt;
    QList<int> shown;
  };
  for (const Case& c : {Case{5, 7200ms, {5, 4, 3, 2, 1, 0}}, Case{0, 3200ms, {}}}) {
    SCOPED_TRACE(c.countdown);
    configure([&](EventConfig& config) {
      config.firstPhotoCountdown = c.countdown;
      config.boomerangDuration = 3;
    });
    makeModel();
    webcamRecorder.starts.clear();
    webcamRecorder.stops.clear();
    countdowns.clear();
    lastCountdown = 0;
    const Duration begin = scheduler.elapsed();
    model->initiateCaptureProcess();
    runFor(c.recordingAt - 10ms);
    EXPECT_TRUE(webcamRecorder.starts.isEmpty());
    runFor(10ms);
    ASSERT_EQ(webcamRecorder.starts.size(), 1);
    EXPECT_EQ(webcamRecorder.starts[0].at, begin + c.recordingAt);
    EXPECT_TRUE(model->isRecordingBoomerang());
    EXPECT_EQ(model->recordingSeconds(), 3.0);
    runFor(3s);
    EXPECT_THAT(webcamRecorder.stops, ElementsAre(begin + c.recordingAt + 3s)) << "stopped after boomerangDuration";
    EXPECT_THAT(countdowns, ::testing::ElementsAreArray(c.shown));
    model->viewDisappeared();
  }
}

TEST_F(BoomerangViewModelTest, OneClipPerSlotIntoAQueuedAndReportedLoopingGif) {
  struct Case {
    int slotTotal;
    QStringList names;
  };
  const QStringList one{QStringLiteral("temp_boomerang_1.mp4")};
  for (const Case& c : {Case{0, one}, Case{1, one},
                        Case{3,
                             {QStringLiteral("temp_boomerang_1.mp4"), QStringLiteral("temp_boomerang_2.mp4"),
                              QStringLiteral("temp_boomerang_3.mp4")}}}) {
    SCOPED_TRACE(c.slotTotal);
    configure([&](EventConfig& config) {
      PrintDesign design = sideBySide(c.slotTotal);
      config.designs = {design};
      config.firstPhotoCountdown = 0;
      config.nextPhotoCountdown = 0;
    });
    makeModel();
    webcamRecorder.starts.clear();
    reports.clear();
    model->initiateCaptureProcess();
    ASSERT_TRUE(waitForStep(Step::result));
    EXPECT_EQ(model->totalShots(), std::max(1, c.slotTotal));
    EXPECT_EQ(startedNames(), c.names);
    QStringList folders;
    for (const auto& s : webcamRecorder.starts) {
      EXPECT_FALSE(QFile::exists(s.file)) << "the clip is deleted once read";
      folders << QFileInfo(s.file).absolutePath();
    }
    folders.removeDuplicates();
    EXPECT_EQ(folders.size(), 1) << "one folder per sequence";
    // 1 s at 12 a second: 12 frames, played back: 22.
    EXPECT_EQ(model->finalGeneratedFrames().size(), 22);
    EXPECT_EQ(model->finalGeneratedFrames()[0].size(), QSize(600, 400));
    EXPECT_EQ(model->finalGifURL(), model->savedLocalURL());
    EXPECT_THAT(reports, ElementsAre(settings.activeEvent().safeFolderName()));
    EXPECT_TRUE(queuedBeforeReport);

    QMovie movie(model->finalGifURL());
    EXPECT_EQ(movie.loopCount(), -1) << "loops forever";
    EXPECT_EQ(movie.frameCount(), 22);
    const std::optional<media::MediaInfo> gif = media::MediaProbe::probe(model->finalGifURL());
    ASSERT_TRUE(gif.has_value());
    const media::MediaStreamInfo* video = gif->first(media::MediaStreamInfo::Kind::video);
    ASSERT_NE(video, nullptr);
    EXPECT_NEAR(double(video->pts[1] - video->pts[0]) * video->timeBaseNum / video->timeBaseDen, 1.0 / 12, 0.005);
    model->viewDisappeared();
  }
}

TEST_F(BoomerangViewModelTest, AnAbsentOrBusyCanonStartsTheRecoveryAndGoesHomeAfterFiveSeconds) {
  configure([](EventConfig& config) { config.photoSource = QStringLiteral("canon"); });
  ASSERT_TRUE(manager->cameraConnected());
  const std::function<void()> arrangements[] = {[this] { manager->setIsTakingPhoto(true); },
                                                [this] {
                                                  body->unplugCamera();
                                                  run(200ms);
                                                }};
  for (const auto& arrange : arrangements) {
    freshRig();
    start();
    makeModel();
    arrange();
    settle();
    recoveries.clear();
    homes.clear();
    const Duration begin = scheduler.elapsed();
    model->initiateCaptureProcess();
    EXPECT_EQ(model->currentStep(), Step::error);
    EXPECT_EQ(model->errorMessage(), cameraLost);
    EXPECT_THAT(recoveries, ElementsAre(begin));
    runFor(5s - 10ms);
    EXPECT_THAT(homes, IsEmpty());
    runFor(10ms);
    EXPECT_THAT(homes, ElementsAre(begin + 5s));
    EXPECT_TRUE(webcamRecorder.starts.isEmpty() && canonRecorder.starts.isEmpty());
  }
}

TEST_F(BoomerangViewModelTest, RecorderFailuresEndInTheRecordingError) {
  struct Case {
    ScriptedRecorder::Outcome outcome;
    QString message;
  };
  for (const Case& c :
       {Case{ScriptedRecorder::Outcome::error, QStringLiteral("Erreur d'enregistrement : disque plein")},
        Case{ScriptedRecorder::Outcome::nothing, QStringLiteral("Erreur d'enregistrement : aucune vidéo reçue.")}}) {
    configure([](EventConfig& config) {
      config.canonEvfEnabled = true;
      config.firstPhotoCountdown = 0;
    });
    makeModel();
    homes.clear();
    canonRecorder.outcome_ = c.outcome;
    model->initiateCaptureProcess();
    runFor(3200ms + 1s + 100ms);
    EXPECT_EQ(canonRecorder.starts.size(), 1) << "the Canon live-view recorder when the event asks for it";
    EXPECT_EQ(model->currentStep(), Step::error);
    EXPECT_EQ(model->errorMessage(), c.message);
    runFor(10s);
    EXPECT_THAT(homes, IsEmpty()) << "no automatic return";
    canonRecorder.starts.clear();
  }
}

TEST_F(BoomerangViewModelTest, CancelsDropTheirSequenceAndAQuickRestartRunsWhole) {
  // In the lead-in: no countdown afterwards.
  model->initiateCaptureProcess();
  runFor(1s);
  model->cancelSequence();
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  webcamRecorder.stops.clear();
  runFor(10s);
  EXPECT_TRUE(webcamRecorder.starts.isEmpty());
  EXPECT_THAT(countdowns, IsEmpty());

  // While recording: the recorder stops, the late clip joins nothing.
  model->initiateCaptureProcess();
  runFor(7200ms + 500ms);
  ASSERT_EQ(webcamRecorder.starts.size(), 1);
  const Duration cancelled = scheduler.elapsed();
  model->cancelSequence();
  EXPECT_THAT(webcamRecorder.stops, ElementsAre(cancelled));
  // Restarted at once: the first clip's timed stop must not cut the second clip.
  model->initiateCaptureProcess();
  const Duration restart = scheduler.elapsed();
  runFor(7200ms + 1s + 200ms);
  ASSERT_EQ(webcamRecorder.starts.size(), 2);
  EXPECT_THAT(webcamRecorder.stops, ElementsAre(cancelled, restart + 7200ms + 1s));
  EXPECT_NE(QFileInfo(webcamRecorder.starts[0].file).absolutePath(),
            QFileInfo(webcamRecorder.starts[1].file).absolutePath());
  ASSERT_TRUE(waitForStep(Step::result));
  EXPECT_EQ(model->capturedShotCount(), 1);
}

TEST_F(BoomerangViewModelTest, LeavingMidClipStopsTheRecorder) {
  model->initiateCaptureProcess();
  runFor(7200ms + 300ms);
  ASSERT_EQ(webcamRecorder.starts.size(), 1);
  model->viewDisappeared();
  EXPECT_EQ(webcamRecorder.stops.size(), 1);
  runFor(2s);
  EXPECT_EQ(webcamRecorder.stops.size(), 1);
  EXPECT_EQ(model->capturedShotCount(), 0);
}

TEST_F(BoomerangViewModelTest, NoTemporaryFolderEndsInTheRecordingError) {
  clipRoot = clips.filePath(QStringLiteral("gone/deeper"));
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  runFor(3200ms);
  EXPECT_EQ(model->currentStep(), Step::error);
  EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("Erreur d'enregistrement : ")));
  EXPECT_TRUE(webcamRecorder.starts.isEmpty());
}

TEST_F(BoomerangViewModelTest, AssemblyFailuresQueueAndReportNothing) {
  GalleryManager unwritable{QString(), defaults, clock};
  // Each arrangement is made while the clip is being recorded.
  for (int which = 0; which < 2; ++which) {
    configure([](EventConfig& config) {
      config.designs = {sideBySide(1)};
      config.firstPhotoCountdown = 0;
    });
    galleryInUse = which == 0 ? &unwritable : &gallery;
    makeModel();
    reports.clear();
    model->initiateCaptureProcess();
    runFor(3200ms + 500ms);
    if (which == 1) configure([](EventConfig& config) { config.designs = {}; });
    ASSERT_TRUE(waitForStep(Step::error));
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Erreur lors de l'assemblage final."));
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(cloud.pendingUploads(), IsEmpty());
  }
}

TEST_F(BoomerangViewModelTest, TheResultWarnsAtFifteenSecondsAndGoesHomeAtTwenty) {
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  const Duration shown = scheduler.elapsed();
  // waitForStep moves in 100 ms steps: count from the restart made here.
  model->resetIdleTimer();
  runFor(15s - 10ms);
  EXPECT_FALSE(model->showTimeoutWarning());
  runFor(10ms);
  EXPECT_TRUE(model->showTimeoutWarning());
  runFor(5s);
  EXPECT_THAT(homes, ElementsAre(shown + 20s));
  EXPECT_EQ(settings.livePreviewFilter(), PhotoFilterType::normal);
}

TEST_F(BoomerangViewModelTest, LeadCaptureAsksAndAnotherAnimationStartsOver) {
  configure([](EventConfig& config) {
    config.firstPhotoCountdown = 0;
    config.leadCapture.isEnabled = true;
  });
  makeModel();
  model->chooseFilter(PhotoFilterType::sepia);
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->finish();
  EXPECT_TRUE(model->showB2BSessionPopup());
  EXPECT_THAT(homes, IsEmpty());
  model->anotherAnimation();
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  EXPECT_EQ(model->selectedFilter(), PhotoFilterType::normal);
  EXPECT_EQ(model->selectedDesignID(), QStringLiteral("B1"));
  EXPECT_FALSE(model->finalGifURL().isEmpty()) << "kept, as the next capture replaces it";
  runFor(25s);
  EXPECT_THAT(homes, IsEmpty()) << "no idle countdown on the template step";

  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->finish();
  const Duration asked = scheduler.elapsed();
  runFor(20s);
  EXPECT_THAT(homes, ElementsAre(asked + 20s)) << "an unanswered question ends as \"J'ai fini\"";
}

TEST_F(BoomerangViewModelTest, QrPanelFollowsTheUploadQueue) {
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->openQRCode();
  EXPECT_TRUE(model->showQRCode());
  EXPECT_EQ(model->qrPanel(), BoomerangViewModel::QrPanel::uploading);
  EXPECT_FALSE(model->showAirDropAction()) << "no AirDrop service here";

  model->deleteCurrentMedia();
  EXPECT_FALSE(model->showQRCode());
  EXPECT_TRUE(model->savedLocalURL().isEmpty());
  EXPECT_EQ(homes.size(), 1);
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

TEST_F(BoomerangViewModelTest, InstagramNeedsItsAccountAndAnotherAnimationLeavesAPublicationBehind) {
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->instagramAction();
  EXPECT_TRUE(model->showIGConfirmation());
  model->shareToInstagram();
  EXPECT_EQ(model->currentStep(), Step::error);
  EXPECT_EQ(model->errorMessage(), QStringLiteral("Identifiants Instagram manquants."));

  configure([](EventConfig& config) {
    config.instagramAccountID = QStringLiteral("17841400000000000");
    config.instagramAccessToken = QStringLiteral("token");
  });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->instagramAction();
  model->shareToInstagram();
  EXPECT_TRUE(model->isSharingToIG());
  model->resetIdleTimer();
  EXPECT_EQ(model->timeoutProgress(), 1.0) << "the bar stays full while publishing";
  model->anotherAnimation();
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  EXPECT_FALSE(model->isSharingToIG());
  runFor(70s);
  EXPECT_EQ(model->currentStep(), Step::templateSelection) << "the publication left behind reports nothing";
  EXPECT_FALSE(model->showIGSuccessPopup());
  EXPECT_THAT(homes, IsEmpty());
}

}  // namespace
}  // namespace lumora::test
