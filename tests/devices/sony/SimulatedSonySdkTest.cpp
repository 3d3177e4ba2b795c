/*
 * Tests the simulated Sony SDK, above all its audit, the list of misuses it gathers while it is
 * being called. The first test breaks four rules on purpose and expects one entry for each; the
 * second follows a connection through connect, disconnect and release, and expects no late events
 * and an empty audit.
 */
#include "platform/sony/SimulatedSonySdk.h"

#include <gmock/gmock.h>

#include <thread>

namespace lumora::sony {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class NullCallback final : public DeviceCallback {
 public:
  void onConnected(quint32) override {}
  void onDisconnected(quint32) override {}
  void onWarning(quint32) override {}
  void onError(quint32) override {}
};

// Every adapter test relies on this audit: it must catch the misuse the real
// SDK punishes.
TEST(SimulatedSonySdkTest, AuditCatchesStaleEntriesLeaksOpenConnectionsAndForeignThreads) {
  SimulatedSonySdk body;
  NullCallback callback;
  ASSERT_TRUE(body.init(0));
  ObjectRef list = kNoRef;
  ASSERT_EQ(body.enumCameraObjects(&list, 5), result::ok);
  // This reference belongs to the list, so releasing the list on the next line makes it stale and
  // the connect below is refused.
  const ObjectRef camera = body.cameraAt(list, 0);
  body.releaseCameraList(list);
  DeviceHandle handle = 0;
  EXPECT_EQ(body.connect(camera, &callback, &handle, OpenMode::remote, ReconnectSetting::on), result::invalidHandle);
  ObjectRef ethernet = kNoRef;
  // This entry is never released and its connection never closed, which gives the last two audit
  // entries once release() is called.
  ASSERT_EQ(body.createEthernetCameraInfo(&ethernet, kEthernetCameraModel, 0x0A000001, {}, 0), result::ok);
  ASSERT_EQ(body.connect(ethernet, &callback, &handle, OpenMode::remote, ReconnectSetting::on), result::ok);
  // Joined at once, so the calls never overlap; the foreign thread alone is the offence.
  std::thread([&] { body.sdkVersion(); }).join();
  body.release();

  const QStringList audit = body.audit();
  ASSERT_EQ(audit.size(), 4) << audit.join(QLatin1Char('\n')).toStdString();
  EXPECT_THAT(audit[0].toStdString(), HasSubstr("connect used a released"));
  EXPECT_THAT(audit[1].toStdString(), HasSubstr("sdkVersion called from another thread"));
  EXPECT_THAT(audit[2].toStdString(), HasSubstr("release left connection"));
  EXPECT_THAT(audit[3].toStdString(), HasSubstr("leak: Ethernet camera entry"));
}

TEST(SimulatedSonySdkTest, ADisconnectedConnectionReportsNothingMore) {
  SimulatedSonySdk body;
  struct Counting final : DeviceCallback {
    void onConnected(quint32) override { ++events; }
    void onDisconnected(quint32) override { ++events; }
    void onWarning(quint32) override { ++events; }
    void onError(quint32) override { ++events; }
    // Atomic because events may be delivered on a thread other than the test's.
    std::atomic<int> events = 0;
  } callback;
  body.init(0);
  ObjectRef camera = kNoRef;
  body.createEthernetCameraInfo(&camera, kEthernetCameraModel, 1, {}, 0);
  DeviceHandle handle = 0;
  body.connect(camera, &callback, &handle, OpenMode::remote, ReconnectSetting::on);
  // The connection stays valid without the camera entry, and releasing it keeps the audit empty.
  body.releaseCameraInfo(camera);
  // Without this wait the count could be read before the connect event, the one expected here, has
  // arrived.
  body.waitForEvents();
  EXPECT_EQ(callback.events, 1);
  body.disconnect(handle);
  body.sendWarning(1);
  body.dropConnections(2);
  // Lets anything queued by the warning and the drop come through, so an unchanged count means
  // nothing was sent, not that it was late.
  body.waitForEvents();
  EXPECT_EQ(callback.events, 1);
  body.release();
  EXPECT_THAT(body.audit(), IsEmpty());
}

}  // namespace
}  // namespace lumora::sony
