#pragma once

#include "devices/canon/CanonTestRig.h"
#include "devices/webcam/LiveViewRig.h"
#include "photo/PhotoSessionModel.h"
#include "support/HeldFrames.h"
#include "support/InMemorySecureStore.h"
#include "support/MainThreadWork.h"
#include "support/RecordingStorage.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

namespace lumora::test {

// The services of a photo session: the simulated Canon body and the synthetic
// webcam in virtual time, the real print pipeline in temporary folders, and
// the stand-in upload queue. A suite names the session it drives.
class PhotoSessionRig : public CanonTestRig {
 protected:
  using Step = PhotoSessionModel::PhotoStep;

  // The session whose work the rig lets run; none between sessions.
  virtual PhotoSessionModel* sessionUnderTest() = 0;

  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& e) { change(e.config); });
  }
  // Lets the camera, webcam and image queues and the main thread hand work to
  // each other until two passes in a row hand the main thread nothing. It
  // runs after every 10 ms of virtual time, so it stops as soon as all is
  // still; a webcam queue still blocked after half a second waits on its
  // device and is left to it.
  void settleAll() {
    constexpr int mostPasses = 18;
    for (int pass = 0, quiet = 0; pass < mostPasses && quiet < 2; ++pass) {
      const MainThreadWork work;
      if (manager) manager->cameraQueue().sync([] {});
      QCoreApplication::processEvents();
      webcam.settle(Duration(500), 1);
      if (PhotoSessionModel* session = sessionUnderTest()) session->imageQueue().sync([] {});
      QCoreApplication::processEvents();
      quiet = work.ran() ? 0 : quiet + 1;
    }
  }
  // Advances virtual time in 10 ms steps, letting every queue hand its work
  // back; an open screen draws once at the end.
  void runFor(Duration span) {
    const HeldFrames held;
    for (Duration done{0}; done < span; done += Duration(10)) {
      scheduler.advance(std::min<Duration>(Duration(10), span - done));
      settleAll();
    }
  }
  // Virtual time moves on in 10 ms steps until the session reaches `step`.
  // Stills come through the queues each step drains; only the design, made
  // on the print pipeline's own thread while the session is processing, is
  // awaited in real time.
  bool waitForStep(Step step) {
    const HeldFrames held;
    const QDeadlineTimer deadline(120000);
    const auto reached = [&] { return sessionUnderTest()->currentStep() == step; };
    while (!deadline.hasExpired()) {
      if (reached()) return true;
      if (sessionUnderTest()->isProcessingPhoto() && QTest::qWaitFor(reached, 5)) return true;
      runFor(Duration(10));
    }
    return false;
  }

  QTemporaryDir dir;
  QTemporaryDir pictures;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  RecordingStorage backend{QStringLiteral("Stockage injoignable.")};
  PrintManager printManager{
      settings, defaults, [this]() -> BackendClient& { return backend; }, pictures.path(),
      QUrl(QStringLiteral("https://site.test"))};
  PrintTracker tracker{defaults};
  QNetworkAccessManager network;
  InstagramPublisher instagram{{scheduler, network, backend, QUrl(QStringLiteral("http://127.0.0.1:9")), dir.path()}};
  CloudSyncManager cloud{nullptr};
  LiveViewRig webcam;
};

}  // namespace lumora::test
