/*
 * Checks the processor and memory figures against small copies of the kernel's stat and meminfo
 * files in a temporary folder. The monitor samples once when it is created and then each time the
 * virtual scheduler passes an interval, so a test rewrites the files first and advances time
 * afterwards. Load is worked out between two consecutive samples, which makes the order of the
 * rewrites part of each expected value.
 */
#include "supervision/SystemMonitor.h"

#include "support/VirtualScheduler.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// 300,000 pages of 16 KiB in use: MemTotal − MemAvailable = 4,800,000 kB.
const QByteArray meminfo4578 =
    "MemTotal:        8000000 kB\nMemFree:          250000 kB\nMemAvailable:    3200000 kB\nBuffers:  12 kB\n";

// The kernel's files as fixtures the test rewrites between samples.
struct Host {
  explicit Host(const QByteArray& stat, const QByteArray& meminfo = meminfo4578) {
    write(statPath(), stat);
    // A null array means no meminfo file at all, which is how a test gets memory that cannot be
    // read.
    if (!meminfo.isNull()) write(meminfoPath(), meminfo);
  }
  QString statPath() const { return folder.filePath(QStringLiteral("stat")); }
  QString meminfoPath() const { return folder.filePath(QStringLiteral("meminfo")); }
  static void write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  // A /proc/stat whose aggregate line holds user nice system idle iowait irq softirq steal guest guest_nice.
  static QByteArray stat(std::array<quint64, 8> ticks) {
    // With the space put before each number, two spaces follow "cpu", as in the kernel's own
    // aggregate line.
    QByteArray line = "cpu ";
    for (quint64 tick : ticks) line += ' ' + QByteArray::number(tick);
    // The cpu0 and intr lines hold other numbers, so a parser that read past the aggregate line
    // would give a wrong load.
    return line + " 0 0\ncpu0 1 2 3 4 5 6 7 8 0 0\nintr 12345\n";
  }
  // The next sample the timer takes.
  void nextSample(std::array<quint64, 8> ticks) {
    // The file must change before time moves, because the sample is taken during advance().
    write(statPath(), stat(ticks));
    scheduler.advance(SystemMonitor::samplingInterval);
  }

  QTemporaryDir folder;
  test::VirtualScheduler scheduler;
};

// Lets a counter wrap: from maxTicks - 29 to 30 is 60 ticks in unsigned arithmetic. With 60 idle
// ticks beside it the load is 50.
constexpr quint64 maxTicks = std::numeric_limits<quint64>::max();

