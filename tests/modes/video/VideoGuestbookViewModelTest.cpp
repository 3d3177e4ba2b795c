/*
 * Walks guests through the guestbook screen: name, preparation, countdown, recording, processing,
 * then the thank-you or an error. Timers run on the rig's scheduler, which moves when a test
 * advances it, while joining and exporting clips take real time and are waited for. Recorder and
 * microphone are scripted, so tests choose the order in which picture and sound arrive, or that
 * one fails. Results are read from the model's step, the stored files, the pending uploads, the
 * reports and the device counters.
 */
#include "modes/video/VideoGuestbookViewModel.h"

#include "VideoRig.h"
#include "core/Log.h"
#include "platform/ffmpeg/MediaProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using media::MediaProbe;
using media::MediaStreamInfo;
using GuestbookStep = VideoGuestbookViewModel::VideoGuestbookStep;
using ::testing::Contains;
using ::testing::ElementsAre;

class VideoGuestbookViewModelTest : public ::testing::Test, protected VideoRig {
 protected:
  // The model goes first, while the rig's devices and scheduler still stand; settling afterwards
  // lets work that is already queued run out before they go too.
  ~VideoGuestbookViewModelTest() override {
    model.reset();
    settle();
  }

  VideoGuestbookViewModel& makeModel() {
    // The new model is built before the assignment destroys the old one, so a reference from an
    // earlier call is no longer valid after this line.
    model = newGuestbookVisit();
    model->viewAppeared();
    return *model;
  }
  // From the name step to a running take, in virtual time.
  void startTake(const QString& name = QStringLiteral("LEA")) {
    makeModel();
    model->setGuestName(name);
    ASSERT_TRUE(model->commitName());
    model->prepAppeared();
    model->startCountdown();
    // Three seconds finish the rig's default countdown, which the assertion below confirms.
    scheduler.advance(3s);
    ASSERT_EQ(model->currentStep(), GuestbookStep::recording);
  }
  bool waitForStep(GuestbookStep step) {
    // Real time, up to 30 seconds, because encoding does not follow the scheduler. Virtual time
    // stands still meanwhile, so timers set on reaching the step have not begun to run down.
    return QTest::qWaitFor([&] { return model->currentStep() == step; }, 30000);
  }
  QStringList stored() const { return QDir(guestbookFolder()).entryList(QDir::Files); }

  std::unique_ptr<VideoGuestbookViewModel> model;
};

TEST_F(VideoGuestbookViewModelTest, OnlyANameThatIsNotBlankOpensThePreparation) {
  struct Case {
    QString typed;
    bool accepted;
  };
  for (const Case& c : {Case{QString(), false}, Case{QStringLiteral("   "), false}, Case{QStringLiteral(" \t"), false},
                        Case{QStringLiteral(" LEA "), true}}) {
    SCOPED_TRACE(c.typed.toStdString());
    VideoGuestbookViewModel& view = makeModel();
    view.setGuestName(c.typed);
    EXPECT_EQ(view.commitName(), c.accepted);
    EXPECT_EQ(view.currentStep(), c.accepted ? GuestbookStep::prep : GuestbookStep::nameInput);
    // Blanks decide whether the name is accepted, but they are not trimmed from what the guest
    // sees.
    EXPECT_EQ(view.guestName(), c.typed) << "the name stays as typed";
  }
  // The last case was accepted, so the model stands at the preparation; going back must keep the
  // typed name.
  model->editName();
  EXPECT_EQ(model->currentStep(), GuestbookStep::nameInput);
  EXPECT_EQ(model->guestName(), QStringLiteral(" LEA "));
}

TEST_F(VideoGuestbookViewModelTest, TheScreenTurnsTheServoOnlyWithPowerSwitching) {
  makeModel();
  EXPECT_EQ(servoTurns, 1);
  // The count stays at 1 after the second visit, so the setting is honoured by a newly opened
  // screen.
  defaults.setValue(QStringLiteral("enableArduinoPower"), false);
  makeModel();
  EXPECT_EQ(servoTurns, 1);
}

TEST_F(VideoGuestbookViewModelTest, ThePreparationStartsThePreviewTheMeterAndTheLampUntilItGoes) {
  configure([](EventConfig& c) { c.selectedCameraID = QStringLiteral("cam-2"); });
  VideoGuestbookViewModel& view = makeModel();
  view.setGuestName(QStringLiteral("LEA"));
  view.commitName();
  view.prepAppeared();
  EXPECT_THAT(previews, ElementsAre(QStringLiteral("cam-2")));
  EXPECT_THAT(metered, ElementsAre(QStringLiteral("usb-microphone")));
  EXPECT_EQ(view.micBreathScale(), VideoGuestbookViewModel::micBreathPeak);
  // Records the lamp at each signal, so the list shows the changes and not merely the final state.
  QList<bool> lamp;
  QObject::connect(&view, &VideoGuestbookViewModel::micChanged, [&] { lamp << view.micLightOn(); });
  // Long enough for the lamp to go on and off once. The five seconds after the preparation goes
  // would add further entries if its timer were still running.
  scheduler.advance(2600ms);
  EXPECT_THAT(lamp, ElementsAre(true, false));
  view.prepDisappeared();
  scheduler.advance(5s);
  EXPECT_EQ(lamp.size(), 2);
  view.setAudioLevel(-12.5f);
  EXPECT_EQ(view.audioLevel(), -12.5f);
}

