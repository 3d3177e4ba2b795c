#include "support/HeldFrames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <utility>

namespace lumora::test {

namespace {

// Swallows the windows' frame requests and remembers who asked.
class FrameRequestFilter final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest) return false;
    if (!watched->isWindowType()) return false;
    if (!asked.contains(watched)) asked.append(watched);
    return true;
  }
  QList<QPointer<QObject>> asked;
};

int depth = 0;
FrameRequestFilter* filter = nullptr;

}  // namespace

HeldFrames::HeldFrames() {
  if (depth++ > 0 || !QCoreApplication::instance()) return;
  filter = new FrameRequestFilter;
  QCoreApplication::instance()->installEventFilter(filter);
}

HeldFrames::~HeldFrames() {
  if (--depth > 0 || !filter) return;
  QCoreApplication::instance()->removeEventFilter(filter);
  const QList<QPointer<QObject>> asked = std::exchange(filter->asked, {});
  delete std::exchange(filter, nullptr);
  // One frame each, drawn now (a hidden window ignores it): polishing lays
  // the items out where the screen shows them.
  for (const QPointer<QObject>& window : asked) {
    if (!window) continue;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
  }
}

}  // namespace lumora::test
