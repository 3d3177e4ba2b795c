/*
 * Drives AudioCaptureManager through a synthetic input and a virtual scheduler, then checks its
 * level meter, its WAV takes and the joining of sound to a video. In the first fixture a request
 * is followed by settle(), so that control-queue work and the completion it posts back are done
 * before ClipOutcomes is read. The muxing fixture writes real MP4 and WAV files, waits for the
 * join in wall-clock time and reads the result back with MediaProbe.
 */
#include "devices/audio/AudioCaptureManager.h"

#include "core/Log.h"
#include "devices/audio/SyntheticAudioInput.h"
#include "devices/recording/ClipOutcomes.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"
#include "support/OwnTemporaryFolder.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using media::MediaInfo;
using media::MediaProbe;
using media::MediaStreamInfo;

const QString kMicrophone = QStringLiteral("synthetic-microphone");

class AudioCaptureManagerTest : public ::testing::Test {
 public:
  // Declared first, so it is in place before the manager is built and outlives every other member.
  OwnTemporaryFolder temporary;
  // Lets work cross between the control queue and the main thread: sync waits for what is queued,
  // processEvents delivers what was posted back. A delivered event may queue more work, hence the
  // three rounds; a longer chain of hand-overs would need more.
  void settle() {
    for (int round = 0; round < 3; ++round) {
      manager.controlQueue().sync([] {});
      QCoreApplication::processEvents();
    }
  }

  // Settles after moving virtual time, because a timer that fires may only queue work whose effect
  // is not visible yet.
  void advance(std::chrono::milliseconds span) {
    scheduler.advance(span);
    settle();
  }

  VirtualScheduler scheduler;
  SequentialUuidSource uuids;
  SyntheticAudioInput input{{kMicrophone, QStringLiteral("usb-microphone")}};
  // Built from the three objects above, so it must stay below them: members are destroyed in
  // reverse order, and the manager has to go first.
  AudioCaptureManager manager{input, scheduler, uuids};
  ClipOutcomes outcomes;
  LogCapture log;
};

// Gives the stream's own duration, not the container's. An unreadable file or a missing stream
// counts as 0, so a caller expecting a real length fails its check instead of dereferencing null.
double seconds(const QString& file, MediaStreamInfo::Kind kind) {
  const std::optional<MediaInfo> info = MediaProbe::probe(file);
  const MediaStreamInfo* stream = info ? info->first(kind) : nullptr;
  return stream ? stream->durationSeconds : 0;
}

TEST_F(AudioCaptureManagerTest, AnEmptyDeviceMeansNoSoundAndTouchesNoMicrophone) {
  // The completion still runs once, with neither a file nor an error: that pair means "no sound
  // wanted" and differs from a failed take.
  manager.startRecording({}, outcomes.completion());
  manager.startMetering({});
  settle();
  ASSERT_EQ(outcomes.count(), 1);
  EXPECT_EQ(outcomes.last().file, QString());
  EXPECT_EQ(outcomes.last().error, std::nullopt);
  EXPECT_TRUE(outcomes.last().onMainThread);
  EXPECT_EQ(manager.audioLevel(), -50);
  EXPECT_EQ(input.attachCount(), 0);
}

TEST_F(AudioCaptureManagerTest, TheMeterShowsTheFirstChannelsPowerEveryTenthOfASecondAndMinusFiftyWhenIdle) {
  manager.startMetering(kMicrophone);
  settle();
  input.hearTone(0.2, 440, 0.5);
  EXPECT_EQ(manager.audioLevel(), -50) << "the level moves only on the meter's tick";
  advance(100ms);
  // A sine of amplitude 0.5 has a power of 0.125: -9.03 dB.
  EXPECT_NEAR(manager.audioLevel(), -9.03, 0.1);

  manager.stop();
  settle();
  EXPECT_EQ(manager.audioLevel(), -50);
  EXPECT_FALSE(input.isRunning());
  EXPECT_EQ(input.attachedDevice(), QString());
  // Ten meter periods pass here, so a tick still alive after stop() would have the chance to move
  // the level.
  advance(1s);
  EXPECT_EQ(manager.audioLevel(), -50);
}