TEST_F(VideoGuestbookViewModelTest, TheCountdownShowsEachNumberASecondThenStartsTheTake) {
  struct Case {
    qint64 countdown;
    QList<int> shown;
    std::chrono::milliseconds recordingAt;
  };
  // A countdown of 0 still waits one second, as 1 does, but shows nothing except 0. The others
  // take as many seconds as their number.
  for (const Case& c : {Case{3, {3, 2, 1, 0}, 3s}, Case{1, {1, 0}, 1s}, Case{0, {0}, 1s}}) {
    SCOPED_TRACE(c.countdown);
    configure([&](EventConfig& config) { config.livredorCountdown = c.countdown; });
    VideoGuestbookViewModel& view = makeModel();
    view.setGuestName(QStringLiteral("LEA"));
    view.commitName();
    // The recorder is shared by all three passes, so its count is compared with the value before
    // this one.
    const int startsBefore = webcam.starts;
    view.startCountdown();
    // Starting already sets the first number, before the connection below exists, so the list
    // begins with it.
    QList<int> shown{view.countdownValue()};
    QObject::connect(&view, &VideoGuestbookViewModel::stateChanged, [&] {
      // The signal may come without a new number, so repeats are left out.
      if (shown.last() != view.countdownValue()) shown << view.countdownValue();
    });
    // Stopping one millisecond short and then stepping over the edge pins the start to the exact
    // tick.
    scheduler.advance(c.recordingAt - 1ms);
    EXPECT_EQ(view.currentStep(), GuestbookStep::countdown);
    scheduler.advance(1ms);
    EXPECT_EQ(view.currentStep(), GuestbookStep::recording);
    EXPECT_EQ(webcam.starts, startsBefore + 1);
    EXPECT_EQ(shown, c.shown);
    // Leaving ends the running take, so that it cannot spill into the next pass.
    view.viewDisappeared();
    settle();
  }
}

TEST_F(VideoGuestbookViewModelTest, CancelJustBeforeTheLastTickStartsNoTake) {
  VideoGuestbookViewModel& view = makeModel();
  view.setGuestName(QStringLiteral("LEA"));
  view.commitName();
  view.prepAppeared();
  view.startCountdown();
  // One millisecond before the tick that would start the take. The ten seconds after the cancel
  // would let a forgotten timer fire.
  scheduler.advance(2999ms);
  view.cancelRecording();
  scheduler.advance(10s);
  EXPECT_EQ(webcam.starts, 0);
  EXPECT_EQ(view.currentStep(), GuestbookStep::nameInput);
  EXPECT_EQ(view.guestName(), QString());
  EXPECT_EQ(previewStops, 1);
  EXPECT_GE(mic.stops, 1);
  EXPECT_EQ(homes, 0) << "the guest stays on the guestbook";
}

TEST_F(VideoGuestbookViewModelTest, TheClockCountsThirtyDownToOneRedFromFiveAndStopsOnTheThirtiethTick) {
  mic.ending = ScriptedMicrophone::Ending::never;
  startTake();
  QStringList clock{model->recordingClockText()};
  QList<bool> red{model->recordingClockIsRed()};
  // Twenty-nine ticks plus the reading at the start make thirty entries. Entry n is the clock
  // after n seconds, so entry 25 reads 30 - 25 = 5, the first one in red.
  for (int second = 1; second < 30; ++second) {
    scheduler.advance(1s);
    clock << model->recordingClockText();
    red << model->recordingClockIsRed();
  }
  EXPECT_EQ(clock.first(), QStringLiteral("00:30"));
  EXPECT_EQ(clock.last(), QStringLiteral("00:01"));
  EXPECT_EQ(clock.at(25), QStringLiteral("00:05"));
  EXPECT_EQ(red.indexOf(true), 25);
  EXPECT_EQ(webcam.stops, 0);
  // The thirtieth tick ends the take instead of lowering the clock, which is why 00:01 remains on
  // show.
  scheduler.advance(1s);
  EXPECT_EQ(webcam.stops, 1);
  EXPECT_EQ(mic.stopRecordings, 1);
  EXPECT_EQ(model->recordingClockText(), QStringLiteral("00:01")) << "it never reads 00:00";
  // A clock still ticking would ask for a second stop here.
  scheduler.advance(10s);
  EXPECT_EQ(webcam.stops, 1);
}

