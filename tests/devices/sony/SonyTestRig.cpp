/*
 * Keeps the adapter, the simulated body and the main thread in step: run() moves the virtual
 * clock, settle() drains the work each step releases, and TearDown() checks threads and leftovers.
 */
#include "SonyTestRig.h"

#include <QCoreApplication>
#include <QThread>

#include <gmock/gmock.h>

namespace lumora::test {

using namespace std::chrono_literals;

void RecordingSonyDelegate::sonyCameraDidConnect() {
  events << QStringLiteral("connect");
  offMainThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
}

void RecordingSonyDelegate::sonyCameraDidDisconnect() {
  events << QStringLiteral("disconnect");
  offMainThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
}

void SonyTestRig::settle() {
  for (int round = 0; round < 6; ++round) {
    // The wrapper may already be gone, and then only the body and the main thread are drained.
    if (wrapper) wrapper->sdkQueue().sync([] {});
    body->waitForEvents();
    QCoreApplication::processEvents();
  }
}

void SonyTestRig::run(Duration span) {
  for (Duration done{0}; done < span; done += 10ms) {
    // The last step is cut to what is left: 25 ms runs as 10, 10 and 5.
    scheduler.advance(std::min<Duration>(10ms, span - done));
    settle();
  }
}

void SonyTestRig::TearDown() {
  wrapper.reset();
  QCoreApplication::processEvents();
  EXPECT_FALSE(delegate.offMainThread);
  EXPECT_THAT(body->audit(), ::testing::IsEmpty());
}

}  // namespace lumora::test