TEST(SystemMonitorTest, LoadIsTheBusyShareOfTheTicksSinceThePreviousSample) {
  struct Case {
    const char* label;
    std::array<quint64, 8> before;
    std::array<quint64, 8> after;
    double usage;
  };
  // In the second case user, system, softirq and steal gain 10 each and irq 20, so 60 are busy;
  // idle and iowait gain 30 each, so 60 are idle, giving 50.
  const std::vector<Case> cases = {
      // user 60, system 30, nice 10 busy; idle 400.
      {"worked example", {1000, 0, 500, 8000, 0, 0, 0, 0}, {1060, 10, 530, 8400, 0, 0, 0, 0}, 20.0},
      {"interrupts and steal are busy, iowait is idle",
       {100, 0, 100, 100, 100, 100, 100, 100},
       {110, 0, 110, 130, 130, 120, 110, 110},
       50.0},
      {"only idle ticks", {1000, 0, 500, 8000, 0, 0, 0, 0}, {1000, 0, 500, 9000, 0, 0, 0, 0}, 0.0},
      {"no idle ticks", {1000, 0, 500, 8000, 0, 0, 0, 0}, {1100, 5, 600, 8000, 0, 0, 0, 0}, 100.0},
      {"a wrapped counter", {maxTicks - 29, 0, 500, 8000, 0, 0, 0, 0}, {30, 0, 500, 8060, 0, 0, 0, 0}, 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Host host(Host::stat(c.before));
    SystemMonitor monitor(host.scheduler, host.statPath(), host.meminfoPath());
    host.nextSample(c.after);
    EXPECT_DOUBLE_EQ(monitor.cpuUsage(), c.usage);
  }
}

TEST(SystemMonitorTest, TheFirstSampleAveragesSinceBootAndEqualSamplesKeepTheLastLoad) {
  Host host(Host::stat({1000, 0, 500, 8000, 0, 0, 0, 0}));
  SystemMonitor monitor(host.scheduler, host.statPath(), host.meminfoPath());
  // With no earlier sample the counters themselves are the interval: 1000 + 500 busy out of 9500,
  // about 15.8.
  EXPECT_DOUBLE_EQ(monitor.cpuUsage(), 1500.0 / 9500.0 * 100.0) << "sampled at creation";

  host.nextSample({1060, 10, 530, 8400, 0, 0, 0, 0});
  ASSERT_DOUBLE_EQ(monitor.cpuUsage(), 20.0);
  QSignalSpy changes(&monitor, &SystemMonitor::cpuUsageChanged);
  // Identical counters leave a total of zero ticks, which has no share to compute.
  host.nextSample({1060, 10, 530, 8400, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(monitor.cpuUsage(), 20.0) << "an empty interval writes nothing";
  EXPECT_EQ(changes.count(), 0);
  // Only 100 idle ticks have passed since the last sample, hence 0. Measured from the first sample
  // it would be 100 busy of 600, about 16.7.
  host.nextSample({1060, 10, 530, 8500, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(monitor.cpuUsage(), 0.0) << "measured from the equal sample, not the one before";
}

TEST(SystemMonitorTest, MemoryIsTotalLessAvailableAndAnUnreadableFileKeepsTheLastFigure) {
  Host host(Host::stat({1000, 0, 500, 8000, 0, 0, 0, 0}));
  SystemMonitor monitor(host.scheduler, host.statPath(), host.meminfoPath());
  // The files count in kB and the figures are divided by 1024²: 4,800,000 / 1,048,576 is 4.578 and
  // 8,000,000 / 1,048,576 is 7.629.
  EXPECT_NEAR(monitor.usedRAM(), 4.578, 0.0005);
  EXPECT_NEAR(monitor.totalRAM(), 7.629, 0.0005);
  EXPECT_EQ(monitor.coreCount(), int(std::thread::hardware_concurrency())) << "the processors online";

  QFile::remove(host.meminfoPath());
  host.nextSample({1000, 0, 500, 9000, 0, 0, 0, 0});
  EXPECT_NEAR(monitor.usedRAM(), 4.578, 0.0005);
  EXPECT_DOUBLE_EQ(monitor.cpuUsage(), 0.0) << "the processor sample still runs";
}

TEST(SystemMonitorTest, MemoryUnreadableFromTheStartStaysZeroWhileTheLoadUpdates) {
  Host host(Host::stat({1000, 0, 500, 8000, 0, 0, 0, 0}), QByteArray());
  SystemMonitor monitor(host.scheduler, host.statPath(), host.meminfoPath());
  host.nextSample({1060, 10, 530, 8400, 0, 0, 0, 0});
  EXPECT_EQ(monitor.usedRAM(), 0.0);
  EXPECT_EQ(monitor.totalRAM(), 0.0);
  EXPECT_DOUBLE_EQ(monitor.cpuUsage(), 20.0);
}

// One sample per interval while the monitor lives; none once it is gone (a
// sample then would read freed memory, which the sanitizer reports).
TEST(SystemMonitorTest, OneSamplePerIntervalAndNoneAfterDestruction) {
  Host host(Host::stat({1000, 0, 500, 8000, 0, 0, 0, 0}));
  auto monitor = std::make_unique<SystemMonitor>(host.scheduler, host.statPath(), host.meminfoPath());
  // Attached after construction, so the sample taken at creation is not counted.
  QSignalSpy samples(monitor.get(), &SystemMonitor::cpuUsageChanged);
  quint64 idle = 8000;
  const auto busier = [&] {
    idle += 100;
    // User and idle grow by 100 each per call, so every interval has a load of 50. The first call
    // changes the figure from about 15.8, the second leaves it alone.
    Host::write(host.statPath(), Host::stat({1000 + (idle - 8000), 0, 500, idle, 0, 0, 0, 0}));
  };
  busier();
  host.scheduler.advance(SystemMonitor::samplingInterval - 1ms);
  EXPECT_EQ(samples.count(), 0);
  host.scheduler.advance(1ms);
  EXPECT_EQ(samples.count(), 1) << "after one interval, one sample";
  busier();
  host.scheduler.advance(SystemMonitor::samplingInterval);
  EXPECT_EQ(samples.count(), 1) << "the same load again changes nothing";
  // User stays at 1200 while idle gains 100, so the load drops to 0 and the signal fires again.
  Host::write(host.statPath(), Host::stat({1200, 0, 500, idle + 100, 0, 0, 0, 0}));
  host.scheduler.advance(SystemMonitor::samplingInterval);
  EXPECT_EQ(samples.count(), 2);

  monitor.reset();
  Host::write(host.statPath(), Host::stat({2000, 0, 500, 9000, 0, 0, 0, 0}));
  host.scheduler.advance(SystemMonitor::samplingInterval * 3);
}

}  // namespace
}  // namespace lumora
