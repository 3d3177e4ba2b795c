#pragma once

#include <benchmark/benchmark.h>

#include <QString>

#include <functional>
#include <optional>

namespace lumora {

// Runs the ffmpeg command and then ours in each iteration; the time is ours,
// "vs_ffmpeg" ours over the command's, so the figure holds on any machine.
// `ours` gives the file it wrote, or empty on failure. Our last file, or none
// when a side failed (the benchmark is then skipped).
std::optional<QString> compareWithFfmpeg(
    benchmark::State& state, const std::function<bool(const QString& program)>& peer,
    const std::function<QString()>& ours);

}  // namespace lumora
