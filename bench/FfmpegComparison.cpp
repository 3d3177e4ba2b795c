#include "FfmpegComparison.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

namespace lumora {

std::optional<QString> compareWithFfmpeg(
    benchmark::State& state, const std::function<bool(const QString& program)>& peer,
    const std::function<QString()>& ours) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (program.isEmpty()) {
    state.SkipWithError("the ffmpeg command is not installed");
    return std::nullopt;
  }
  QString written;
  double oursTotal = 0;
  double peerTotal = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    if (!peer(program)) {
      state.SkipWithError("the ffmpeg command failed");
      return std::nullopt;
    }
    const double peerSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (!written.isEmpty()) QFile::remove(written);
    timer.restart();
    written = ours();
    const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (written.isEmpty()) {
      state.SkipWithError("our side failed");
      return std::nullopt;
    }
    state.SetIterationTime(oursSeconds);
    oursTotal += oursSeconds;
    peerTotal += peerSeconds;
  }
  state.counters["ffmpeg_s"] = peerTotal / double(state.iterations());
  state.counters["vs_ffmpeg"] = oursTotal / peerTotal;
  return written;
}

}  // namespace lumora
