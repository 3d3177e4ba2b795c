#include "devices/sony/SonyCameraManager.h"

#include "core/Log.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(SonyCameraManagerTest, WithoutTheSdkNoCameraIsFoundAndNoPhotoIsTaken) {
  SonyCameraManager sony;
  LogCapture log;
  sony.detectCamera();
  sony.takePhoto();

  EXPECT_FALSE(sony.isInitialized());
  EXPECT_FALSE(sony.cameraConnected());
  EXPECT_FALSE(sony.isTakingPhoto());
  EXPECT_TRUE(sony.lastCapturedPhoto().isNull());
  EXPECT_EQ(log.lines(),
            (QStringList{QStringLiteral("❌ SONY MANAGER : SDK Sony absent, aucun appareil Sony n'est joignable ici"),
                         QStringLiteral("❌ Impossible de prendre la photo : Appareil Sony non connecté.")}));
}

}  // namespace
}  // namespace lumora
