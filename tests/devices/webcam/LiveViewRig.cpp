/*
 * Ties the controller's session queue, the main thread and the virtual clock together for the
 * webcam tests. The clock releases work, settle() passes it between the queue and the event loop,
 * and the observer counts the frames and session starts that come out.
 */
#include "LiveViewRig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <atomic>

namespace lumora::test {

LiveViewRig::LiveViewRig(QList<video::VideoDevice> devices) : backend(scheduler, std::move(devices)) {
  manager =
      std::make_unique<LiveViewManager>(LiveViewManager::Collaborators{backend, scheduler, notifications, inhibitor});
  // The observer is declared after the manager and so destroyed before it, which ends this
  // connection first.
  QObject::connect(manager.get(), &LiveViewManager::frameReady, &observer_, [this](const QImage& frame) {
    if (++frameCount == 1) firstFrame = frame;
    lastFrame = frame;
  });
  notifications.addObserver(LiveViewManager::captureSessionDidStartRunning, &observer_,
                            [this](const QVariantMap&) { ++sessionStarts_; });
}

bool LiveViewRig::settle(Duration patience, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    // Shared with the queued job, which may still run after a settle that gave up has returned.
    auto idle = std::make_shared<std::atomic<bool>>(false);
    manager->sessionQueue().async([idle] { *idle = true; });
    const QDeadlineTimer deadline(patience);
    while (!*idle && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
  // The last step is shortened so that the clock stops exactly at the span.
  for (Duration done{0}; done < span; done += step) advance(std::min(step, span - done));
}

void LiveViewRig::startPreview() {
  manager->startPreview(QString(), false);
  settle();
}

}  // namespace lumora::test
