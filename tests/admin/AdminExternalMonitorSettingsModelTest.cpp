/*
 * Drives the external monitor settings model through its setters and checks what it leaves in the
 * active event's config, in the window manager and in its message. Settings and files live in
 * temporary folders, and time moves only when a test calls advance(). The two slow paths need a
 * helper between action and check: a screen choice needs advance() before its window is rebuilt,
 * and an import needs waitForImport() before its path is stored. The monitor's window factory
 * reads the same settings the model writes, which ties a choice to the window built from it.
 */
#include "admin/AdminExternalMonitorSettingsModel.h"

#include "support/InMemorySecureStore.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;

class AdminExternalMonitorSettingsModelTest : public ::testing::Test {
 protected:
  // Moves virtual time first, then runs the Qt event loop once, so that work posted by a timer
  // that fired is also done before the test looks.
  void advance(std::chrono::milliseconds span) {
    scheduler.advance(span);
    QCoreApplication::processEvents();
  }
  // The empty job waits its turn behind the copy already queued, then processEvents() delivers the
  // answer posted back to this thread. In the other order the answer could still be undelivered
  // when the test reads the config.
  void waitForImport() {
    importer.copyQueue().sync([] {});
    QCoreApplication::processEvents();
  }
  // The QFile closes when it goes out of scope, so the bytes are flushed to disk before the caller
  // hands the path to the model.
  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = sources.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QString writeImage(const QString& name) {
    const QString path = sources.filePath(name);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }
  const EventConfig& config() const { return settings.activeEvent().config; }

  // Members are built in this order and destroyed in reverse. The model comes last because it is
  // given the settings, monitor, importer and scheduler above it.
  QTemporaryDir dir;
  QTemporaryDir sources;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  VirtualScheduler scheduler;
  // Each window records the screen it was built for, and whether it is still shown.
  QStringList windowsBuilt;
  // The screen name is read when the window is built, not when the screen is chosen, so
  // windowsBuilt shows which choice the rebuild really used.
  ExternalMonitorManager monitor{[this]() -> std::unique_ptr<QObject> {
    windowsBuilt << config().extMonitorScreenName;
    return std::make_unique<QObject>();
  }};
  SequentialUuidSource uuids;
  AssetImporter importer{uuids};
  QString assets = dir.filePath(QStringLiteral("Pictures/LumoraApp/MonitorAssets"));
  AdminExternalMonitorSettingsModel model{
      {settings, monitor, importer, scheduler, [] { return QStringList{"HDMI-1", "DP-2"}; }, assets}};
};

TEST_F(AdminExternalMonitorSettingsModelTest, TheSwitchOpensAndDropsTheWindow) {
  model.setExtMonitorEnabled(true);
  EXPECT_TRUE(config().extMonitorEnabled);
  EXPECT_TRUE(monitor.isWindowVisible());
  model.setExtMonitorEnabled(false);
  EXPECT_FALSE(monitor.isWindowVisible());
  // Still one entry after both calls: switching off builds nothing.
  EXPECT_EQ(windowsBuilt.size(), 1);
}

