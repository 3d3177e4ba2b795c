#pragma once

#include "platform/canon/CanonSdk.h"

#include <QString>

#include <memory>

namespace lumora::canon {

// Which body stands behind the Canon SDK interface: the simulated one (the
// default, so a machine without a camera runs every mode) or a real camera
// through libgphoto2. The booth's setting "canonBody" chooses; the
// environment variable LUMORA_CANON_BODY overrides it for development.
enum class CanonBody { simulated, gphoto2 };

inline constexpr char kCanonBodyKey[] = "canonBody";
inline constexpr char kCanonBodyVariable[] = "LUMORA_CANON_BODY";

// "simulated" or "gphoto2"; the variable first when set, an unknown name
// falls back to the simulated body with a log line.
CanonBody chooseCanonBody(const QString& variable, const QString& setting);
// The choice from this process's environment and the booth's settings.
CanonBody configuredCanonBody();
std::unique_ptr<CanonSdk> makeCanonBody(CanonBody body);

}  // namespace lumora::canon