TEST_F(AudioCaptureManagerTest, ATakeIsAWavInTheTemporaryFolderAndClosesTheMicrophoneUnlessMetering) {
  // The order of the passes matters. Metering started in the second pass is not stopped, so with
  // the order reversed the microphone would still be running after the pass that expects it
  // closed.
  for (bool metering : {false, true}) {
    SCOPED_TRACE(metering ? "metering" : "not metering");
    if (metering) manager.startMetering(kMicrophone);
    manager.startRecording(QStringLiteral("unknown-microphone"), outcomes.completion());
    settle();
    EXPECT_EQ(input.attachedDevice(), kMicrophone) << "an unknown device records from the default one";
    input.hearTone(1.5);
    manager.stopRecording();
    settle();

    // Guards the next line, since last() must not be called on an empty list.
    ASSERT_FALSE(outcomes.list.isEmpty());
    const ClipOutcome outcome = outcomes.last();
    EXPECT_TRUE(outcome.onMainThread);
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_EQ(QFileInfo(outcome.file).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // The identifier source runs on across both passes, so the final digit may be 1 or 2.
    EXPECT_THAT(QFileInfo(outcome.file).fileName().toStdString(),
                ::testing::MatchesRegex("audio_00000000-0000-0000-0000-00000000000[12]\\.wav"));
    EXPECT_NEAR(seconds(outcome.file, MediaStreamInfo::Kind::audio), 1.5, 0.01);
    EXPECT_EQ(input.isRunning(), metering);
  }
  EXPECT_EQ(outcomes.count(), 2);
}

// File and error are independent results: a take with sound can deliver both. Without sound there
// is no file, and the platform's message, when there is one, takes the place of the general "Aucun
// son enregistré."
TEST_F(AudioCaptureManagerTest, ATakeThatHoldsSoundIsKeptEvenWithAPlatformError) {
  struct Case {
    const char* name;
    double heard;
    const char* platformError;
    bool kept;
    const char* error;
  };
  const Case cases[] = {
      {"sound and an error", 0.5, "Erreur du microphone (3)", true, "Erreur du microphone (3)"},
      {"nothing heard", 0, nullptr, false, "Aucun son enregistré."},
      {"nothing heard and an error", 0, "Erreur du microphone (3)", false, "Erreur du microphone (3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    outcomes.list.clear();
    manager.startRecording(kMicrophone, outcomes.completion());
    settle();
    input.hearTone(c.heard);
    // The failure comes before stopRecording(), so it belongs to the take that is about to be
    // closed.
    if (c.platformError) input.failTake(QString::fromUtf8(c.platformError));
    manager.stopRecording();
    settle();
    ASSERT_EQ(outcomes.count(), 1);
    EXPECT_EQ(outcomes.last().file.isEmpty(), !c.kept);
    EXPECT_EQ(outcomes.last().errorText(), QString::fromUtf8(c.error));
    if (c.kept) {
      EXPECT_TRUE(QFile::exists(outcomes.last().file));
    }
  }
}

TEST_F(AudioCaptureManagerTest, ANewTakeFirstDeliversTheRunningOneWithAllItsSound) {
  ClipOutcomes second;
  manager.startRecording(kMicrophone, outcomes.completion());
  settle();
  input.hearTone(1.0);
  // No stopRecording() precedes this call, so the new request itself must close the first take.
  // The lengths differ on purpose: samples leaking from one take into the other would give 1.5 s,
  // and swapped completions would exchange 1.0 and 0.5.
  manager.startRecording(kMicrophone, second.completion());
  settle();
  input.hearTone(0.5);
  manager.stopRecording();
  settle();

  ASSERT_EQ(outcomes.count(), 1);
  ASSERT_EQ(second.count(), 1);
  EXPECT_NEAR(seconds(outcomes.last().file, MediaStreamInfo::Kind::audio), 1.0, 0.01);
  EXPECT_NEAR(seconds(second.last().file, MediaStreamInfo::Kind::audio), 0.5, 0.01);
}

// The final count of 0 covers both halves: stopRecording() with no take running has nothing to
// report, and stop() drops the completion of the take it ends.
TEST_F(AudioCaptureManagerTest, StopEndsATakeWithoutItsCompletionAndStopRecordingAloneDoesNothing) {
  manager.stopRecording();
  settle();
  manager.startRecording(kMicrophone, outcomes.completion());
  settle();
  input.hearTone(0.5);
  manager.stop();
  settle();
  EXPECT_EQ(outcomes.count(), 0);
  EXPECT_FALSE(input.isRunning());
  EXPECT_EQ(input.attachedDevice(), QString());
}

TEST_F(AudioCaptureManagerTest, AMicrophoneThatStopsByItselfIsStartedAgainWhileNeeded) {
  manager.startMetering(kMicrophone);
  settle();
  input.breakDown();
  settle();
  EXPECT_TRUE(input.isRunning());

  // After stop() nothing needs the microphone, so the same breakdown must not bring it back.
  manager.stop();
  settle();
  input.breakDown();
  settle();
  EXPECT_FALSE(input.isRunning());
}

TEST_F(AudioCaptureManagerTest, WithoutAnyMicrophoneATakeFailsAtOnce) {
  SyntheticAudioInput none{{}};
  AudioCaptureManager bare{none, scheduler, uuids};
  bare.startRecording(kMicrophone, outcomes.completion());
  // settle() would drain the queue of the fixture's manager, not that of this local one, so the
  // hand-over is done by hand.
  bare.controlQueue().sync([] {});
  QCoreApplication::processEvents();
  ASSERT_EQ(outcomes.count(), 1);
  EXPECT_EQ(outcomes.last().file, QString());
  EXPECT_EQ(outcomes.last().errorText(), "Aucun microphone disponible.");
}

// --- muxing ---------------------------------------------------------------------

class MuxTest : public ::testing::Test {
 public:
  OwnTemporaryFolder temporary;
  // Writes 30 frames per second, stamped 20 units apart, so 600 units make a second: 10 s gives
  // 300 frames ending at 6000. The red value changes from frame to frame and wraps at 256 to stay
  // a valid colour.
  QString clip(const char* name, double length, int rotation = 0) {
    const QString file = dir.filePath(QString::fromLatin1(name));
    QString error;
    auto writer = media::Mp4ClipWriter::create(file, {QSize(160, 96), rotation}, &error);
    EXPECT_TRUE(writer) << error.toStdString();
    QImage frame(160, 96, QImage::Format_RGB32);
    const int frames = int(std::lround(length * 30));
    for (int i = 0; i < frames; ++i) {
      frame.fill(QColor(i % 256, 90, 160));
      writer->append(frame, i * 20);
    }
    EXPECT_EQ(writer->finish(), std::nullopt);
    return file;
  }

  // Writes a mono sine at 48000 samples per second. A step of 0.0575 radians per sample gives
  // about 439 Hz, and the peak of 8000 stays well inside 16 bits.
  QString tone(const char* name, double length) {
    const QString file = dir.filePath(QString::fromLatin1(name));
    WavFileWriter writer(file, 48000, 1);
    std::vector<qint16> samples(size_t(std::lround(length * 48000)));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = qint16(8000 * std::sin(double(i) * 0.0575));
    writer.write(samples.data(), qint64(samples.size()));
    EXPECT_EQ(writer.finish(), std::nullopt);
    return file;
  }

  // Turns the callback of mux into a return value. Pumping events here is what lets the completion
  // reach the main thread; after 60 s without one the check fails and an empty outcome is
  // returned, so last() is not called on an empty list.
  ClipOutcome mux(const QString& video, const QString& audio) {
    ClipOutcomes outcomes;
    AudioCaptureManager::mux(video, audio, outcomes.completion());
    // The join runs on its own queue: wait for its hand-back (real work, not a timer).
    const QDeadlineTimer deadline(60s);
    while (outcomes.count() == 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(outcomes.count(), 1);
    if (outcomes.count() != 1) return {};
    return outcomes.last();
  }

  // QTemporaryDir makes its own folder below QDir::tempPath(), so files in here do not lie
  // directly in the temporary folder. The discard test relies on that for its third file.
  QTemporaryDir dir;
  LogCapture log;
};

TEST_F(MuxTest, TheSoundIsCutToTheVideosLengthAndTheFileKeepsTheVideosLength) {
  struct Case {
    const char* name;
    double sound;
    double expectedSound;
  };
  const QString video = clip("clip.mp4", 10);
  // One sound is longer than the 10 s video and one shorter: 12 s is cut to 10, while 8 s stays 8
  // and is not stretched, with the file at 10 s both times.
  for (const Case& c : {Case{"12 s of tone", 12, 10}, Case{"8 s of tone", 8, 8}}) {
    SCOPED_TRACE(c.name);
    const ClipOutcome outcome = mux(video, tone("tone.wav", c.sound));
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_TRUE(outcome.onMainThread);
    EXPECT_TRUE(QFileInfo(outcome.file).fileName().startsWith("muxed_"));
    const std::optional<MediaInfo> info = MediaProbe::probe(outcome.file);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->durationSeconds, 10, 0.05);
    EXPECT_NEAR(seconds(outcome.file, MediaStreamInfo::Kind::video), 10, 0.05);
    const MediaStreamInfo* sound = info->first(MediaStreamInfo::Kind::audio);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->codec, "aac");
    EXPECT_NEAR(sound->durationSeconds, c.expectedSound, 0.05);
  }
}

TEST_F(MuxTest, APortraitClipKeepsItsRotationAndItsPicture) {
  const QString video = clip("portrait.mp4", 2, 90);
  const ClipOutcome outcome = mux(video, tone("tone.wav", 2));
  const std::optional<MediaInfo> info = MediaProbe::probe(outcome.file);
  ASSERT_TRUE(info);
  const MediaStreamInfo* picture = info->first(MediaStreamInfo::Kind::video);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->rotationDegrees, 90);
  // The rotation is carried as a property of the stream, so the coded size stays 160x96 and is not
  // swapped to 96x160.
  EXPECT_EQ(picture->size, QSize(160, 96));
  EXPECT_EQ(picture->pts.size(), 60) << "the picture is copied, frame for frame";
}