TEST_F(AdminExternalMonitorSettingsModelTest, AScreenChangeRebuildsTheWindowHalfASecondLaterOnTheLastScreenChosen) {
  struct Case {
    const char* shows;
    bool enabled;
    QStringList choices;
    bool switchedOffMeanwhile;
    QStringList built;
  };
  const Case cases[] = {
      {"display off: stored, no window", false, {"HDMI-1"}, false, {}},
      {"display on: rebuilt on the chosen screen", true, {"HDMI-1"}, false, {"HDMI-1"}},
      {"two choices in quick succession: one window, on the second", true, {"HDMI-1", "DP-2"}, false, {"DP-2"}},
      {"switched off before the rebuild: it stays off", true, {"DP-2"}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // The cases share one model and one config, so the screen left by the previous case is emptied
    // first.
    settings.updateActiveEvent([](BoothEvent& e) { e.config.extMonitorScreenName.clear(); });
    model.setExtMonitorEnabled(c.enabled);
    // Switching the display on builds a window of its own; clearing after it leaves just the
    // rebuilds caused by the choices below.
    windowsBuilt.clear();
    for (const QString& screen : c.choices) {
      model.chooseScreen(screen);
      EXPECT_FALSE(monitor.isWindowVisible());
      // A second choice arrives 200 ms after the first, well inside the first one's half second.
      // If the first timer were left running, it would fire at 500 ms and the second at 700 ms,
      // giving two entries instead of one.
      advance(200ms);
    }
    if (c.switchedOffMeanwhile) model.setExtMonitorEnabled(false);
    // For a single choice this makes 200 + 299 = 499 ms, one millisecond before the rebuild is
    // due.
    advance(299ms);
    if (c.choices.size() == 1) {
      EXPECT_THAT(windowsBuilt, ::testing::IsEmpty());
    }
    advance(1s);
    EXPECT_EQ(config().extMonitorScreenName, c.choices.last());
    EXPECT_EQ(windowsBuilt, c.built);
    EXPECT_EQ(monitor.isWindowVisible(), !c.built.isEmpty());
    // Drops the window so that the next case starts without one.
    model.setExtMonitorEnabled(false);
  }
}

TEST_F(AdminExternalMonitorSettingsModelTest, TheScreenListIsAutomaticThenTheConnectedScreens) {
  QStringList texts;
  for (const QVariant& option : model.screenOptions()) texts << option.toMap().value(QStringLiteral("text")).toString();
  EXPECT_EQ(texts, (QStringList{"Automatique", "HDMI-1", "DP-2"}));
}

TEST_F(AdminExternalMonitorSettingsModelTest, IntervalsKeepToTheirSlidersRangeAndStep) {
  struct Case {
    void (AdminExternalMonitorSettingsModel::*set)(int);
    double EventConfig::*key;
    int asked;
    double stored;
  };
  using M = AdminExternalMonitorSettingsModel;
  // Values outside the range go to its nearest end: 1 becomes 2, 31 becomes 30, 5000 becomes 600
  // and 0 becomes 10. Values between steps go to the nearest step in either direction: 94 falls to
  // 90, 13 rises to 15.
  for (const Case& c : {Case{&M::setMediaInterval, &EventConfig::extMonitorMediaInterval, 1, 2},
                        Case{&M::setMediaInterval, &EventConfig::extMonitorMediaInterval, 31, 30},
                        Case{&M::setCustomSlideInterval, &EventConfig::extMonitorCustomSlideInterval, 94, 90},
                        Case{&M::setCustomSlideInterval, &EventConfig::extMonitorCustomSlideInterval, 5000, 600},
                        Case{&M::setBrandingInterval, &EventConfig::extMonitorBrandingInterval, 13, 15},
                        Case{&M::setBrandingInterval, &EventConfig::extMonitorBrandingInterval, 0, 10}}) {
    (model.*c.set)(c.asked);
    EXPECT_DOUBLE_EQ(config().*c.key, c.stored) << c.asked;
  }
}

TEST_F(AdminExternalMonitorSettingsModelTest, AnImportStoresThePathOfTheCopyOnceTheCopyIsMade) {
  const QString source = writeImage(QStringLiteral("Logo été 2027.png"));
  model.importBranding(QUrl::fromLocalFile(source));
  // The copy is made on the importer's queue; nothing is stored before it answers.
  EXPECT_TRUE(config().extMonitorBrandingPath.isEmpty());
  waitForImport();

  // The copy is named with the first id of the sequential source, an underscore, then the original
  // name with its accent and spaces kept.
  const QString expected = QDir(assets).filePath(QStringLiteral("00000000-0000-0000-0000-000000000001_Logo été 2027.png"));
  EXPECT_EQ(config().extMonitorBrandingPath, expected);
  EXPECT_TRUE(model.hasBranding());
  EXPECT_EQ(QImage(expected).pixelColor(0, 0), QColor(Qt::red));
  EXPECT_TRUE(model.message().isEmpty());

  // Cleared: the key empties, the copy stays.
  model.clearBranding();
  EXPECT_FALSE(model.hasBranding());
  EXPECT_TRUE(QFile::exists(expected));
}

TEST_F(AdminExternalMonitorSettingsModelTest, AnImportThatCannotCompleteChangesNothingAndSaysWhy) {
  const QString before = writeImage(QStringLiteral("before.png"));
  model.importCustomSlide(QUrl::fromLocalFile(before));
  waitForImport();
  const QString stored = config().extMonitorCustomSlidePath;
  // With an empty path here, the "unchanged" checks below would pass even if no import ever stored
  // anything.
  ASSERT_FALSE(stored.isEmpty());

  struct Case {
    const char* shows;
    QString source;
    QString message;
  };
  // The first file has a picture's extension but holds text, so the refusal has to come from its
  // content.
  const Case cases[] = {
      {"text named like a picture", writeFile(QStringLiteral("notes.png"), "just some words\n"),
       "Ce fichier n'est ni une image ni une vidéo."},
      {"a file that is gone", sources.filePath(QStringLiteral("gone.mp4")), "Le fichier choisi est introuvable."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    model.importCustomSlide(QUrl::fromLocalFile(c.source));
    waitForImport();
    EXPECT_EQ(config().extMonitorCustomSlidePath, stored);
    EXPECT_EQ(model.message(), c.message);
    EXPECT_EQ(model.messageFor(), QStringLiteral("slide"));
  }
  // The branding's refusal is said beside the branding's button.
  model.importBranding(QUrl::fromLocalFile(cases[0].source));
  waitForImport();
  EXPECT_EQ(model.message(), cases[0].message);
  EXPECT_EQ(model.messageFor(), QStringLiteral("branding"));
  // The one file is the copy of before.png; the refused imports left nothing in the folder.
  EXPECT_EQ(QDir(assets).entryList(QDir::Files).size(), 1);
}

TEST_F(AdminExternalMonitorSettingsModelTest, AFailedCopyStoresNothing) {
  // A file where the folder should be: the copy cannot be written.
  QDir().mkpath(QFileInfo(assets).absolutePath());
  // Opening for writing creates the file but not its parent folders, hence the mkpath() before it.
  QFile blocker(assets);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  // The source is a real picture, so it passes the type check and the failure comes from the copy
  // itself.
  model.importCustomSlide(QUrl::fromLocalFile(writeImage(QStringLiteral("slide.png"))));
  waitForImport();
  EXPECT_TRUE(config().extMonitorCustomSlidePath.isEmpty());
  EXPECT_EQ(model.message(), QStringLiteral("La copie du fichier a échoué."));
}

TEST_F(AdminExternalMonitorSettingsModelTest, AVideoIsAccepted) {
  // The length is given because the literal contains zero bytes, where a plain C string would end.
  // The literal is split before "ftyp" because the f would otherwise be read as one more hex digit
  // of \x18.
  const QByteArray mp4Header("\x00\x00\x00\x18" "ftypmp42\x00\x00\x00\x00" "mp42isom", 24);
  model.importCustomSlide(QUrl::fromLocalFile(writeFile(QStringLiteral("promo.mp4"), mp4Header + QByteArray(64, '\0'))));
  waitForImport();
  EXPECT_TRUE(config().extMonitorCustomSlidePath.endsWith(QStringLiteral("_promo.mp4")));
}

}  // namespace
}  // namespace lumora::test
