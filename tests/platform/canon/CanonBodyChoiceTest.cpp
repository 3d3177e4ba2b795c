/*
 * Pins down how a camera body is picked from two texts and then built. A non-empty variable
 * decides alone, the setting counts while the variable is empty, and two empty texts give the
 * simulated body.
 */
#include "platform/canon/CanonBodyChoice.h"

#include "core/Log.h"
#include "platform/canon/GPhoto2CanonSdk.h"
#include "platform/canon/SimulatedCanonSdk.h"

#include <gtest/gtest.h>

namespace lumora::canon::test {
namespace {

TEST(CanonBodyChoice, TheVariableOverridesTheSettingAndTheSimulatedBodyIsTheDefault) {
  struct Case {
    const char* variable;
    const char* setting;
    CanonBody body;
  };
  // The last row ends its variable with a space: the text is trimmed before it is compared, or it
  // would count as unknown and give the simulated body.
  const Case cases[] = {
      {"", "", CanonBody::simulated},
      {"", "gphoto2", CanonBody::gphoto2},
      {"", "simulated", CanonBody::simulated},
      {"gphoto2", "", CanonBody::gphoto2},
      {"simulated", "gphoto2", CanonBody::simulated},
      {"gphoto2 ", "simulated", CanonBody::gphoto2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + "|" + c.setting);
    EXPECT_EQ(chooseCanonBody(QString::fromUtf8(c.variable), QString::fromUtf8(c.setting)), c.body);
  }
}

// The setting names a known body here, yet it is not consulted: a wrong variable leads straight to
// the simulated one.
TEST(CanonBodyChoice, AnUnknownBodyFallsBackToTheSimulatedOneAndSaysSo) {
  LogCapture log;
  EXPECT_EQ(chooseCanonBody(QStringLiteral("nikon"), QStringLiteral("gphoto2")), CanonBody::simulated);
  EXPECT_EQ(
      log.lines(),
      QStringList{QStringLiteral(
          "⚠️ Canon: boîtier « nikon » inconnu, boîtier simulé utilisé (choix : simulated, gphoto2).")});
}

TEST(CanonBodyChoice, MakesTheChosenBody) {
  EXPECT_NE(dynamic_cast<SimulatedCanonSdk*>(makeCanonBody(CanonBody::simulated).get()), nullptr);
  EXPECT_NE(dynamic_cast<GPhoto2CanonSdk*>(makeCanonBody(CanonBody::gphoto2).get()), nullptr);
}

}  // namespace
}  // namespace lumora::canon::test
