#pragma once

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace lumora {

// Least squares over the sessions from `first` on, in MB per session.
inline double slopeFrom(const std::vector<double>& megabytes, std::size_t first) {
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = first; i < megabytes.size(); ++i) {
    const double x = double(i);
    n += 1;
    sx += x;
    sy += megabytes[i];
    sxx += x * x;
    sxy += x * megabytes[i];
  }
  const double spread = n * sxx - sx * sx;
  return spread > 0 ? (n * sxy - sx * sy) / spread : 0;
}

// The number of sessions: LUMORA_MEMORY_SESSIONS, 100 unless set.
inline int sessionCount() {
  const int asked = qEnvironmentVariableIntValue("LUMORA_MEMORY_SESSIONS");
  return asked > 10 ? asked : 100;
}

// Session 10: the growth and the slope count from its resting set on.
constexpr std::size_t settledSession = 10;

}  // namespace lumora
