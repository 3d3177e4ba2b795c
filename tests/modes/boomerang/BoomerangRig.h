#pragma once

#include "BoomerangClips.h"
#include "devices/canon/CanonTestRig.h"
#include "modes/boomerang/BoomerangViewModel.h"
#include "support/DesignElements.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingStorage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

namespace lumora::test {

using namespace std::chrono_literals;

// A small landscape page (1800 × 1200 canvas pixels) with `slotCount` slots side by side.
inline PrintDesign sideBySide(int slotCount) {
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
  using Duration = std::chrono::milliseconds;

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

// A boomerang visit's services: the simulated Canon body in virtual time, two
// scripted recorders, the gallery and the upload queue in temporary folders,
// and Instagram against a loopback server.
class BoomerangRig : public CanonTestRig {
 protected:
  using Step = BoomerangViewModel::BoomerangStep;

  // The model whose work the rig lets run: by default the one it made last.
  virtual BoomerangViewModel* modelUnderTest() { return model.get(); }

  // Starts the camera and sets a one-slot event on the webcam with a 5 s countdown and 1 s clips.
  void prepare() {
    start();
    configure([](EventConfig& config) {
      config.designs = {sideBySide(1)};
      config.photoSource = QStringLiteral("webcam-1");
      config.firstPhotoCountdown = 5;
      config.nextPhotoCountdown = 3;
      config.boomerangDuration = 1;
    });
    gallery.setActiveEventFolderName(settings.activeEvent().safeFolderName());
  }
  void TearDown() override {
    model.reset();
    CanonTestRig::TearDown();
  }

  void makeModel() {
    model.reset();
    model = newModel();
  }
  // A visit on the rig's services, the "B1" template selected; its countdown values are recorded.
  std::unique_ptr<BoomerangViewModel> newModel() {
    auto made = std::make_unique<BoomerangViewModel>(BoomerangViewModel::Collaborators{
        scheduler, settings, notifications, *manager, canonRecorder, webcamRecorder,
        [this] { recoveries << scheduler.elapsed(); }, *galleryInUse, cloud,
        [this](const QString& name) {
          reports << name;
          queuedBeforeReport = cloud.pendingUploads().contains(modelUnderTest()->savedLocalURL());
        },
        [this] { homes << scheduler.elapsed(); }, nullptr, instagram, clipRoot, [this] { return !guest; }});
    made->setSelectedDesignID(QStringLiteral("B1"));
    QObject::connect(made.get(), &BoomerangViewModel::stateChanged, &observer, [this, m = made.get()] {
      if (m->countdownValue() != lastCountdown) countdowns << m->countdownValue();
      lastCountdown = m->countdownValue();
    });
    return made;
  }
  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& e) { change(e.config); });
  }
  // The worker's hand-backs and the recorder's completions arrive as queued calls.
  void settleAll() {
    if (BoomerangViewModel* m = modelUnderTest()) m->mediaQueue().sync([] {});
    deliverQueuedCalls();
  }
  // Runs what waits on the main thread; a screen test narrows this to the
  // queued calls so its window does not draw at every virtual step.
  virtual void deliverQueuedCalls() { QCoreApplication::processEvents(); }
  void runFor(Duration span) {
    for (Duration done{0}; done < span; done += 10ms) {
      scheduler.advance(std::min<Duration>(10ms, span - done));
      settleAll();
    }
  }
  bool waitForStep(Step step) {
    const QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
      if (modelUnderTest()->currentStep() == step) return true;
      runFor(100ms);
    }
    return false;
  }
  // The sequences' clip folders still in the temporary folder.
  QStringList clipFoldersLeft() const {
    return QDir(clipRoot).entryList({QStringLiteral("boomerang-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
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
  bool guest = false;  // the session of the guest entry, with no account
  QList<int> countdowns;
  int lastCountdown = 0;
};

}  // namespace lumora::test
