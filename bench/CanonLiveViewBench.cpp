#include "OffscreenPlatform.h"
#include "PeerTiming.h"
#include "RatioReporter.h"
#include "core/NotificationCenter.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonEvfFrameReader.h"
#include "devices/canon/CanonEvfPreviewView.h"
#include "platform/canon/SimulatedCanonSdk.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace lumora {
namespace {

using namespace canon;

// A body streaming one fixed 960×640 frame, so the measure holds the live-view
// path only and not the simulator's drawing.
struct LiveViewBody {
  LiveViewBody() {
    body.initializeSdk();
    SdkRef list = kNoRef;
    body.getCameraList(&list);
    body.getChildAtIndex(list, 0, &camera);
    body.release(list);
    body.openSession(camera);
    writeProperty(body, camera, property::evfMode, value::evfModeOn);
    writeProperty(body, camera, property::evfOutputDevice, value::evfOutputDevicePc);
    SdkRef stream = kNoRef, image = kNoRef;
    body.createMemoryStream(0, &stream);
    body.createEvfImageRef(stream, &image);
    body.downloadEvfImage(camera, image);
    const void* bytes = nullptr;
    quint64 length = 0;
    body.getPointer(stream, &bytes);
    body.getLength(stream, &length);
    jpeg = QByteArray(static_cast<const char*>(bytes), qsizetype(length));
    body.release(image);
    body.release(stream);
    body.setLiveViewFrame(jpeg);
  }
  ~LiveViewBody() {
    body.closeSession(camera);
    body.release(camera);
    body.terminateSdk();
  }

  SimulatedCanonSdk body;
  SdkRef camera = kNoRef;
  QByteArray jpeg;
};

// Frames through the live-view path as the camera queue runs it (download
// into a memory stream, JPEG decode into the pictures it uses again, hand-over
// to the display) against the same JPEG decoded alone, the
// floor of that path. Each iteration runs a batch of each side, the two taking
// turns at going first, and counts the CPU both used: wall time taken at two
// different moments says more about the machine than about the path.
void BM_LiveViewAgainstPlainDecode(benchmark::State& state) {
  constexpr int batch = 24;
  LiveViewBody rig;
  NotificationCenter notifications;
  CanonEvfPreviewView view(notifications);
  EvfFrameBuffers buffers;
  const auto livePath = [&] {
    for (int i = 0; i < batch; ++i) {
      const CanonEvfFrame frame = readEvfFrame(rig.body, rig.camera, &buffers);
      notifications.post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame.image}});
      benchmark::DoNotOptimize(view.currentFrame().constBits());
    }
  };
  const auto plainDecode = [&] {
    for (int i = 0; i < batch; ++i) {
      const QImage image = QImage::fromData(rig.jpeg, "JPEG");
      benchmark::DoNotOptimize(image.constBits());
    }
  };
  const auto cpuOf = [](const auto& side) {
    const double before = processCpuSeconds();
    side();
    return processCpuSeconds() - before;
  };
  double oursCpu = 0;
  double peerCpu = 0;
  bool oursFirst = false;
  for (auto _ : state) {
    oursFirst = !oursFirst;
    if (oursFirst) oursCpu += cpuOf(livePath);
    peerCpu += cpuOf(plainDecode);
    if (!oursFirst) oursCpu += cpuOf(livePath);
  }
  if (view.currentFrame().size() != QSize(960, 640)) state.SkipWithError("the display got no 960x640 frame");
  const double frames = double(state.iterations()) * batch;
  state.counters["live_view_cpu_ms"] = oursCpu / frames * 1e3;
  state.counters["decode_cpu_ms"] = peerCpu / frames * 1e3;
  state.counters["cpu_vs_decode"] = peerCpu > 0 ? oursCpu / peerCpu : 0;
}
// Steady state only: a warm-up absorbs the first frames' page faults and cache
// misses, and the median of several repetitions is the figure.
BENCHMARK(BM_LiveViewAgainstPlainDecode)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  lumora::useOffscreenUnlessAsked();
  QGuiApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv, {},
      {{"Live-view path / plain JPEG decode (CPU, median)", "BM_LiveViewAgainstPlainDecode", "cpu_vs_decode", 1.5},
       {"Clip writer / ffmpeg command", "BM_ClipWriterVsFfmpegCommand", "vs_ffmpeg", 1.0}});
}
