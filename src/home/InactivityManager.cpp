/*
 * Measures the time since the last input with an event filter on the whole application and a
 * one-shot delay that each activity cancels and starts again. When the delay runs out and nothing
 * is being captured, the booth turns idle until the next activity. Both changes emit
 * isInactiveChanged and, if the event asks for it, post the notification that moves the Canon's
 * mirror. Input is watched from startMonitoring on.
 */
#include "home/InactivityManager.h"

#include "core/BoothBusy.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/sony/SonyCameraManager.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {
bool isActivity(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
      return true;
    default:
      return false;
  }
}
}  // namespace

InactivityManager& InactivityManager::shared() {
  static InactivityManager& manager = SharedInstances::keep(std::unique_ptr<InactivityManager>(new InactivityManager(
      {Scheduler::shared(), NotificationCenter::shared(), [] { return AppSettings::shared().activeEvent().config; },
       [] { return CanonCameraManager::shared().isTakingPhoto() || SonyCameraManager::shared().isTakingPhoto(); }})));
  return manager;
}

InactivityManager::InactivityManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {
  // The end of a countdown or a recording is where the guest's wait ends: the
  // full delay runs from there.
  QObject::connect(&BoothBusy::instance(), &BoothBusy::freed, this, [this] {
    // Before monitoring starts, the end of a recording must not set an idle delay going.
    if (isMonitoring_) resetTimer();
  });
}

InactivityManager::~InactivityManager() {
  // The application object may already be gone when this is destroyed. The delay is cancelled
  // because its task uses this object.
  if (isMonitoring_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  c_.scheduler.cancel(idleDelay_);
}

void InactivityManager::startMonitoring(int requestedSeconds) {
  // Below this a guest could not finish a tap before the screensaver, and the
  // Canon mirror would close and open again at every touch.
  const int timeoutSeconds = std::max(requestedSeconds, minimumTimeoutSeconds);
  if (timeoutSeconds != requestedSeconds)
    logLine(QStringLiteral("⚠️ Délai d'inactivité de %1 s relevé à %2 s")
                .arg(requestedSeconds)
                .arg(timeoutSeconds));
  if (timeout_ != timeoutSeconds) {
    timeout_ = timeoutSeconds;
    emit timeoutChanged();
  }
  // Without an application object the flag stays false, so a later call tries again to install the
  // filter.
  if (!isMonitoring_ && QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    isMonitoring_ = true;
  }
  resetTimer();
}

void InactivityManager::resetTimer() {
  if (isInactive_) {
    isInactive_ = false;
    emit isInactiveChanged();
    if (mirrorFollowsIdleness()) {
      logLine(QStringLiteral("👁️ Screensaver interrompu : Ouverture du miroir Canon"));
      c_.notifications.post(QStringLiteral("cameraShouldWake"));
    }
  }
  c_.scheduler.cancel(idleDelay_);
  const auto delay = Scheduler::Duration(std::max<qint64>(std::llround(timeout_ * 1000), 0));
  idleDelay_ = c_.scheduler.after(delay, [this] {
    // This task has fired, so its id is cleared before resetTimer could cancel it.
    idleDelay_ = 0;
    // Being busy starts a whole new delay: at 60 s the next check comes 60 s later, unless input
    // or the freed signal restarts it sooner.
    if (BoothBusy::instance().isBusy() || (c_.captureUnderWay && c_.captureUnderWay())) {
      resetTimer();
      return;
    }
    becomeIdle();
  });
}

// No delay runs from here on; resetTimer starts the next one when it ends the idle state.
void InactivityManager::becomeIdle() {
  isInactive_ = true;
  emit isInactiveChanged();
  if (mirrorFollowsIdleness()) {
    logLine(QStringLiteral("💤 Screensaver activé : Fermeture du miroir Canon"));
    c_.notifications.post(QStringLiteral("cameraShouldSleep"));
  }
}

bool InactivityManager::mirrorFollowsIdleness() const {
  const EventConfig config = c_.activeConfig();
  return config.screensaverEnabled && config.screensaverCanonMirrorDown;
}

bool InactivityManager::eventFilter(QObject* watched, QEvent* event) {
  const bool activity = isActivity(event);
  // Asked before the idle state ends, which takes the screensaver away.
  const bool wakes = activity && isInactive_ && screensaverShown_ && screensaverShown_();
  if (activity) resetTimer();
  // The gesture is shown every event, not just the waking one. A swallowed touch has still counted
  // as activity, since the delay was restarted just above.
  return wakingGesture_.swallows(event, wakes) || QObject::eventFilter(watched, event);
}

}  // namespace lumora

#include "moc_InactivityManager.cpp"