TEST_F(MuxTest, WithoutUsableSoundTheVideoComesBack) {
  const QString video = clip("clip.mp4", 1);
  ClipOutcomes atOnce;
  AudioCaptureManager::mux(video, {}, atOnce.completion());
  ASSERT_EQ(atOnce.count(), 1) << "no audio file: answered before mux returns";
  EXPECT_EQ(atOnce.last().file, video);
  EXPECT_EQ(atOnce.last().error, std::nullopt);

  // A path that leads to no file is a failure, unlike the empty path above: the video still comes
  // back, but with an error text and one log line.
  const ClipOutcome missing = mux(video, dir.filePath("gone.wav"));
  EXPECT_EQ(missing.file, video);
  EXPECT_EQ(missing.errorText(), "Le son n'a pas pu être ajouté à la vidéo.");
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines().first().startsWith("❌ Audio: mixage du son impossible, vidéo seule gardée ("));
  EXPECT_TRUE(QFile::exists(video)) << "the inputs are left as they are";
}

TEST_F(MuxTest, OnlyTheComponentsOwnTemporaryFilesAreDiscarded) {
  // Each file breaks at most one condition: the first has the right folder and name, the second
  // only the right folder, the third only the right kind of name. All are created first, so a
  // refusal cannot come from a missing file.
  const QString own = QDir(QDir::tempPath()).filePath("muxed_00000000-0000-0000-0000-0000000000AB.mp4");
  const QString foreign = QDir(QDir::tempPath()).filePath("holiday-00000000.mp4");
  const QString elsewhere = dir.filePath("audio_00000000-0000-0000-0000-0000000000AB.wav");
  for (const QString& file : {own, foreign, elsewhere}) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_TRUE(AudioCaptureManager::discardTemporaryFile(own));
  EXPECT_FALSE(AudioCaptureManager::discardTemporaryFile(foreign));
  EXPECT_FALSE(AudioCaptureManager::discardTemporaryFile(elsewhere));
  EXPECT_FALSE(QFile::exists(own));
  EXPECT_TRUE(QFile::exists(foreign));
  EXPECT_TRUE(QFile::exists(elsewhere));
}

}  // namespace
}  // namespace lumora::test
