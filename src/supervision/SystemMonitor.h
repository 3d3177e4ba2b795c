#pragma once

#include "core/Scheduler.h"

#include <QObject>
#include <QString>

#include <array>

namespace lumora {

// Samples the host's processor load and memory use at creation and then every
// 2 s. Each owner has its own instance: the load is the busy share since that
// instance's previous sample.
class SystemMonitor : public QObject {
  Q_OBJECT
  Q_PROPERTY(double cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
  Q_PROPERTY(double usedRAM READ usedRAM NOTIFY usedRAMChanged)
  Q_PROPERTY(double totalRAM READ totalRAM CONSTANT)
  Q_PROPERTY(int coreCount READ coreCount CONSTANT)

 public:
  static constexpr Scheduler::Duration samplingInterval{2'000};

  // The kernel's processor and memory figures are read from `statPath` and
  // `meminfoPath`.
  explicit SystemMonitor(Scheduler& scheduler, QString statPath = QStringLiteral("/proc/stat"),
                         QString meminfoPath = QStringLiteral("/proc/meminfo"), QObject* parent = nullptr);
  ~SystemMonitor() override;

  // Busy share of all processors over the last interval, 0 to 100.
  double cpuUsage() const { return cpuUsage_; }
  // Memory in use (total less what is available without swapping), GiB.
  double usedRAM() const { return usedRAM_; }
  // Installed memory in GiB, read at creation.
  double totalRAM() const { return totalRAM_; }
  int coreCount() const { return coreCount_; }

  void updateStats();

 signals:
  void cpuUsageChanged();
  void usedRAMChanged();

 private:
  // The aggregate line's counters: user, nice, system, idle, iowait, irq, softirq, steal.
  using CpuTicks = std::array<quint64, 8>;

  void sampleMemory();
  void sampleProcessor();

  Scheduler& scheduler_;
  QString statPath_;
  QString meminfoPath_;
  double cpuUsage_ = 0;
  double usedRAM_ = 0;
  double totalRAM_ = 0;
  int coreCount_ = 0;
  CpuTicks previous_{};
  Scheduler::TaskId timer_ = 0;
};

}  // namespace lumora
