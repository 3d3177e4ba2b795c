#pragma once

#include <QString>

namespace lumora {

// Why a clip, a take or a mux did not give the expected file: a domain naming
// the component, a code, and a description fit for the screen.
struct RecordingError {
  QString domain;
  int code = 0;
  QString localizedDescription;

  bool operator==(const RecordingError&) const = default;
};

}  // namespace lumora
