/*
 * Looks up the ffmpeg command, has timeAgainstPeer run both sides, and turns their totals into the
 * benchmark's counters.
 */
#include "FfmpegComparison.h"

#include "PeerTiming.h"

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
  const std::optional<PeerTotals> totals = timeAgainstPeer(
      state, [&] { return peer(program); }, "the ffmpeg command failed",
      [&] {
        // Drops the previous iteration's file, so only the last one is left for the caller.
        if (!written.isEmpty()) QFile::remove(written);
        written = ours();
        return !written.isEmpty();
      },
      "our side failed");
  if (!totals) return std::nullopt;
  // Totals span all iterations: 6 s over 3 gives 2 s each; the ratio below needs no division.
  state.counters["ffmpeg_s"] = totals->peer / double(state.iterations());
  state.counters["vs_ffmpeg"] = totals->ours / totals->peer;
  return written;
}

}  // namespace lumora
