/*
 * Turns a configured name into a Canon body and builds the SDK object for it. The environment
 * variable and the stored setting meet in chooseCanonBody(), and makeCanonBody() constructs the
 * result.
 */
#include "platform/canon/CanonBodyChoice.h"

#include "core/Log.h"
#include "core/UserDefaults.h"
#include "platform/canon/GPhoto2CanonSdk.h"
#include "platform/canon/LibGPhoto2.h"
#include "platform/canon/SimulatedCanonSdk.h"

namespace lumora::canon {

namespace {

CanonBody bodyNamed(const QString& name) {
  // Names are matched case-sensitively, so "GPhoto2" is unknown and gives the simulated body.
  if (name.isEmpty() || name == QLatin1String("simulated")) return CanonBody::simulated;
  if (name == QLatin1String("gphoto2")) return CanonBody::gphoto2;
  logLine(
      QStringLiteral("⚠️ Canon: boîtier « %1 » inconnu, boîtier simulé utilisé (choix : simulated, gphoto2).")
          .arg(name));
  return CanonBody::simulated;
}

}  // namespace

CanonBody chooseCanonBody(const QString& variable, const QString& setting) {
  // Trimming comes after the choice: a variable holding only spaces still overrides the setting,
  // then becomes empty and selects the simulated body.
  return bodyNamed((variable.isEmpty() ? setting : variable).trimmed());
}

CanonBody configuredCanonBody() {
  return chooseCanonBody(qEnvironmentVariable(kCanonBodyVariable),
                         UserDefaults::shared().string(QLatin1String(kCanonBodyKey)));
}

std::unique_ptr<CanonSdk> makeCanonBody(CanonBody body) {
  switch (body) {
    case CanonBody::gphoto2:
      logLine(QStringLiteral("📷 Canon: boîtier réel par libgphoto2."));
      return std::make_unique<GPhoto2CanonSdk>(std::make_unique<LibGPhoto2>());
    case CanonBody::simulated:
      break;
  }
  return std::make_unique<SimulatedCanonSdk>();
}

}  // namespace lumora::canon
