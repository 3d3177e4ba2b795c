#pragma once

#include <QPointF>

#include <optional>

class QEvent;
class QMouseEvent;

namespace lumora {

// The touch that wakes the booth from its screensaver: the screensaver leaves
// as the touch lands, and what lies beneath must not take it for a tap. It is
// the press that ends the idle state, with every move up to its release; or,
// from a touch screen driven as a mouse, which moves the pointer to the spot
// and presses there at once, the press that follows the waking move on that
// spot. The next press is a tap like any other.
class WakingGesture {
 public:
  // How long after the waking move, by the input's own timestamps, a press on
  // its spot still belongs to it: the jump and the press of one touch come
  // within a few milliseconds, while a guest who woke the booth with a real
  // mouse takes longer to click.
  static constexpr qint64 pressAfterMoveMs = 300;

  // `wakes`: the event ends the idle state while the screensaver shows. True
  // when the event belongs to the waking gesture and must reach nothing; a
  // waking touch is then marked accepted, so that no pointer press is made of it.
  bool swallows(QEvent* event, bool wakes);

 private:
  enum class Sequence { none, pointer, touch };

  bool swallowsPointer(const QMouseEvent& event, bool wakes);
  bool swallowsTouch(QEvent* event, bool wakes);
  bool pressesOnWakingSpot(const QMouseEvent& press) const;

  Sequence sequence_ = Sequence::none;
  // Where and when the pointer that woke the booth by moving came to rest.
  std::optional<QPointF> wakingSpot_;
  quint64 wokeAt_ = 0;
};

}  // namespace lumora
