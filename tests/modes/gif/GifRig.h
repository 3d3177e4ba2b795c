#pragma once

#include "devices/canon/CanonTestRig.h"
#include "devices/webcam/LiveViewRig.h"
#include "modes/gif/GifViewModel.h"
#include "support/DesignElements.h"
#include "support/FixedClock.h"
#include "support/HeldFrames.h"
#include "support/InMemorySecureStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingStorage.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

namespace lumora::test {

using Step = GifViewModel::GifStep;

// A portrait 10x15 page with `slotCount` photo slots stacked from the top, as
// a printer takes it.
inline PrintDesign stackedPrintPage(int slotCount) {
  PrintDesign d;
  d.id = QStringLiteral("G1");
  d.name = QStringLiteral("Pile");
  d.format = PrintFormat::portrait10x15;
  for (int i = 0; i < slotCount; ++i)
    d.elements << element(ElementType::photo(i + 1), QRectF(100, 100 + i * 580, 1040, 560), i);
  return d;
}

// The same page shape at 300 × 450 canvas pixels: every frame, the GIF and the
// Instagram video show the shots' order as a full page does, for a fraction of
// the encoding.
inline PrintDesign stackedDesign(int slotCount) {
  PrintDesign d = stackedPrintPage(0);
  d.format = PrintFormat::custom;
  d.customWidthMM = 25.4;
  d.customHeightMM = 38.1;
  for (int i = 0; i < slotCount; ++i)
    d.elements << element(ElementType::photo(i + 1), QRectF(25, 25 + i * 140, 250, 135), i);
  return d;
}

inline QImage solid(Qt::GlobalColor colour) {
  QImage image(640, 480, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The GIF mode on the simulated Canon body and the synthetic webcam, in the
// Canon rig's virtual time, with the real print pipeline and gallery.
class GifRig : public CanonTestRig {
 protected:
  using Duration = std::chrono::milliseconds;

  void SetUp() override {
    start();
    configure([](EventConfig& config) {
      config.designs = {stackedDesign(3)};
      config.firstPhotoCountdown = 5;
      config.nextPhotoCountdown = 3;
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
    model = std::make_unique<GifViewModel>(GifViewModel::Collaborators{
        scheduler, settings, defaults, notifications, *manager,
        [this](std::function<void(const QImage&)> done) {
          stills << scheduler.elapsed();
          if (!stillColours.isEmpty())
            done(solid(stillColours.takeFirst()));
          else
            webcam.manager->captureSinglePhoto(std::move(done));
        },
        printManager, *galleryInUse, cloud,
        [this](const QString& name) {
          reports << name;
          queuedBeforeReport = cloud.pendingUploads().contains(model->savedLocalURL());
          stepAtReport = model->currentStep();
        },
        [this] { powerCycles << scheduler.elapsed(); }, [this] { homes << scheduler.elapsed(); },
        sharing::SharingService::named(sharing::sendViaAirDrop), instagram, [this] { return !guest; }});
    model->setSelectedDesignID(QStringLiteral("G1"));
    QObject::connect(model.get(), &GifViewModel::stateChanged, &observer, [this] {
      if (model->countdownValue() != lastCountdown) countdowns << model->countdownValue();
      lastCountdown = model->countdownValue();
      if (model->recoveryMessage() != messages.value(messages.size() - 1)) messages << model->recoveryMessage();
      if (model->timeoutProgress() == 0.0 && barFull) barStarts << scheduler.elapsed();
      barFull = model->timeoutProgress() == 1.0;
      if (model->currentStep() == Step::error && errors.value(errors.size() - 1) != scheduler.elapsed())
        errors << scheduler.elapsed();
    });
    QObject::connect(manager.get(), &CanonCameraManager::isTakingPhotoChanged, &observer, [this] {
      if (manager->isTakingPhoto()) shutters << scheduler.elapsed();
    });
  }
  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& e) { change(e.config); });
  }
  void useWebcam() {
    configure([](EventConfig& config) { config.photoSource = QStringLiteral("webcam-1"); });
    webcam.startPreview();
  }
  // Lets the camera, webcam and image queues and the main thread hand work to
  // each other until two passes in a row leave the main thread nothing to do.
  // It runs after every 10 ms of virtual time, so it stops as soon as all is
  // still rather than after a fixed number of passes.
  void settleAll() {
    constexpr int mostPasses = 18;
    for (int pass = 0, quiet = 0; pass < mostPasses && quiet < 2; ++pass) quiet = settlePass() ? 0 : quiet + 1;
  }
  // One pass; true when the main thread ran anything. A webcam queue still
  // blocked after half a second waits on its device and is left to it.
  bool settlePass() {
    QAbstractEventDispatcher* mainThread = QAbstractEventDispatcher::instance();
    bool ran = false;
    if (manager) manager->cameraQueue().sync([] {});
    ran |= mainThread->processEvents(QEventLoop::AllEvents);
    auto idle = std::make_shared<std::atomic<bool>>(false);
    webcam.manager->sessionQueue().async([idle] { *idle = true; });
    const QDeadlineTimer patience(500);
    while (!*idle && !patience.hasExpired()) ran |= mainThread->processEvents(QEventLoop::AllEvents);
    model->imageQueue().sync([] {});
    ran |= mainThread->processEvents(QEventLoop::AllEvents);
    return ran;
  }
  // An open screen draws once at the end, not at every step.
  void runFor(Duration span) {
    const HeldFrames held;
    for (Duration done{0}; done < span; done += Duration(10)) {
      scheduler.advance(std::min<Duration>(Duration(10), span - done));
      settleAll();
    }
  }
  // Virtual time moves on in 10 ms steps until the model reaches `step`.
  // Stills come through the queues each step drains; only the frames and the
  // GIF, made on other threads while processing, are awaited in real time.
  bool waitForStep(Step step) {
    const HeldFrames held;
    const QDeadlineTimer deadline(180000);
    const auto reached = [&] { return model->currentStep() == step; };
    while (!deadline.hasExpired()) {
      if (reached()) return true;
      if (model->currentStep() == Step::processing && QTest::qWaitFor(reached, 5)) return true;
      runFor(Duration(10));
    }
    return false;
  }
  // Virtual time runs on in settled 10 ms steps until `done` holds after one;
  // false once `limit` has passed. For waits on the queues the settling
  // drains, which need no real time.
  bool stepUntil(const std::function<bool()>& done, Duration limit) {
    const HeldFrames held;
    for (Duration ran{0}; ran < limit; ran += Duration(10)) {
      runFor(Duration(10));
      if (done()) return true;
    }
    return false;
  }
  QStringList filesIn(const QString& folder) {
    return QDir(pictures.filePath(EventFolders::eventsRoot + settings.activeEvent().safeFolderName() +
                                  QLatin1Char('/') + folder))
        .entryList(QDir::Files);
  }
  // A webcam session on `design` with no countdown, started.
  void startWebcamSession(const PrintDesign& design) {
    useWebcam();
    configure([&](EventConfig& config) {
      config.designs = {design};
      config.firstPhotoCountdown = 0;
      config.nextPhotoCountdown = 0;
    });
    makeModel();
    model->startCaptureSequence();
  }
  // A Canon session of a two-slot template, up to its first still (the check
  // between the shots comes 0.8 s later).
  void reachFirstOfTwoCanonShots() {
    configure([](EventConfig& config) { config.designs = {stackedDesign(2)}; });
    makeModel();
    model->startCaptureSequence();
    runFor(Duration(7350));
    ASSERT_TRUE(stepUntil([&] { return model->capturedPhotoCount() == 1; }, Duration(30000)));
  }
  void startWebcamSession(int slotTotal) { startWebcamSession(stackedDesign(slotTotal)); }
  // A webcam session, up to its result screen's first frame.
  void reachResult(const PrintDesign& design) {
    startWebcamSession(design);
    ASSERT_TRUE(waitForStep(Step::result));
    model->resultScreenDrawn();
  }
  void reachResult(int slotTotal = 1) { reachResult(stackedDesign(slotTotal)); }

  QTemporaryDir dir;
  QTemporaryDir pictures;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  RecordingStorage backend;
  PrintManager printManager{
      settings, defaults, [this]() -> BackendClient& { return backend; }, pictures.path(),
      QUrl(QStringLiteral("https://site.test"))};
  FixedClock clock;
  GalleryManager gallery{pictures.path(), defaults, clock};
  GalleryManager* galleryInUse = &gallery;
  CloudSyncManager cloud{nullptr};
  LoopbackHttpServer graphServer;
  QNetworkAccessManager network;
  InstagramPublisher graph{{scheduler, network, backend, QUrl(graphServer.baseUrl()), dir.path()}};
  QTemporaryDir videoFolder;
  InstagramVideoPublisher instagram{{scheduler, backend, graph, videoFolder.path()}};
  LiveViewRig webcam;
  std::unique_ptr<GifViewModel> model;
  QList<Qt::GlobalColor> stillColours;
  QStringList reports;
  bool queuedBeforeReport = false;
  Step stepAtReport = Step::templateSelection;
  QList<Duration> homes, shutters, stills, errors, powerCycles, barStarts;
  bool guest = false;  // the session of the guest entry, with no account
  QList<int> countdowns;
  int lastCountdown = 0;
  QStringList messages;
  bool barFull = true;
};

}  // namespace lumora::test
