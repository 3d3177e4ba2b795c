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

// Per frame: download into a memory stream, JPEG decode, hand-over to the display.
void BM_CanonLiveViewFrame(benchmark::State& state) {
  LiveViewBody rig;
  NotificationCenter notifications;
  CanonEvfPreviewView view(notifications);
  for (auto _ : state) {
    const CanonEvfFrame frame = readEvfFrame(rig.body, rig.camera);
    notifications.post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame.image}});
    benchmark::DoNotOptimize(view.currentFrame().constBits());
  }
  if (view.currentFrame().size() != QSize(960, 640)) state.SkipWithError("the display got no 960x640 frame");
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Steady state only: a warm-up absorbs the first frames' page faults and cache
// misses, and the median of several repetitions is the figure.
void steadyState(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_CanonLiveViewFrame)->Apply(steadyState);

// The same JPEG decoded alone: the floor the path above is compared with.
void BM_PlainJpegDecode(benchmark::State& state) {
  LiveViewBody rig;
  for (auto _ : state) {
    const QImage image = QImage::fromData(rig.jpeg, "JPEG");
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainJpegDecode)->Apply(steadyState);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // The live-view path's median time per frame over the plain decode's median.
  lumora::RatioReporter reporter({{"Live-view path / plain JPEG decode (medians)", "BM_CanonLiveViewFrame",
                                   "BM_PlainJpegDecode"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
