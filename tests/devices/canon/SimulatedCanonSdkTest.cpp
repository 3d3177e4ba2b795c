/*
 * Checks the simulated body itself: its audit of misuse, and the way it delivers a shot. The first
 * test misuses handles and threads on purpose and reads the audit after shutting the SDK down. The
 * second follows the proper order from session to release, downloads a picture inside the event
 * handler and expects an empty audit.
 */
#include "platform/canon/SimulatedCanonSdk.h"

#include <gmock/gmock.h>

#include <thread>

namespace lumora::canon {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The body's audit is what every controller test relies on: it must catch the
// misuse the real SDK punishes.
TEST(SimulatedCanonSdkTest, AuditCatchesLeaksOverReleasesStaleHandlesAndForeignThreads) {
  SimulatedCanonSdk body;
  ASSERT_EQ(body.initializeSdk(), result::ok);
  SdkRef list = kNoRef;
  ASSERT_EQ(body.getCameraList(&list), result::ok);
  SdkRef stream = kNoRef;
  body.createMemoryStream(0, &stream);
  body.release(stream);
  // The second release is the over-release, and the getLength call below then uses a handle
  // already released.
  body.release(stream);
  quint64 length = 0;
  EXPECT_EQ(body.getLength(stream, &length), result::invalidHandle);
  // Joined at once, so the foreign call is recorded before the SDK is terminated.
  std::thread([&] { body.getEvent(); }).join();
  body.terminateSdk();

  const QStringList audit = body.audit();
  ASSERT_EQ(audit.size(), 4);
  EXPECT_THAT(audit[0].toStdString(), HasSubstr("over-release"));
  EXPECT_THAT(audit[1].toStdString(), HasSubstr("getLength used a released"));
  EXPECT_THAT(audit[2].toStdString(), HasSubstr("getEvent called off the SDK's queue"));
  // The camera list was never released, and its leak comes last, after the misuses in the order
  // they were made.
  EXPECT_THAT(audit[3].toStdString(), HasSubstr("leak: camera list"));
}

TEST(SimulatedCanonSdkTest, AnnouncesAShotThroughTheObjectHandlerOnlyInsideThePump) {
  SimulatedCanonSdk body;
  body.initializeSdk();
  SdkRef list = kNoRef, camera = kNoRef;
  body.getCameraList(&list);
  body.getChildAtIndex(list, 0, &camera);
  body.release(list);
  ASSERT_EQ(body.openSession(camera), result::ok);
  std::vector<EventId> events;
  QByteArray file;
  body.setObjectEventHandler(camera, event::objectAll, [&](EventId event, SdkRef item) {
    events.push_back(event);
    DirectoryItemInfo info;
    body.getDirectoryItemInfo(item, &info);
    SdkRef stream = kNoRef;
    body.createMemoryStream(info.size, &stream);
    body.download(item, info.size, stream);
    const void* bytes = nullptr;
    body.getPointer(stream, &bytes);
    // Copies the bytes out while the stream that owns them is still held; the next line releases
    // it.
    file = QByteArray(static_cast<const char*>(bytes), qsizetype(info.size));
    body.release(stream);
    return result::ok;
  });
  ASSERT_EQ(body.sendCommand(camera, command::takePicture, 0), result::ok);
  // The command is accepted but the handler has not run yet: it is called from within getEvent
  // below.
  EXPECT_THAT(events, IsEmpty());
  body.getEvent();
  EXPECT_THAT(events, ElementsAre(event::objectDirItemRequestTransfer));
  // FF D8 is the marker that opens a JPEG file.
  EXPECT_TRUE(file.startsWith("\xFF\xD8"));

  body.closeSession(camera);
  body.release(camera);
  body.terminateSdk();
  EXPECT_THAT(body.audit(), IsEmpty());
}

}  // namespace
}  // namespace lumora::canon
