/*
 * Exercises SerialQueue from the main thread: tasks run one at a time and in order on a single
 * worker, sync() blocks until its own task is done, and toMain() hands a callback back to the main
 * thread's event loop. The destructor finishes whatever is queued, and the first test relies on
 * that as its way to wait for the worker.
 */
#include "core/SerialQueue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;

TEST(SerialQueueTest, RunsTasksInOrderOnOneWorkerThread) {
  constexpr int count = 1000;
  std::vector<int> order;
  std::set<QThread*> threads;
  {
    // Leaving this block destroys the queue, which waits for all 1000 tasks; only then may order
    // and threads be read without a lock.
    SerialQueue queue(QStringLiteral("com.lumora.tests.order"));
    for (int i = 0; i < count; ++i)
      queue.async([&, i] {
        // No lock: the queue itself must keep these tasks from overlapping.
        order.push_back(i);
        threads.insert(QThread::currentThread());
      });
  }
  ASSERT_EQ(order.size(), std::size_t{count});
  for (int i = 0; i < count; ++i) ASSERT_EQ(order[i], i);
  // Has to be an ASSERT: the next line dereferences begin(), which an empty set does not allow.
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_NE(*threads.begin(), QCoreApplication::instance()->thread());
}

TEST(SerialQueueTest, KnowsWhichQueueIsRunning) {
  SerialQueue canon(QStringLiteral("com.lumora.canonQueue"));
  SerialQueue other(QStringLiteral("com.lumora.otherQueue"));

  EXPECT_FALSE(canon.isCurrent());
  EXPECT_TRUE(SerialQueue::currentLabel().isEmpty());

  // Both flags start opposite to what is expected, so a task that never ran would fail the checks.
  bool canonCurrent = false;
  bool otherCurrent = true;
  QString label;
  canon.sync([&] {
    canonCurrent = canon.isCurrent();
    otherCurrent = other.isCurrent();
    label = SerialQueue::currentLabel();
  });
  EXPECT_TRUE(canonCurrent);
  EXPECT_FALSE(otherCurrent);
  EXPECT_EQ(label, QStringLiteral("com.lumora.canonQueue"));
}

TEST(SerialQueueTest, SyncWaitsForEarlierTasksAndItsOwn) {
  SerialQueue queue(QStringLiteral("com.lumora.tests.sync"));
  std::atomic<int> done = 0;
  queue.async([&] {
    std::this_thread::sleep_for(20ms);  // still busy when sync() queues its task
    ++done;
  });
  int seen = -1;
  // Were this task to overtake the sleeping one, seen would be 0; were sync() to return before
  // running it, seen would still be -1.
  queue.sync([&] { seen = done.load(); });
  EXPECT_EQ(seen, 1);
}

TEST(SerialQueueTest, ToMainDeliversOnTheMainThread) {
  SerialQueue queue(QStringLiteral("com.lumora.tests.toMain"));
  QEventLoop loop;
  QTimer::singleShot(5s, &loop, [&] { loop.exit(1); });

  QThread* workerThread = nullptr;
  QThread* deliveredOn = nullptr;
  // Starts non-empty, so the final check passes only if the callback really read an empty label on
  // the main thread.
  QString labelOnMain = QStringLiteral("unset");
  queue.async([&] {
    workerThread = QThread::currentThread();
    // The callback refers to locals of the test, which stay alive because exec() below holds the
    // function until quit() or the time-out.
    SerialQueue::toMain([&] {
      deliveredOn = QThread::currentThread();
      labelOnMain = SerialQueue::currentLabel();
      loop.quit();
    });
  });

  ASSERT_EQ(loop.exec(), 0) << "nothing came back to the main thread";
  EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
  EXPECT_NE(deliveredOn, workerThread);
  EXPECT_TRUE(labelOnMain.isEmpty());
}

TEST(SerialQueueTest, DestructorRunsWhatIsAlreadyQueued) {
  std::atomic<int> ran = 0;
  {
    SerialQueue queue(QStringLiteral("com.lumora.tests.drain"));
    // The first task holds the worker so the others are still queued at destruction.
    queue.async([&] {
      std::this_thread::sleep_for(20ms);
      ++ran;
    });
    // With the sleeping task these ten make the 11 expected after the block.
    for (int i = 0; i < 10; ++i) queue.async([&] { ++ran; });
  }
  EXPECT_EQ(ran.load(), 11);
}

}  // namespace
}  // namespace lumora