TEST_F(VideoGuestbookViewModelTest, AMessageIsStoredUnderTheNameQueuedReportedAndThankedForEightSeconds) {
  LogCapture log;
  startTake(QStringLiteral("  Zoé Martin "));
  scheduler.advance(10s);
  model->stopRecording();
  EXPECT_EQ(webcam.stops, 1) << "the guest may stop early";
  ASSERT_TRUE(waitForStep(GuestbookStep::result)) << model->errorMessage().toStdString();
  // The step has changed, but queued work may still be due, so it is given its turn before the
  // upload and the report are checked.
  settle();

  const QString expected = guestbookFolder() + QStringLiteral("/guestbook_Zo_Martin.mp4");
  EXPECT_EQ(model->finalVideoURL(), expected);
  EXPECT_EQ(stored(), QStringList{QStringLiteral("guestbook_Zo_Martin.mp4")});
  EXPECT_EQ(cloud.pendingUploads(), QStringList{expected});
  EXPECT_EQ(reports, QStringList{settings.activeEvent().safeFolderName()});
  const auto info = MediaProbe::probe(expected);
  ASSERT_TRUE(info);
  EXPECT_NE(info->first(MediaStreamInfo::Kind::audio), nullptr);
  EXPECT_THAT(log.lines(), Contains(QStringLiteral("🎬 Fusion de l'audio et de la vidéo en cours...")));
  EXPECT_THAT(log.lines(),
              Contains(QStringLiteral(
                  "🔄 Traitement de la vidéo (Portrait: false, Inverted: false, Mirror: false, Zoom: 1.0x)...")));
  EXPECT_THAT(log.lines(), Contains(QStringLiteral("📁 Vidéo sauvegardée en local avec succès : ") + expected));
  EXPECT_EQ(temporary.files(), QStringList{}) << "the stored copy holds the message";

  // The eight seconds count from the result step; the wait above took real time and used up none
  // of them.
  scheduler.advance(8s - 1ms);
  EXPECT_EQ(homes, 0);
  scheduler.advance(1ms);
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(model->currentStep(), GuestbookStep::nameInput);
  // The return home must happen once, even when the screen stays open long afterwards.
  scheduler.advance(30s);
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(previewStops, 0) << "the preview runs on behind the home screen";
}

TEST_F(VideoGuestbookViewModelTest, ReturningHomeEarlyFromTheThankYouGoesOnce) {
  startTake();
  model->stopRecording();
  ASSERT_TRUE(waitForStep(GuestbookStep::result));
  model->resetAndGoHome();
  // Outlasts the eight seconds, so a thank-you timer that survived the early return would count a
  // second trip home.
  scheduler.advance(20s);
  EXPECT_EQ(homes, 1);
}

TEST_F(VideoGuestbookViewModelTest, EveryWayTheSoundEndsStillStoresTheMessage) {
  struct Case {
    const char* name;
    QString microphone;
    ScriptedMicrophone::Ending ending;
    bool soundFirst;
    bool sound;
    QString logged;
  };
  const Case cases[] = {
      {"sound after the clip", QStringLiteral("usb-microphone"), ScriptedMicrophone::Ending::byTest, false, true, {}},
      {"sound before the clip", QStringLiteral("usb-microphone"), ScriptedMicrophone::Ending::byTest, true, true, {}},
      {"no microphone", QString(), ScriptedMicrophone::Ending::never, false, false, {}},
      {"a failed take", QStringLiteral("usb-microphone"), ScriptedMicrophone::Ending::fails, false, false,
       QStringLiteral("⚠️ Erreur audio (non bloquante) : Micro débranché.")},
      {"a take that never ends", QStringLiteral("usb-microphone"), ScriptedMicrophone::Ending::never, false, false,
       QStringLiteral("⚠️ Le son n'est pas arrivé : vidéo gardée sans son")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    configure([&](EventConfig& config) { config.audioInputDeviceID = c.microphone; });
    mic.ending = c.ending;
    const qsizetype reportsBefore = reports.size();
    startTake();
    // The sound is delivered while the camera still runs, so the model has to keep it until the
    // clip ends.
    if (c.soundFirst) mic.finishTake();
    model->stopRecording();
    // Lets the clip arrive, so that the sound alone is outstanding in the check below.
    settle();
    if (c.ending == ScriptedMicrophone::Ending::byTest && !c.soundFirst) {
      EXPECT_EQ(model->currentStep(), GuestbookStep::recording) << "the join waits for the sound";
      mic.finishTake();
    }
    // With a microphone chosen but silent, the model waits out the grace period before going on
    // without sound. With no microphone the empty answer came at once and there is nothing to wait
    // for.
    if (c.ending == ScriptedMicrophone::Ending::never && !c.microphone.isEmpty()) {
      scheduler.advance(VideoViewModel::audioGracePeriod - 1ms);
      EXPECT_EQ(model->currentStep(), GuestbookStep::recording);
      scheduler.advance(1ms);
    }
    ASSERT_TRUE(waitForStep(GuestbookStep::result)) << model->errorMessage().toStdString();
    settle();
    EXPECT_EQ(reports.size(), reportsBefore + 1);
    const auto info = MediaProbe::probe(model->finalVideoURL());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->first(MediaStreamInfo::Kind::audio) != nullptr, c.sound);
    if (!c.logged.isEmpty()) {
      EXPECT_THAT(log.lines(), Contains(c.logged));
    }
    // If the take is still pending, its sound now comes too late and must not store a second
    // message; otherwise this does nothing. The five names below show one file for each case.
    mic.finishTake();
    settle();
  }
  EXPECT_THAT(stored(), ElementsAre(QStringLiteral("guestbook_LEA.mp4"), QStringLiteral("guestbook_LEA_2.mp4"),
                                    QStringLiteral("guestbook_LEA_3.mp4"), QStringLiteral("guestbook_LEA_4.mp4"),
                                    QStringLiteral("guestbook_LEA_5.mp4")));
}

