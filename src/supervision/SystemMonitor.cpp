/*
 * Turns two kernel text files into processor load and memory figures published as properties. The
 * constructor reads the installed memory and the core count once, takes a first sample, then has
 * the scheduler repeat updateStats. Each sample reads its file afresh; one that can't be read or
 * parsed leaves the last figure standing, and a signal goes out only when a figure changed. The
 * processor counters are running totals, so the load comes from their difference with the previous
 * sample.
 */
#include "supervision/SystemMonitor.h"

#include <QFile>
#include <QPointer>

#include <unistd.h>

#include <optional>

namespace lumora {

namespace {

constexpr double bytesPerGiB = 1024.0 * 1024.0 * 1024.0;

std::optional<QByteArray> readAll(const QString& path) {
  QFile file(path);
  // The kernel's files report a size of 0: read until the end.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// The value of a "Key:   1234 kB" line, in bytes.
std::optional<quint64> meminfoBytes(const QByteArray& text, QByteArrayView key) {
  for (const QByteArray& line : text.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || QByteArrayView(line).first(colon) != key) continue;
    // "MemTotal:       16384 kB" gives the fields "16384" and "kB", so the result is 16384 * 1024
    // = 16777216 bytes.
    const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
    bool ok = false;
    const quint64 kibibytes = fields.value(0).toULongLong(&ok);
    if (!ok) return std::nullopt;
    return kibibytes * 1024;
  }
  return std::nullopt;
}

}  // namespace

SystemMonitor::SystemMonitor(Scheduler& scheduler, QString statPath, QString meminfoPath, QObject* parent)
    : QObject(parent), scheduler_(scheduler), statPath_(std::move(statPath)), meminfoPath_(std::move(meminfoPath)) {
  if (const std::optional<QByteArray> meminfo = readAll(meminfoPath_))
    totalRAM_ = double(meminfoBytes(*meminfo, "MemTotal").value_or(0)) / bytesPerGiB;
  coreCount_ = int(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
  // previous_ is still all zeros here, so this first load is an average over the counters' whole
  // run, not a recent one.
  updateStats();
  timer_ = scheduler_.every(samplingInterval, [self = QPointer<SystemMonitor>(this)] {
    if (self) self->updateStats();
  });
}

SystemMonitor::~SystemMonitor() {
  scheduler_.cancel(timer_);
}

void SystemMonitor::updateStats() {
  sampleMemory();
  sampleProcessor();
}

void SystemMonitor::sampleMemory() {
  const std::optional<QByteArray> meminfo = readAll(meminfoPath_);
  if (!meminfo) return;
  const std::optional<quint64> total = meminfoBytes(*meminfo, "MemTotal");
  const std::optional<quint64> available = meminfoBytes(*meminfo, "MemAvailable");
  // The subtraction below is unsigned: an available figure above the total would wrap to a huge
  // number.
  if (!total || !available || *available > *total) return;
  const double used = double(*total - *available) / bytesPerGiB;
  if (used == usedRAM_) return;
  usedRAM_ = used;
  emit usedRAMChanged();
}

void SystemMonitor::sampleProcessor() {
  const std::optional<QByteArray> stat = readAll(statPath_);
  if (!stat) return;
  // The first line sums every processor: "cpu  user nice system idle iowait irq softirq steal ...".
  const QList<QByteArray> fields = stat->left(stat->indexOf('\n')).simplified().split(' ');
  // The label and eight counters make nine fields; a shorter line would be indexed past its end.
  if (fields.value(0) != "cpu" || fields.size() < 9) return;
  CpuTicks current{};
  for (std::size_t i = 0; i < current.size(); ++i) {
    bool ok = false;
    current[i] = fields[qsizetype(i) + 1].toULongLong(&ok);
    if (!ok) return;
  }
  // Unsigned differences stay right when a counter wrapped since the last sample.
  CpuTicks delta{};
  for (std::size_t i = 0; i < current.size(); ++i) delta[i] = current[i] - previous_[i];
  // Reached only once all eight counters parsed, so after a bad read the next difference simply
  // spans a longer interval.
  previous_ = current;
  enum { user, nice, system, idle, iowait, irq, softirq, steal };
  const double busy = double(delta[user]) + double(delta[nice]) + double(delta[system]) + double(delta[irq]) +
                      double(delta[softirq]) + double(delta[steal]);
  // Waiting on I/O counts as not busy: 50 busy, 140 idle and 10 iowait ticks give 50 / 200, a load
  // of 25.
  const double total = busy + double(delta[idle]) + double(delta[iowait]);
  if (total == 0) return;
  const double usage = busy / total * 100.0;
  if (usage == cpuUsage_) return;
  cpuUsage_ = usage;
  emit cpuUsageChanged();
}

}  // namespace lumora

#include "moc_SystemMonitor.cpp"
