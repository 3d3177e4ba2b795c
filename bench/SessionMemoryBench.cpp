#include "MemoryKeyring.h"
#include "OffscreenPlatform.h"
#include "RatioReporter.h"
#include "SessionSlope.h"
// A long event in one process: photo, GIF, boomerang and 10 s video message
// sessions in turn, each mode's engine run as its session runs it, on its
// visit's own queue, with the pictures of the simulated bodies (the Canon
// body's stills, the test-pattern webcam's clips, a microphone take). After
// each session the booth rests (every queue idle, the main thread's events
// handled, the freed memory given back as the booth does on home) and its
// resident set is read: it must stay flat over the event. Beside it, the live
// heap (what the program holds through malloc) tells a leak, which grows it,
// from memory the allocator keeps freed, which only the resident set shows.
// The engines alone, without any screen: the real booth with its screens is
// weighed by lumora_booth_memory_bench.
#include "cloud/backend/BackendClient.h"
#include "core/Clock.h"
#include "core/HeapTuning.h"
#include "core/SerialQueue.h"
#include "core/UserDefaults.h"
#include "devices/audio/AudioCaptureManager.h"
#include "devices/audio/WavFileWriter.h"
#include "gallery/GalleryManager.h"
#include "modes/boomerang/BoomerangAnimationRenderer.h"
#include "modes/boomerang/BoomerangClipProcessor.h"
#include "modes/video/VideoExportGeometry.h"
#include "modes/video/VideoViewModel.h"
#include "photo/PhotoFilters.h"
#include "photo/PrintManager.h"
#include "platform/ffmpeg/ClipCropExporter.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"
#include "platform/scene/SimulatedScene.h"
#include "settings/AppSettings.h"
#include "support/DesignElements.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace lumora {
namespace {

using test::element;

// A line of /proc/self/status in megabytes ("VmRSS:", "RssAnon:"), -1 when missing.
double statusMegabytes(const QByteArray& field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024;
  return -1;
}

// What the program holds on the heap, in every arena and in mapped blocks:
// the resident set less what the allocator keeps freed.
double liveHeapMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

// The main thread handles what the queues hand back until `done` holds.
void waitFor(const std::function<bool()>& done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// A portrait 10x15 page with three photo slots, a background and a QR code.
PrintDesign threeSlotPage() {
  PrintDesign design;
  design.id = QStringLiteral("D1");
  design.format = PrintFormat::portrait10x15;
  design.elements = {element(ElementType::background(QStringLiteral("F4E9DC")), {0, 0, 1240, 1843}, 0),
                     element(ElementType::photo(1), {60, 60, 1120, 500}, 1),
                     element(ElementType::photo(2), {60, 600, 1120, 500}, 1),
                     element(ElementType::photo(3), {60, 1140, 1120, 500}, 1),
                     element(ElementType::qrCode(), {1000, 1660, 160, 160}, 2)};
  return design;
}

// The same page with one photo slot over most of it, as a boomerang template.
PrintDesign oneSlotPage() {
  PrintDesign design = threeSlotPage();
  design.id = QStringLiteral("D2");
  design.elements = {element(ElementType::background(QStringLiteral("F4E9DC")), {0, 0, 1240, 1843}, 0),
                     element(ElementType::photo(1), {60, 60, 1120, 1600}, 1)};
  return design;
}

// The simulated Canon body's still, as the camera hands it over: a JPEG decoded.
QImage canonStill(int number) {
  constexpr int loop = SimulatedScene::loopLength;
  const QByteArray jpeg = SimulatedScene::encodeJpeg(SimulatedScene::draw({1536, 1024}, double(number % loop) / loop));
  return QImage::fromData(jpeg, "JPG");
}

// The booth's long-lived parts, and the clips and take of the simulated devices.
class Booth {
 public:
  Booth() {
    settings.updateActiveEvent([](BoothEvent& event) {
      event.config.designs = {threeSlotPage(), oneSlotPage()};
      event.config.isAutoPrintEnabled = false;
    });
    gallery.setActiveEventFolderName(settings.activeEvent().safeFolderName());
  }

  void session(int number) {
    switch (number % 4) {
      case 0:
        return photoSession(number);
      case 1:
        return gifSession(number);
      case 2:
        return boomerangSession();
      default:
        return videoSession();
    }
  }

  static const char* modeOf(int number) {
    static const char* const modes[] = {"photo", "GIF", "boomerang", "video"};
    return modes[number % 4];
  }

  // Every queue idle and the gallery's listing ended: the booth back on its
  // home screen, which gives the freed memory back as the booth does there.
  // The milliseconds that took.
  double rest() {
    VideoViewModel::exportQueue().sync([] {});
    waitFor([this] { return !gallery.isListing(); });
    QCoreApplication::processEvents();
    QElapsedTimer release;
    release.start();
    HeapTuning::releaseFreedMemory();
    return double(release.nsecsElapsed()) / 1e6;
  }

 private:
  // Three stills turned into the session's originals on the visit's queue, then one page.
  void photoSession(int number) {
    SerialQueue visit(QStringLiteral("com.lumora.photoSessionQueue"));
    const QList<QImage> shots = takeStills(visit, number);
    renderPage(threeSlotPage(), shots);
  }

  // Three stills, one page per shot with the window turned by one, one looping GIF.
  void gifSession(int number) {
    SerialQueue visit(QStringLiteral("com.lumora.gifQueue"));
    const QList<QImage> shots = takeStills(visit, number);
    QList<QImage> frames;
    for (int i = 0; i < shots.size(); ++i)
      frames << renderPage(threeSlotPage(), {shots[i], shots[(i + 1) % 3], shots[(i + 2) % 3]});
    bool saved = false;
    visit.async([&] {
      gallery.saveGif(frames, 0.5);
      SerialQueue::toMain([&] { saved = true; });
    });
    waitFor([&] { return saved; });
  }

  // A 3 s clip of the webcam read into its frames there and back, composed and saved as a GIF.
  void boomerangSession() {
    SerialQueue visit(QStringLiteral("com.lumora.boomerangQueue"));
    const PrintDesign design = oneSlotPage();
    const QString clip = recordWebcam(QStringLiteral("boomerang.mp4"), 3);
    bool saved = false;
    visit.async([&] {
      BoomerangClipProcessor::Settings clipSettings;
      clipSettings.maxSeconds = 3;
      clipSettings.frameSize = BoomerangAnimationRenderer::shotFrameSize(design, 1);
      const QList<QImage> shot = BoomerangClipProcessor::process(clip, clipSettings);
      const QList<QImage> frames = BoomerangAnimationRenderer::composeAnimation(design, {shot});
      gallery.saveGif(frames, BoomerangAnimationRenderer::frameDelay);
      SerialQueue::toMain([&] { saved = true; });
    });
    waitFor([&] { return saved; });
    QFile::remove(clip);
  }

  // A 10 s take of the webcam and the microphone, cropped to 3:2, joined and saved.
  void videoSession() {
    const QString take = recordWebcam(QStringLiteral("take.mp4"), 10);
    const QString sound = recordMicrophone(10);
    const QString cropped = folder.filePath(QStringLiteral("cropped.mp4"));
    bool joined = false;
    VideoViewModel::exportQueue().async([&] {
      media::ClipCropExporter::exportClip(
          take, [](QSize size) { return videoMessageGeometry(size, 1, false, false); }, cropped);
      QFile::remove(take);
      SerialQueue::toMain([&] {
        AudioCaptureManager::mux(cropped, sound, [&](const QString& muxed, const std::optional<RecordingError>&) {
          gallery.saveVideo(muxed);
          QFile::remove(cropped);
          QFile::remove(sound);
          joined = true;
        });
      });
    });
    waitFor([&] { return joined; });
  }

  // The Canon body's stills, each turned and saved as an original on the visit's queue.
  QList<QImage> takeStills(SerialQueue& visit, int number) {
    QList<QImage> shots;
    const QString eventName = settings.activeEvent().safeFolderName();
    for (int i = 0; i < 3; ++i) {
      const QImage still = canonStill(number + i);
      bool stored = false;
      visit.async([&] {
        printManager.saveOriginalPhoto(still, eventName);
        const QImage shot = applyPhotoFilter(PhotoFilterType::normal, still);
        SerialQueue::toMain([&, shot] {
          shots << shot;
          stored = true;
        });
      });
      waitFor([&] { return stored; });
    }
    return shots;
  }

  QImage renderPage(const PrintDesign& design, const QList<QImage>& shots) {
    std::optional<QImage> page;
    bool done = false;
    printManager.processAndPrint(design, shots, [&](const ProcessedDesign& processed) {
      page = processed.design;
      done = true;
    });
    waitFor([&] { return done; });
    return page.value_or(QImage());
  }

  // The test-pattern webcam's frames at its size and rate, written as it records them.
  QString recordWebcam(const QString& name, int seconds) {
    constexpr QSize size{1280, 720};
    constexpr int rate = 15;
    const QString path = folder.filePath(name);
    auto writer = media::Mp4ClipWriter::create(path, {size}, nullptr);
    for (int i = 0; writer && i < seconds * rate; ++i)
      writer->append(webcamScene.frame(quint64(i)), qint64(i) * media::Mp4ClipWriter::timescale / rate);
    if (writer) writer->finish();
    return path;
  }

  QString recordMicrophone(int seconds) {
    constexpr int rate = 48000;
    const QString path = folder.filePath(QStringLiteral("sound.wav"));
    WavFileWriter wav(path, rate, 1);
    std::vector<qint16> samples(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = qint16(int(i % 109) * 220 - 12000);
    wav.write(samples.data(), qint64(samples.size()));
    wav.finish();
    return path;
  }

  QTemporaryDir folder;
  QTemporaryDir pictures;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  MemoryKeyring keyring;
  AppSettings settings{defaults, keyring};
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  PrintManager printManager{settings, defaults, [this]() -> BackendClient& { return backend; }, pictures.path(),
                            QUrl(QStringLiteral("https://site.test"))};
  GalleryManager gallery{pictures.path(), defaults, Clock::system()};
  SimulatedScene webcamScene{{1280, 720}, 4};
};

void BM_EngineMemoryOverSessions(benchmark::State& state) {
  const int sessions = sessionCount();
  std::vector<double> megabytes;
  double longestRelease = 0;
  double keptFreed = 0;
  for (auto _ : state) {
    Booth booth;
    booth.rest();
    std::printf("resting RSS before the first session: %.1f MB\n", statusMegabytes("VmRSS:"));
    for (int number = 0; number < sessions; ++number) {
      booth.session(number);
      longestRelease = std::max(longestRelease, booth.rest());
      megabytes.push_back(statusMegabytes("VmRSS:"));
      const double anonymous = statusMegabytes("RssAnon:");
      const double live = liveHeapMegabytes();
      keptFreed = anonymous - live;
      std::printf("session %d (%s): resting RSS %.1f MB, anonymous %.1f MB, live heap %.1f MB\n", number + 1,
                  Booth::modeOf(number), megabytes.back(), anonymous, live);
      std::fflush(stdout);
    }
  }
  // Session 10 is index 9: the growth counts from its resting set to the last one's.
  state.counters["growth_MB"] = megabytes.back() - megabytes[settledSession - 1];
  state.counters["slope_MB_per_session"] = slopeFrom(megabytes, settledSession - 1);
  state.counters["last_MB"] = megabytes.back();
  // What the allocator still keeps after the last session, freed but resident.
  state.counters["kept_freed_MB"] = keptFreed;
  state.counters["longest_release_ms"] = longestRelease;
}
BENCHMARK(BM_EngineMemoryOverSessions)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  // As the booth starts.
  lumora::HeapTuning::keepLargeBlocksMapped();
  lumora::useOffscreenUnlessAsked();
  QGuiApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv, {},
      {{"Engines' resting RSS growth, session 10 to the last (MB)", "BM_EngineMemoryOverSessions", "growth_MB", 50.0},
       {"Engines' resting RSS slope from session 10 (MB per session)", "BM_EngineMemoryOverSessions",
        "slope_MB_per_session", 0.5},
       {"Freed memory still resident after the last session (MB)", "BM_EngineMemoryOverSessions", "kept_freed_MB",
        50.0}});
}
