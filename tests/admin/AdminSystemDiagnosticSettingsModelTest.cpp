/*
 * Drives the diagnostics model through its public calls and checks the texts, flags, alerts and
 * change signals that come back. The fixture controls what the model reads: kernel figures come
 * from files in a temporary folder, free space from a field, camera states from the simulated
 * bodies, and the photo source, printers and shutdown time from the active event. build() starts
 * the cameras and writes the photo source before it makes the model, and processor and memory
 * figures need open() first. The monitor runs on the simulated scheduler, while answers from the
 * print engine are awaited in real time.
 */
#include "admin/AdminSystemDiagnosticSettingsModel.h"

#include "SimulatedCamerasTest.h"
#include "cloud/AuthManager.h"
#include "photo/PrintManager.h"
#include "photo/PrintedPdf.h"
#include "settings/HardwareControllerKeys.h"
#include "support/InMemorySecureStore.h"

#include <QFile>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;

// The health dashboard over the simulated Canon and Sony bodies, the
// synthetic webcam, a queue that sends nothing, the print engine and kernel
// figures written by the test.
class AdminSystemDiagnosticSettingsModelTest : public SimulatedCamerasTest {
 protected:
  // A test that does not call build() itself runs with the Canon as the event's source and a
  // default camera set-up.
  void SetUp() override { build(QStringLiteral("canon"), {}); }

  // Tests that walk through several sources call this again for each case, so one case leaves no
  // model behind for the next. The photo source is stored before the model is made, so the model
  // finds it in the active event from the start.
  void build(const QString& source, Cameras cameras) {
    startCameras(cameras);
    settings.updateActiveEvent([&](BoothEvent& event) { event.config.photoSource = source; });
    model = std::make_unique<AdminSystemDiagnosticSettingsModel>(AdminSystemDiagnosticSettingsModel::Collaborators{
        .settings = settings,
        .defaults = defaults,
        .canon = *manager,
        .sony = *sony,
        .webcam = *capture->manager,
        .cloud = cloud,
        .printing = printing,
        .makeMonitor = [this] { return std::make_unique<SystemMonitor>(scheduler, statPath(), meminfoPath()); },
        .mediaFolder = [this] { return mediaFolder; },
        .availableBytes = [this](const QString& path) {
          // The path is recorded so that a test can check which volume was asked about. The answer
          // is read from the field at each call, so a test changes the free space just by
          // assigning freeBytes.
          askedPaths << path;
          return freeBytes;
        },
        .auth = &auth});
    // The Sony controller's first scan comes half a second after it starts.
    runAll(600ms);
  }
  // The model holds references to the cameras of the base fixture, so it is destroyed before the
  // base is torn down.
  void TearDown() override {
    model.reset();
    SimulatedCamerasTest::TearDown();
  }

