#include "devices/canon/CanonEvfFrameReader.h"

#include "platform/canon/SimulatedCanonSdk.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <set>

namespace lumora {
namespace {

using namespace canon;

// A body streaming the JPEG of a plain picture of one colour.
struct StreamingBody {
  StreamingBody() {
    body.initializeSdk();
    SdkRef list = kNoRef;
    body.getCameraList(&list);
    body.getChildAtIndex(list, 0, &camera);
    body.release(list);
    body.openSession(camera);
    writeProperty(body, camera, property::evfMode, value::evfModeOn);
    writeProperty(body, camera, property::evfOutputDevice, value::evfOutputDevicePc);
  }
  ~StreamingBody() {
    body.closeSession(camera);
    body.release(camera);
    body.terminateSdk();
  }
  void stream(QColor colour) {
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray jpeg;
    QBuffer device(&jpeg);
    device.open(QIODevice::WriteOnly);
    picture.save(&device, "JPEG", 95);
    body.setLiveViewFrame(jpeg);
  }
  QImage read(EvfFrameBuffers& buffers) { return readEvfFrame(body, camera, &buffers).image; }

  SimulatedCanonSdk body;
  SdkRef camera = kNoRef;
};

bool near(QColor seen, QColor wanted) {
  return std::abs(seen.red() - wanted.red()) < 8 && std::abs(seen.green() - wanted.green()) < 8 &&
         std::abs(seen.blue() - wanted.blue()) < 8;
}

// Frames are decoded into pictures used again: never into one a screen still
// shows, always into one nothing holds any more.
TEST(CanonEvfFrameReaderTest, DecodesIntoAPictureOnlyOnceNothingElseHoldsIt) {
  StreamingBody camera;
  EvfFrameBuffers buffers;
  camera.stream(Qt::red);
  const QImage shown = camera.read(buffers);
  ASSERT_EQ(shown.size(), QSize(320, 200));

  camera.stream(Qt::blue);
  QImage latest;
  std::set<const uchar*> decodedInto;
  for (int i = 0; i < 6; ++i) {
    latest = camera.read(buffers);
    ASSERT_FALSE(latest.isNull());
    decodedInto.insert(latest.constBits());
    EXPECT_NE(latest.constBits(), shown.constBits());
    EXPECT_TRUE(near(latest.pixelColor(160, 100), Qt::blue));
  }
  EXPECT_TRUE(near(shown.pixelColor(160, 100), Qt::red)) << "a frame still shown was written over";

  // Two pictures took turns while the first stayed shown.
  EXPECT_EQ(decodedInto.size(), 2u);
  latest = QImage();
  EXPECT_EQ(decodedInto.count(camera.read(buffers).constBits()), 1u)
      << "a picture no one holds was not decoded into again";
}

}  // namespace
}  // namespace lumora