TEST_F(VideoGuestbookViewModelTest, AFailedClipShowsTheErrorAndStopsTheDevices) {
  struct Case {
    ScriptedRecorder::Ending ending;
    QString message;
  };
  for (const Case& c :
       {Case{ScriptedRecorder::Ending::error, QStringLiteral("Erreur vidéo : Connexion vidéo introuvable.")},
        Case{ScriptedRecorder::Ending::nothing, QStringLiteral("Erreur vidéo : Aucune vidéo n'a été reçue.")}}) {
    SCOPED_TRACE(c.message.toStdString());
    webcam.ending = c.ending;
    // The rig's counters run on through both cases, so each is measured from its own start.
    const int previewStopsBefore = previewStops;
    const int micStopsBefore = mic.stops;
    startTake();
    model->stopRecording();
    ASSERT_TRUE(waitForStep(GuestbookStep::error));
    EXPECT_EQ(model->errorMessage(), c.message);
    EXPECT_EQ(previewStops, previewStopsBefore + 1);
    EXPECT_GT(mic.stops, micStopsBefore);
    // Well beyond the eight seconds of the thank-you, to show that the error does not go home by
    // itself.
    scheduler.advance(60s);
    settle();
    EXPECT_EQ(model->currentStep(), GuestbookStep::error) << "only the button leaves the error";
    // Pressed once in each case, which accounts for the two trips home below.
    model->resetAndGoHome();
  }
  EXPECT_EQ(homes, 2);
  EXPECT_EQ(stored(), QStringList{});
  EXPECT_EQ(reports, QStringList{});
}

TEST_F(VideoGuestbookViewModelTest, LeavingMidTakeStopsEverythingAndStoresNothing) {
  startTake();
  scheduler.advance(5s);
  const int micStopsBefore = mic.stops;
  model->viewDisappeared();
  // Stopping makes the recorder deliver a finished clip all the same, so the model must refuse it
  // and remove its file, as the empty folders below confirm.
  EXPECT_EQ(webcam.stops, 1);
  EXPECT_GT(mic.stops, micStopsBefore);
  const QString clock = model->recordingClockText();
  scheduler.advance(60s);
  settle();
  // Stopping the microphone has already dropped the completion, so this late sound reaches nobody.
  mic.finishTake();
  settle();
  // The clock stands where it was when the guest left, so its timer has stopped as well.
  EXPECT_EQ(model->recordingClockText(), clock);
  EXPECT_EQ(model->currentStep(), GuestbookStep::recording);
  EXPECT_EQ(stored(), QStringList{});
  EXPECT_EQ(cloud.pendingUploads(), QStringList{});
  EXPECT_EQ(temporary.files(), QStringList{});
}

TEST_F(VideoGuestbookViewModelTest, AMessageWhoseTakeEndedIsStoredEvenWhenTheScreenGoes) {
  startTake();
  model->stopRecording();
  // Processing begins once the take is over, and from here on the message has to be kept.
  ASSERT_TRUE(waitForStep(GuestbookStep::processing));
  model->viewDisappeared();
  // With the model destroyed, storing, queueing and reporting must finish without it.
  model.reset();
  // There is no model left to ask for its step, so the report marks the end of the work.
  EXPECT_TRUE(QTest::qWaitFor([&] { return reports.size() == 1; }, 30000));
  settle();
  EXPECT_EQ(stored(), QStringList{QStringLiteral("guestbook_LEA.mp4")});
  EXPECT_EQ(cloud.pendingUploads().size(), 1);
}

}  // namespace
}  // namespace lumora::test