  QString statPath() const { return dir.filePath(QStringLiteral("stat")); }
  QString meminfoPath() const { return dir.filePath(QStringLiteral("meminfo")); }
  // Opening for writing truncates both files, so a second call replaces the figures. The files
  // close when the function returns, so the new figures are on disk before the caller opens the
  // model or moves the clock.
  void writeKernelFigures(const QByteArray& cpuLine, qint64 totalKiB, qint64 availableKiB) {
    QFile stat(statPath());
    ASSERT_TRUE(stat.open(QIODevice::WriteOnly));
    stat.write(cpuLine + "\ncpu0 0 0 0 0 0 0 0 0\n");
    QFile meminfo(meminfoPath());
    ASSERT_TRUE(meminfo.open(QIODevice::WriteOnly));
    // MemFree is 1 kB on purpose: a monitor that read it instead of MemAvailable would report
    // memory as almost full, and the expected texts would not match.
    meminfo.write(QStringLiteral("MemTotal: %1 kB\nMemFree: 1 kB\nMemAvailable: %2 kB\n")
                      .arg(totalKiB)
                      .arg(availableKiB)
                      .toLatin1());
  }
  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& event) { change(event.config); });
  }
  const EventConfig& config() { return settings.activeEvent().config; }
  // Builds the rows anew at each call, so it shows the settings of that moment. A key that no row
  // has gives an empty map.
  QVariantMap printerRow(const QString& key) {
    for (const QVariant& row : model->printerRows())
      if (row.toMap().value(QStringLiteral("key")) == key) return row.toMap();
    return {};
  }
  // Waits in real time, because the print engine answers outside the simulated scheduler. It
  // returns as soon as the alert shows, and false after two minutes without one.
  bool waitForAlert() { return QTest::qWaitFor([&] { return model->showAlert(); }, 120000); }

  // Declared first because the settings file, the media folder and the kernel files lie inside it.
  // Members are destroyed in reverse order, so the folder outlives those that use it.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  CloudSyncManager cloud{nullptr};
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  AuthManager auth{defaults, backend, secrets, settings};
  PrintManager printing{settings, defaults, [this]() -> BackendClient& { return backend; },
                        dir.filePath(QStringLiteral("Pictures")), QUrl(QStringLiteral("https://site.test"))};
  QString mediaFolder = dir.filePath(QStringLiteral("Pictures/LumoraApp/Events/2027-01-14_Gala_ABCDEF"));
  // An empty value stands for a volume that cannot be read.
  std::optional<qint64> freeBytes = 152'300'000'000;
  QStringList askedPaths;
  // Declared last because it refers to the members above, which have to exist before it and
  // outlive it.
  std::unique_ptr<AdminSystemDiagnosticSettingsModel> model;
};

