#include "LiveViewRig.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <atomic>

namespace lumora::test {

LiveViewRig::LiveViewRig(QList<video::VideoDevice> devices) : backend(scheduler, std::move(devices)) {
  manager =
      std::make_unique<LiveViewManager>(LiveViewManager::Collaborators{backend, scheduler, notifications, inhibitor});
  QObject::connect(manager.get(), &LiveViewManager::frameReady, &observer_, [this](const QImage& frame) {
    if (++frameCount == 1) firstFrame = frame;
    lastFrame = frame;
  });
  notifications.addObserver(LiveViewManager::captureSessionDidStartRunning, &observer_,
                            [this](const QVariantMap&) { ++sessionStarts_; });
}

bool LiveViewRig::settle(Duration patience) {
  // The main thread sleeps in its event loop while the queue works, rather
  // than spinning: the queue may hand work to the main thread, which posts an
  // event, and it wakes the loop when it is done. Settled thousands of times
  // a test, a spinning wait cost more than the work itself on a busy machine.
  QAbstractEventDispatcher* const mainLoop = QAbstractEventDispatcher::instance();
  for (int round = 0; round < 4; ++round) {
    auto idle = std::make_shared<std::atomic<bool>>(false);
    manager->sessionQueue().async([idle, mainLoop] {
      *idle = true;
      mainLoop->wakeUp();
    });
    const QDeadlineTimer deadline(patience);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(patience);
    while (!*idle && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!*idle) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

bool LiveViewRig::advance(Duration span, Duration patience) {
  scheduler.advance(span);
  return settle(patience);
}

void LiveViewRig::run(Duration span) {
  const Duration step = video::SyntheticVideoBackend::frameInterval;
  for (Duration done{0}; done < span; done += step) advance(std::min(step, span - done));
}

void LiveViewRig::startPreview() {
  manager->startPreview(QString(), false);
  settle();
}

}  // namespace lumora::test
