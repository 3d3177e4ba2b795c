/*
 * Checks how a booth start behaves while another process holds the lock file: it waits, goes on
 * once the lock is free, or gives up when its wait runs out. The holder is a real process, since
 * the lock has to work between programs. Each test reads the returned status, whether the devices
 * were opened and the lines logged.
 */
#include "app/SingleInstanceLock.h"

#include "core/Log.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace lumora {
namespace {

using namespace std::chrono_literals;

const QString waitingLine = QStringLiteral("⏳ Une autre instance de Lumora est ouverte : attente de sa fermeture");
const QString givenUpLine =
    QStringLiteral("❌ Une autre instance de Lumora tient toujours la caméra : démarrage abandonné");

// Another program holding the lock, not a second booth.
struct Holder {
  explicit Holder(const QString& lockPath) {
    process.start(QStringLiteral(LUMORA_LOCK_HOLDER), {lockPath});
    // Waiting for the holder's output guarantees that the lock is taken before the test tries it;
    // otherwise the booth could win the race.
    EXPECT_TRUE(process.waitForReadyRead(10'000)) << "the holder never took the lock";
    EXPECT_EQ(process.readAllStandardOutput().trimmed(), "locked");
  }
  ~Holder() { quit(); }
  void quit() {
    // End of input lets the holder leave `main`, which releases its lock.
    process.closeWriteChannel();
    process.waitForFinished(10'000);
  }
  QProcess process;
};

struct BoothStart {
  // Stands for the booth: opening its devices is what must wait.
  int run(SingleInstanceLock& lock, std::chrono::milliseconds wait) {
    return lock.runExclusively(wait, [this] {
      devicesOpened = true;
      return 0;
    });
  }
  // Atomic because the waiting start runs on another thread while the test reads the flag.
  std::atomic<bool> devicesOpened = false;
};

class SingleInstanceLockTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("lumora.lock"));
  LogCapture log;
  BoothStart start;
};

TEST_F(SingleInstanceLockTest, AStartWaitsForTheHolderAndGoesOnOnceItQuits) {
  Holder holder(path);
  SingleInstanceLock lock(path);
  std::future<int> status = std::async(std::launch::async, [&] { return start.run(lock, 20s); });

  EXPECT_EQ(status.wait_for(300ms), std::future_status::timeout) << "the start must wait while the lock is held";
  EXPECT_FALSE(start.devicesOpened);
  holder.quit();
  EXPECT_EQ(status.get(), 0);
  EXPECT_TRUE(start.devicesOpened);
  EXPECT_EQ(log.lines(), QStringList{waitingLine});
}

TEST_F(SingleInstanceLockTest, AStartWhoseWaitEndsQuitsWithItsLineAndOpensNoDevice) {
  Holder holder(path);
  SingleInstanceLock lock(path);
  EXPECT_EQ(start.run(lock, 200ms), 1);
  EXPECT_FALSE(start.devicesOpened);
  EXPECT_EQ(log.lines(), (QStringList{waitingLine, givenUpLine}));
}

TEST_F(SingleInstanceLockTest, AFreeOrAbandonedLockStartsAtOnce) {
  {
    // A holder that was killed leaves its file behind.
    Holder holder(path);
    // A killed process runs no destructor, so its lock file stays on disk.
    holder.process.kill();
    holder.process.waitForFinished();
  }
  ASSERT_TRUE(QFile::exists(path));
  // The first run takes over the abandoned file, the second follows a booth that ended normally.
  for (int run = 0; run < 2; ++run) {
    SingleInstanceLock lock(path);
    start.devicesOpened = false;
    EXPECT_EQ(start.run(lock, 20s), 0);
    EXPECT_TRUE(start.devicesOpened);
  }
  EXPECT_TRUE(log.lines().isEmpty());
  EXPECT_FALSE(QFile::exists(path)) << "a booth that ends lets go";
}

}  // namespace
}  // namespace lumora
