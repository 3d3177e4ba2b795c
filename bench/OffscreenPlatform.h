#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace lumora {

// Benchmarks show nothing: they draw on the offscreen platform unless another
// is asked for, so a machine without a display runs them as any other.
inline void useOffscreenUnlessAsked() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace lumora