// The counters are user, nice, system, idle, iowait, irq, softirq and steal. In the first case 700
// + 100 busy of 1000 gives 80.0 %, and 850,000 of 1,000,000 KiB used gives 0.85, both on the
// threshold and not red. In the third, nice 400 and steal 400 are busy against idle 100 and iowait
// 100, again 80.0 %. The memory text counts in units of 1024: 850,000 KiB is 0.81, shown as 0.8.
TEST_F(AdminSystemDiagnosticSettingsModelTest, LoadTurnsRedOnlyAboveItsThresholds) {
  struct Case {
    const char* shows;
    QByteArray cpuLine;  // the first sample compares against zero counters
    qint64 availableKiB;  // of 1,000,000 KiB
    QString cpuText;
    bool cpuHigh;
    QString ramText;
    bool ramHigh;
  };
  const Case cases[] = {
      {"80.0 % and a ratio of 0.85 exactly are still calm", "cpu  700 0 100 200 0 0 0 0", 150'000, "80.0 %", false,
       "0.8 / 1 Go", false},
      {"80.1 % and 0.851 are red", "cpu  701 0 100 199 0 0 0 0", 149'000, "80.1 %", true, "0.8 / 1 Go", true},
      {"nice and steal count as busy, iowait as idle", "cpu  0 400 0 100 100 0 0 400", 900'000, "80.0 %", false,
       "0.1 / 1 Go", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    writeKernelFigures(c.cpuLine, 1'000'000, c.availableKiB);
    // Each visit has to start with a new monitor. The counters total 1000 in all three cases, so a
    // monitor kept from the case before would see no time pass and could not give these
    // percentages.
    model->open();
    EXPECT_EQ(model->cpuText(), c.cpuText);
    EXPECT_EQ(model->cpuHigh(), c.cpuHigh);
    EXPECT_EQ(model->ramText(), c.ramText);
    EXPECT_EQ(model->ramHigh(), c.ramHigh);
    model->close();
  }
}

// The first sample has 100 busy of 400, so 25.0 %. The second adds 90 busy and 10 idle, so 90.0 %
// for the interval, where the average since start-up would be 190 of 500, or 38.0 %.
TEST_F(AdminSystemDiagnosticSettingsModelTest, TheMonitorSamplesOnlyWhileTheSectionIsShown) {
  writeKernelFigures("cpu  100 0 0 300 0 0 0 0", 1'000'000, 500'000);
  model->open();
  EXPECT_EQ(model->processorTitle(), QStringLiteral("Processeur (%1 cœurs)").arg(sysconf(_SC_NPROCESSORS_ONLN)));
  EXPECT_EQ(model->cpuText(), QStringLiteral("25.0 %")) << "the first figure is the average since start-up";
  writeKernelFigures("cpu  190 0 0 310 0 0 0 0", 1'000'000, 500'000);
  QSignalSpy changes(model.get(), &AdminSystemDiagnosticSettingsModel::monitorChanged);
  scheduler.advance(2s);
  EXPECT_EQ(model->cpuText(), QStringLiteral("90.0 %")) << "then the share of the last two seconds";
  EXPECT_GE(changes.size(), 1);
  model->close();
  EXPECT_FALSE(model->isOpen()) << "leaving releases the monitor";
  // Signals sent up to and including close() are dropped here, so the count that follows covers
  // just the two seconds after leaving.
  changes.clear();
  scheduler.advance(2s);
  EXPECT_EQ(changes.size(), 0);
  EXPECT_EQ(model->cpuText(), QStringLiteral("0.0 %"));
}

// The limit is judged on the bytes and not on the rounded text: 9,990,000,000 reads 10.0 but is
// low. Units are decimal, so 10.0 Go is 10,000,000,000 bytes. The order of the steps matters,
// because the failed read keeps the low flag that the step before it set.
TEST_F(AdminSystemDiagnosticSettingsModelTest, FreeSpaceOfTheMediaVolumeIsLowBelowTenGigabytes) {
  model->open();
  EXPECT_EQ(model->freeDiskSpace(), QStringLiteral("Calcul...")) << "until the row has asked";
  struct Step {
    const char* shows;
    std::optional<qint64> bytes;
    QString text;
    bool low;
  };
  const Step steps[] = {
      {"10.0 GB exactly is enough", 10'000'000'000, "10.0 Go", false},
      {"9.99 GB is low, though it reads 10.0", 9'990'000'000, "10.0 Go", true},
      {"a read error says so and keeps the colour", std::nullopt, "Erreur", true},
      {"plenty", 152'340'000'000, "152.3 Go", false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shows);
    freeBytes = s.bytes;
    model->calculateDiskSpace();
    EXPECT_EQ(model->freeDiskSpace(), s.text);
    EXPECT_EQ(model->isLowDiskSpace(), s.low);
  }
  EXPECT_EQ(askedPaths.last(), mediaFolder) << "the volume of the event's media, not the system's";
}

// The folder does not exist yet, so the lookup has to climb to a parent that does, here the
// temporary folder. An empty path has no such parent and gives no value.
TEST_F(AdminSystemDiagnosticSettingsModelTest, TheVolumeIsFoundFromTheNearestExistingFolder) {
  const QString notYetMade = dir.filePath(QStringLiteral("Pictures/LumoraApp/Events/New_Event"));
  const std::optional<qint64> bytes = AdminSystemDiagnosticSettingsModel::volumeAvailableBytes(notYetMade);
  ASSERT_TRUE(bytes);
  // The two readings are taken one after the other on a disk that other processes also write to,
  // so they may differ by up to 100 MB.
  EXPECT_NEAR(double(*bytes), double(QStorageInfo(dir.path()).bytesAvailable()), 1e8);
  EXPECT_FALSE(AdminSystemDiagnosticSettingsModel::volumeAvailableBytes(QString()));

  // A media folder on another volume than the system's reads that volume.
  const QStorageInfo memory(QStringLiteral("/dev/shm"));
  // The rest needs a second volume. Where shared memory is absent or on the system's own device,
  // the test ends here without a failure.
  if (!memory.isValid() || memory.device() == QStorageInfo::root().device()) return;
  QTemporaryDir onMemory(QStringLiteral("/dev/shm/lumora-XXXXXX"));
  const std::optional<qint64> shm =
      AdminSystemDiagnosticSettingsModel::volumeAvailableBytes(onMemory.filePath(QStringLiteral("Events")));
  ASSERT_TRUE(shm);
  EXPECT_NEAR(double(*shm), double(QStorageInfo(onMemory.path()).bytesAvailable()), 1e7);
}

// Only the source named in the event counts, so a connected body of another kind does not make the
// row ready. The match is exact: "Canon" with a capital is not "canon" and falls to the webcam, as
// does an empty source.
TEST_F(AdminSystemDiagnosticSettingsModelTest, TheCameraRowTestsTheEventsSource) {
  struct Case {
    const char* shows;
    QString source;
    Cameras cameras;
    QString value;
    bool ready;
  };
  const Case cases[] = {
      {"Canon connected", "canon", {true, false, false}, "Connecté (Canon)", true},
      {"Canon missing, the others there", "canon", {false, true, true}, "Déconnecté", false},
      {"Sony connected", "sony", {false, true, false}, "Connecté (Sony)", true},
      {"Sony missing", "sony", {true, false, true}, "Déconnecté", false},
      {"webcam running", "webcam", {false, false, true}, "Webcam Active", true},
      {"webcam stopped, both bodies there", "webcam", {true, true, false}, "Inactive", false},
      {"any other source is the webcam", "Canon", {true, true, true}, "Webcam Active", true},
      {"an empty source too", "", {true, true, false}, "Inactive", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    build(c.source, c.cameras);
    EXPECT_EQ(model->cameraValue(), c.value);
    EXPECT_EQ(model->cameraReady(), c.ready);
  }
  build(QStringLiteral("webcam"), {false, false, true});
  QSignalSpy changes(model.get(), &AdminSystemDiagnosticSettingsModel::servicesChanged);
  // Stopping the session behind the model's back shows that the row follows the camera's own
  // state, not just changes to the settings.
  capture->manager->stopPreview();
  settleAll();
  EXPECT_EQ(model->cameraValue(), QStringLiteral("Inactive")) << "the row follows the session live";
  EXPECT_GE(changes.size(), 1);
}

// For the Canon and the Sony the message says that the command was sent, not that a picture
// arrived. The webcam message reports a picture taken, so its capture needs time to run before the
// alert is read.
TEST_F(AdminSystemDiagnosticSettingsModelTest, TestPhotoShootsOnlyWhenTheCameraCanAndSaysWhatHappened) {
  struct Case {
    const char* shows;
    QString source;
    Cameras cameras;
    int canonShutters;
    QString message;
  };
  const Case cases[] = {
      {"Canon connected", "canon", {true, false, false}, 1, "📸 Commande de capture envoyée."},
      {"Canon disconnected", "canon", {false, true, true}, 0, "❌ Appareil photo déconnecté : aucune photo prise."},
      {"Sony connected", "sony", {false, true, false}, 0, "📸 Commande de capture envoyée."},
      {"Sony disconnected", "sony", {true, false, true}, 0, "❌ Appareil photo déconnecté : aucune photo prise."},
      {"webcam running", "webcam", {true, true, true}, 0, "📸 Photo test prise par la webcam."},
      {"webcam stopped", "webcam", {true, true, false}, 0, "❌ Webcam inactive : aucune photo prise."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    build(c.source, c.cameras);
    model->open();
    model->testPhoto();
    if (c.source == QLatin1String("webcam")) capture->run(500ms);
    settleAll();
    EXPECT_TRUE(model->showAlert());
    EXPECT_EQ(model->alertMessage(), c.message);
    // The count is expected to start from zero in each case: the Canon shoots once in the first
    // case and the second expects 0, which holds only with a fresh body from build().
    EXPECT_EQ(body->takePictureCommands(), c.canonShutters);
    if (c.source == QLatin1String("sony")) {
      // The Sony has no shutter count here, so its busy flag shows whether the command reached it.
      // The flag is still set after settling when the body was connected.
      EXPECT_EQ(sony->isTakingPhoto(), c.cameras.sony);
    }
    model->dismissAlert();
    EXPECT_FALSE(model->showAlert());
    model->close();
  }
}

// "Aucune" is the stored value for no printer and is matched exactly, so "aucune" is taken as a
// printer's name. A printer counts as configured by its name alone, whether or not the system
// knows it.
TEST_F(AdminSystemDiagnosticSettingsModelTest, PrinterRowsShowTheNameAndEnableTheirTestTile) {
  struct Case {
    const char* shows;
    QString printer;
    QString value;
    bool configured;
  };
  const Case cases[] = {
      {"none chosen", "Aucune", "Non configurée", false},
      {"a printer", "DNP DS620", "DNP DS620", true},
      {"one the system no longer has", "Gone", "Gone", true},
      {"a name that only looks like none", "aucune", "aucune", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    configure([&](EventConfig& config) {
      config.printer10x15 = c.printer;
      config.printer5x15 = c.printer;
    });
    for (const QString& key : {QStringLiteral("10x15"), QStringLiteral("5x15")}) {
      EXPECT_EQ(printerRow(key).value(QStringLiteral("value")), c.value) << key.toStdString();
      EXPECT_EQ(printerRow(key).value(QStringLiteral("configured")), c.configured) << key.toStdString();
    }
  }
}

// The points lie on both sides of each edge of the band. On a page 1200 wide, columns 0 to 9 and
// 1190 to 1199 are grey, while 10 and 1189 are already white; rows work the same way up to 1799.
TEST_F(AdminSystemDiagnosticSettingsModelTest, TheTestPageIsWhiteWithATenPixelGreyBand) {
  const QImage page = AdminSystemDiagnosticSettingsModel::testPage();
  ASSERT_EQ(page.size(), QSize(1200, 1800));
  const QColor grey(211, 211, 211);
  for (const QPoint inside : {QPoint(0, 900), QPoint(9, 900), QPoint(600, 0), QPoint(600, 9), QPoint(1199, 900),
                              QPoint(1190, 900), QPoint(600, 1799), QPoint(600, 1790)})
    EXPECT_EQ(page.pixelColor(inside), grey) << inside.x() << "," << inside.y();
  for (const QPoint beyond : {QPoint(10, 900), QPoint(600, 10), QPoint(1189, 900), QPoint(600, 1789), QPoint(600, 900)})
    EXPECT_EQ(page.pixelColor(beyond), QColor(Qt::white)) << beyond.x() << "," << beyond.y();
}

// The steps build on one another with a limit of 1: the refused strip leaves the count at 0, the
// 10x15 page raises it to 1, and the next page finds the limit reached and leaves it at 1.
TEST_F(AdminSystemDiagnosticSettingsModelTest, TestPagesPrintCountedWithinTheLimitAndTellTheOutcome) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  configure([](EventConfig& config) {
    config.printer10x15 = testPrinter();
    config.printer5x15 = QStringLiteral("Aucune");
    config.printerBrand = PrinterBrand::dnp;
    config.printLimit = 1;
    config.currentPrintCount = 0;
  });
  model->open();
  struct Step {
    const char* shows;
    QString row;
    QString message;
    bool prints;
    qint64 count;
  };
  const Step steps[] = {
      {"no printer for strips", "5x15", "⚠️ Page test 5x15 non imprimée : Aucune imprimante n'est configurée.", false,
       0},
      {"a page within the limit", "10x15", "🖨️ Fichier test envoyé (10x15).", true, 1},
      {"the limit used up", "10x15", "⚠️ Page test 10x15 non imprimée : Limite d'impression atteinte.", false, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shows);
    // Taken before the page is sent, so a file that turns up later can be told from those of
    // earlier steps.
    const QStringList before = printedPdfs();
    model->dismissAlert();
    model->testPrint(s.row);
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(model->alertMessage(), s.message);
    if (s.prints) {
      const std::optional<QString> pdf = waitForNewPdf(before);
      ASSERT_TRUE(pdf);
      EXPECT_EQ(pdfFacts(*pdf).pages, 1);
    } else {
      // A page sent by mistake could still be on its way when the alert shows, so the folder is
      // checked a little later.
      QTest::qWait(300);
      EXPECT_EQ(printedPdfs(), before);
    }
    EXPECT_EQ(config().currentPrintCount, s.count);
  }
}

// The page of the first visit is refused before that of the second, so by the time the second
// answer shows, the first has already come in. Had it raised an alert too, the spy would have
// counted more than one change.
TEST_F(AdminSystemDiagnosticSettingsModelTest, AnAnswerAfterLeavingDoesNotPopUpOnTheNextVisit) {
  // No printer for strips: the print engine refuses both pages, in order, after a while.
  model->open();
  model->testPrint(QStringLiteral("5x15"));
  model->close();
  model->open();
  QSignalSpy alerts(model.get(), &AdminSystemDiagnosticSettingsModel::alertChanged);
  model->testPrint(QStringLiteral("5x15"));
  ASSERT_TRUE(waitForAlert());
  EXPECT_EQ(alerts.size(), 1) << "only this visit's page is reported";
}

// A guest booth has no account whose session could end: its cloud row says
// it is unused instead of asking for a sign-in in red.
TEST_F(AdminSystemDiagnosticSettingsModelTest, AGuestBoothsCloudIsWithoutAccountNotEnded) {
  EXPECT_FALSE(model->cloudWithoutAccount()) << "nobody signed in";
  QSignalSpy services(model.get(), &AdminSystemDiagnosticSettingsModel::servicesChanged);
  auth.loginAsGuest();
  EXPECT_TRUE(model->cloudWithoutAccount());
  EXPECT_FALSE(model->cloudSessionEnded());
  EXPECT_GE(services.count(), 1) << "the row follows the sign-in";
  auth.leaveGuestSession();
  EXPECT_FALSE(model->cloudWithoutAccount());
}

TEST_F(AdminSystemDiagnosticSettingsModelTest, TheShutdownSwitchAndTimeWriteTheActiveEvent) {
  // The day is read before any change, so the test can show that setting the time leaves it alone.
  // Local time is used because the hour and minute are entered as local time.
  const QDate storedDay = config().scheduledShutdownTime.toDateTime().toLocalTime().date();
  model->setEnableScheduledShutdown(true);
  model->setScheduledShutdownTime(22, 45);
  EXPECT_TRUE(config().enableScheduledShutdown);
  const QDateTime stored = config().scheduledShutdownTime.toDateTime().toLocalTime();
  EXPECT_EQ(stored.time(), QTime(22, 45));
  EXPECT_EQ(stored.date(), storedDay) << "only the hour and the minute change";
  EXPECT_EQ(model->shutdownHour(), 22);
  EXPECT_EQ(model->shutdownMinute(), 45);
  model->setEnableScheduledShutdown(false);
  EXPECT_FALSE(config().enableScheduledShutdown);
  EXPECT_EQ(config().scheduledShutdownTime.toDateTime().toLocalTime().time(), QTime(22, 45)) << "the time is kept";
  // Hour 24 is out of range, so the call is ignored and the earlier hour stays.
  model->setScheduledShutdownTime(24, 0);
  EXPECT_EQ(model->shutdownHour(), 22) << "no such hour";
}

TEST_F(AdminSystemDiagnosticSettingsModelTest, TheControllerCardsFollowTheHardwareSwitch) {
  EXPECT_FALSE(model->showsControllerCards());
  QSignalSpy changes(model.get(), &AdminSystemDiagnosticSettingsModel::controllerChanged);
  // The switch lives in the user defaults and not in the event, and the model hears of the change
  // without being opened.
  defaults.setValue(enableArduinoPowerKey, true);
  EXPECT_TRUE(model->showsControllerCards());
  defaults.setValue(QStringLiteral("arduinoPort"), QStringLiteral("/dev/ttyUSB0"));
  EXPECT_EQ(changes.size(), 1) << "other keys change nothing";
}

}  // namespace
}  // namespace lumora::test
