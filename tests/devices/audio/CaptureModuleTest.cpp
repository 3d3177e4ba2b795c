#include "platform/video/CaptureModule.h"

#include "core/Log.h"
#include "devices/audio/QtAudioInput.h"
#include "platform/video/CaptureBackend.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

using video::CaptureModule;

// Without its capture module the booth has no microphone: it says so once and
// every attach fails, never pretending a device is there.
TEST(CaptureModuleTest, WithoutTheModuleTheMicrophoneFailsToAttachAndTheCauseIsLoggedOnce) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("liblumora_capture_qt.so"));
  LogCapture log;
  CaptureModule module({missing});
  QtAudioInput input(module);
  for (int call = 0; call < 2; ++call) {
    EXPECT_FALSE(input.attach(QString()));
    input.start();
    EXPECT_FALSE(input.isRunning());
  }
  QString error;
  EXPECT_EQ(module.backend(&error), nullptr);
  EXPECT_TRUE(error.startsWith(QStringLiteral("Module de capture indisponible"))) << error.toStdString();
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines().first().contains(missing)) << log.lines().first().toStdString();
}

TEST(CaptureModuleTest, TheBuiltModuleLoadsAfterACandidateThatDoesNot) {
  CaptureModule module({QStringLiteral("/nonexistent/liblumora_capture_qt.so"), QStringLiteral(LUMORA_CAPTURE_MODULE_PATH)});
  QString error;
  video::CaptureBackend* backend = module.backend(&error);
  ASSERT_NE(backend, nullptr) << error.toStdString();
  // Whatever the sound server lists, possibly nothing on a machine without one.
  for (const video::AudioInputDevice& device : backend->audioInputs()) EXPECT_FALSE(device.id.isEmpty());
}

}  // namespace
}  // namespace lumora::test
