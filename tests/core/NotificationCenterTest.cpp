/*
 * Checks how posts reach observers: a post from the main thread has run its handlers by the time
 * it returns, while one made on a SerialQueue worker has to wait for the main thread's event loop.
 * Further cases end an observer by destroying its context object or by its id, and change the list
 * of observers from inside a handler. Each test builds its own center, so nothing registered in
 * one is seen by the next.
 */
#include "core/NotificationCenter.h"
#include "core/SerialQueue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace lumora {
namespace {

using namespace std::chrono_literals;

const QString printed = QStringLiteral("PrintCompleted");

TEST(NotificationCenterTest, MainThreadPostIsDeliveredBeforePostReturns) {
  NotificationCenter center;
  QObject owner;
  QVariantMap received;
  int otherNameCalls = 0;
  center.addObserver(printed, &owner, [&](const QVariantMap& payload) { received = payload; });
  center.addObserver(QStringLiteral("SessionEnded"), &owner, [&](const QVariantMap&) { ++otherNameCalls; });

  center.post(printed, {{QStringLiteral("copies"), 2}, {QStringLiteral("printer"), QStringLiteral("DNP")}});

  EXPECT_EQ(received.value(QStringLiteral("copies")).toInt(), 2);
  EXPECT_EQ(received.value(QStringLiteral("printer")).toString(), QStringLiteral("DNP"));
  EXPECT_EQ(otherNameCalls, 0);
}

TEST(NotificationCenterTest, PostFromAQueueIsDeliveredOnTheMainThread) {
  NotificationCenter center;
  QObject owner;
  QEventLoop loop;
  // Exit code 1 turns a lost notification into a failed assertion on exec() instead of a hang;
  // quit() in the handler gives 0.
  QTimer::singleShot(5s, &loop, [&] { loop.exit(1); });
  QThread* deliveredOn = nullptr;
  QVariantMap received;
  center.addObserver(printed, &owner, [&](const QVariantMap& payload) {
    deliveredOn = QThread::currentThread();
    received = payload;
    loop.quit();
  });

  // Declared after everything its task captures, so the queue is destroyed first, while the center
  // still exists.
  SerialQueue queue(QStringLiteral("com.lumora.tests.notify"));
  queue.async([&] { center.post(printed, {{QStringLiteral("jobId"), 7}}); });

  ASSERT_EQ(loop.exec(), 0) << "the notification never reached the main thread";
  EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
  EXPECT_EQ(received.value(QStringLiteral("jobId")).toInt(), 7);
}

TEST(NotificationCenterTest, ObserverEndsWithItsContextOrOnRemoval) {
  NotificationCenter center;
  QObject keeper;
  auto screen = std::make_unique<QObject>();
  int screenCalls = 0;
  int removedCalls = 0;
  int keeperCalls = 0;
  center.addObserver(printed, screen.get(), [&](const QVariantMap&) { ++screenCalls; });
  const auto removed = center.addObserver(printed, &keeper, [&](const QVariantMap&) { ++removedCalls; });
  center.addObserver(printed, &keeper, [&](const QVariantMap&) { ++keeperCalls; });

  // This post reaches all three observers; the next finds one context destroyed and one id
  // removed, hence the counts 1, 1 and 2.
  center.post(printed);
  screen.reset();
  center.removeObserver(removed);
  center.post(printed);

  EXPECT_EQ(screenCalls, 1);
  EXPECT_EQ(removedCalls, 1);
  EXPECT_EQ(keeperCalls, 2);
}

TEST(NotificationCenterTest, HandlerMayRemoveAnotherObserverDuringDelivery) {
  NotificationCenter center;
  QObject owner;
  QStringList calls;
  // Declared ahead because the first handler captures it by reference; the real id is filled in
  // below, before the post that runs the handler.
  NotificationCenter::ObserverId second = 0;
  center.addObserver(printed, &owner, [&](const QVariantMap&) {
    calls << QStringLiteral("first");
    center.removeObserver(second);
    center.addObserver(printed, &owner, [&](const QVariantMap&) { calls << QStringLiteral("added"); });
  });
  second = center.addObserver(printed, &owner, [&](const QVariantMap&) { calls << QStringLiteral("second"); });
  center.addObserver(printed, &owner, [&](const QVariantMap&) { calls << QStringLiteral("third"); });

  center.post(printed);
  EXPECT_EQ(calls, (QStringList{QStringLiteral("first"), QStringLiteral("third")}))
      << "a removed observer is skipped and one added during delivery waits for the next post";
}

}  // namespace
}  // namespace lumora
