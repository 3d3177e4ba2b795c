/*
 * Decides event by event whether input belongs to the gesture that ended the screensaver.
 * sequence_ remembers a swallowed touch or press until its end, so its later events are swallowed
 * even when `wakes` is false by then. A waking move opens no sequence; it only notes its place and
 * time for the press that may follow.
 */
#include "home/WakingGesture.h"

#include <QMouseEvent>

namespace lumora {

bool WakingGesture::swallows(QEvent* event, bool wakes) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      return swallowsTouch(event, wakes);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      // Pointer events made of a waking touch belong to it too.
      return sequence_ == Sequence::touch || swallowsPointer(static_cast<const QMouseEvent&>(*event), wakes);
    default:
      return false;
  }
}

bool WakingGesture::swallowsTouch(QEvent* event, bool wakes) {
  if (sequence_ == Sequence::touch) {
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) sequence_ = Sequence::none;
    return true;
  }
  if (event->type() != QEvent::TouchBegin || !wakes) return false;
  sequence_ = Sequence::touch;
  event->accept();
  return true;
}

bool WakingGesture::swallowsPointer(const QMouseEvent& event, bool wakes) {
  if (sequence_ == Sequence::pointer) {
    // With two buttons held, releasing the first keeps the gesture open until none is down.
    if (event.type() == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton) sequence_ = Sequence::none;
    return true;
  }
  switch (event.type()) {
    case QEvent::MouseMove:
      if (wakes) {
        wakingSpot_ = event.globalPosition();
        wokeAt_ = event.timestamp();
        return true;
      }
      // Once the pointer leaves the spot, a later press there is an ordinary one.
      if (wakingSpot_ && *wakingSpot_ != event.globalPosition()) wakingSpot_.reset();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // Must be worked out before the spot is cleared.
      const bool waking = wakes || pressesOnWakingSpot(event);
      wakingSpot_.reset();
      if (waking) sequence_ = Sequence::pointer;
      return waking;
    }
    default:
      return false;
  }
}

bool WakingGesture::pressesOnWakingSpot(const QMouseEvent& press) const {
  // Signed, so that a press stamped before the move gives a negative span, not a huge one. After a
  // move at 1000, presses up to 1300 count.
  const qint64 sinceMove = qint64(press.timestamp()) - qint64(wokeAt_);
  return wakingSpot_ && *wakingSpot_ == press.globalPosition() && sinceMove >= 0 && sinceMove <= pressAfterMoveMs;
}

}  // namespace lumora
