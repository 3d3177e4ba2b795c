/*
 * Checks the screensaver section's model over a real store and real files. Plain values go in
 * through write, which adjusts or refuses them, while files go in through chooseMedia, whose copy
 * runs on the importer's queue and answers through the event loop. The rig's choose waits for both
 * before a test looks at the stored path, the files on disk or the importer's message. Rigs are
 * never shared between cases, so nothing carries over from one to the next.
 */
#include "admin/AdminScreensaverSettingsModel.h"

#include "core/Log.h"
#include "support/SettingsStoreRig.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The section over a real store, its copies made on the importer's own queue.
struct ScreensaverRig : test::SettingsStoreRig {
  AdminScreensaverSettingsModel section{settings, pictures};

  // Follows the active event's folder name, so the answer is right only for the event active at
  // the time of the call.
  QString folder(const char* use) const {
    return ScreensaverMediaImport::folderFor(pictures, settings.activeEvent().safeFolderName(), QString::fromLatin1(use));
  }
  // A small picture whose colour tells the copies apart.
  QString picture(const QString& path, Qt::GlobalColor colour) const {
    // QImage::save does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    // The format is given so that it does not depend on the file's name; PNG is lossless, so the
    // exact colour can be compared after a copy.
    image.save(path, "PNG");
    return path;
  }
  // The source lies outside the folder of its use, so choosing it calls for a real copy.
  QString chosen(const QString& name, Qt::GlobalColor colour) const { return picture(dir.filePath(QStringLiteral("stick/") + name), colour); }
  // Chooses a file and waits for the copy to be over and its answer delivered.
  void choose(const char* use, const QString& path) {
    section.chooseMedia(QString::fromLatin1(use), QUrl::fromLocalFile(path));
    // The empty job waits its turn behind the copy, so sync returns once the copy is over.
    section.mediaImport()->copyQueue().sync([] {});
    // The result comes back as an event for this thread; without this turn of the loop the stored
    // path and the message would still be the old ones.
    QCoreApplication::processEvents();
    EXPECT_FALSE(section.mediaImport()->isImporting());
  }
  // Knows only the two colours of these tests: whatever is not pure red, an unreadable file
  // included, counts as blue. Check that the file exists before relying on it.
  static Qt::GlobalColor colourOf(const QString& path) {
    const QImage image(path);
    return image.pixelColor(0, 0) == QColor(Qt::red) ? Qt::red : Qt::blue;
  }
};

TEST(AdminScreensaverSettingsModelTest, VisibilityFollowsTheSwitchTheSourceAndTheMode) {
  struct Case {
    const char* what;
    bool enabled;
    const char* source;
    const char* mode;
    bool mirror;
    bool slideshow;
  };
  // The mirror row needs the switch on and canon as the source; the slideshow block needs the
  // slideshow mode. The last row has canon but the switch off, so the mirror row goes.
  const Case cases[] = {
      {"defaults", true, "canon", "slideshow", true, true},
      {"sony hides the mirror row", true, "sony", "slideshow", false, true},
      {"webcam hides the mirror row", true, "webcam", "video", false, false},
      {"off hides the mirror row too", false, "canon", "image", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreensaverRig rig;
    // Set to true first, so the last check can tell a row that is merely hidden from a setting
    // that was reset.
    rig.settings.setConfigValue(QStringLiteral("screensaverCanonMirrorDown"), true);
    rig.settings.setConfigValue(QStringLiteral("photoSource"), QString::fromLatin1(c.source));
    ASSERT_TRUE(rig.section.write(QStringLiteral("screensaverEnabled"), c.enabled));
    ASSERT_TRUE(rig.section.write(QStringLiteral("screensaverMode"), QString::fromLatin1(c.mode)));
    EXPECT_EQ(rig.section.mirrorRowShown(), c.mirror);
    EXPECT_EQ(rig.section.slideshowShown(), c.slideshow);
    EXPECT_TRUE(rig.config().screensaverCanonMirrorDown) << "hidden, kept";
  }
}

TEST(AdminScreensaverSettingsModelTest, ValueTextsShowWholeSeconds) {
  ScreensaverRig rig;
  EXPECT_EQ(rig.section.slideshowIntervalText(), QStringLiteral("5s"));
  EXPECT_EQ(rig.section.brandingIntervalText(), QStringLiteral("toutes les 60s"));
  EXPECT_EQ(rig.section.brandingDurationText(), QStringLiteral("pendant 10s"));
  // Stored directly, since the section's own write would round 7.5 to 8. The text drops the
  // fraction instead of rounding it, hence 7s.
  rig.settings.setConfigValue(QStringLiteral("slideshowInterval"), 7.5);
  EXPECT_EQ(rig.section.slideshowIntervalText(), QStringLiteral("7s"));
  // Not a number has no whole seconds, so a dash stands in for the text.
  EXPECT_EQ(AdminScreensaverSettingsModel::wholeSeconds(std::nan("")), QStringLiteral("—"));
}

TEST(AdminScreensaverSettingsModelTest, WritesLandWithinEachControlsRange) {
  struct Case {
    const char* key;
    QVariant written;
    QVariant stored;
  };
  // Out of range numbers are brought to the nearest bound, not refused: 310 becomes 300 and 5
  // becomes 10. Numbers between two steps move to a step: 64 becomes 60 and 7.5 becomes 8. Texts
  // are stored as given, the empty overlay text included.
  const Case cases[] = {
      {"screensaverTimeout", 310, 300},
      {"screensaverTimeout", 5, 10},
      {"screensaverTimeout", 64, 60},
      {"slideshowInterval", 7.5, 8.0},
      {"screensaverBrandingInterval", 62.0, 60.0},
      {"screensaverBrandingDuration", 61.0, 60.0},
      {"slideshowTransition", QStringLiteral("crossfade"), QStringLiteral("crossfade")},
      {"screensaverOverlayText", QString(), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ScreensaverRig rig;
    EXPECT_TRUE(rig.section.write(QString::fromLatin1(c.key), c.written));
    // Compared as text so that the number's type does not matter: 60 and 60.0 both read "60".
    EXPECT_EQ(rig.settings.configValue(QString::fromLatin1(c.key)).toString(), c.stored.toString());
  }
  ScreensaverRig rig;
  // Mode names are matched with their case; the accepted spelling is "slideshow". A refused write
  // returns false and leaves the stored mode alone.
  EXPECT_FALSE(rig.section.write(QStringLiteral("screensaverMode"), QStringLiteral("Slideshow")));
  EXPECT_FALSE(rig.section.write(QStringLiteral("customScreensaverPath"), QStringLiteral("/etc/passwd")));
  EXPECT_EQ(rig.config().screensaverMode, ScreensaverMode::slideshow);
}

TEST(AdminScreensaverSettingsModelTest, TheFilePickerReplacesOnlyWhatItShould) {
  struct Case {
    const char* what;
    // Before the choice: the stored path (relative to the use's folder unless absolute) and its colour.
    QString stored;
    // True puts the earlier file in the branding folder, where a replacement may delete it; false
    // puts it elsewhere in the test's directory, where it must survive.
    bool storedInFolder;
    QString chosenName;
    // Chooses the very file already stored; chosenName is then unused.
    bool chooseStoredFile;
    bool copyFails;
    // After: the stored name, and whether the earlier file is still there.
    QString storedName;
    bool previousKept;
  };
  // In the second case a red intro.png gives way to a blue one at the same path. In the third,
  // old.png goes once new.png is stored. When the copy fails, the red old.png stays both on disk
  // and in the settings. In the first case there is no earlier file, so previousKept is not looked
  // at.
  const Case cases[] = {
      {"first file, missing event folder", {}, false, "intro.mp4.png", false, false, "intro.mp4.png", true},
      {"same name replaced in place", "intro.png", true, "intro.png", false, false, "intro.png", false},
      {"another name removes the earlier", "old.png", true, "new.png", false, false, "new.png", false},
      {"copy failure keeps the old file", "old.png", true, "new.png", false, true, "old.png", true},
      {"the named file chosen again", "intro.png", true, {}, true, false, "intro.png", true},
      {"a path outside the folder is never deleted", "elsewhere.png", false, "new.png", false, false, "new.png", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreensaverRig rig;
    const QString folder = rig.folder("branding");
    QString previous;
    if (!c.stored.isEmpty()) {
      // Earlier files are red and newly chosen ones blue, so the colour tells which content ended
      // up at the stored path.
      previous = rig.picture(c.storedInFolder ? QDir(folder).filePath(c.stored) : rig.dir.filePath(c.stored), Qt::red);
      rig.settings.setConfigValue(QStringLiteral("screensaverBrandingPath"), previous);
    }
    QString source = c.chooseStoredFile ? previous : rig.chosen(c.chosenName, Qt::blue);
    // A folder where the copy should go: the copy cannot take that name (tests run as root, so rights would not stop it).
    if (c.copyFails) QDir().mkpath(QDir(folder).filePath(c.chosenName));
    // Starts before the choice, so that it holds what the copy logs.
    LogCapture log;
    rig.choose("branding", source);

    const QString stored = rig.config().screensaverBrandingPath;
    EXPECT_EQ(QFileInfo(stored).fileName(), c.storedName);
    EXPECT_TRUE(QFileInfo(stored).isFile());
    if (!previous.isEmpty()) {
      // A replacement in place has previousKept false, yet the path still exists because the new
      // file took it; the second condition covers that.
      EXPECT_EQ(QFileInfo::exists(previous), c.previousKept || previous == stored);
    }
    // Red is expected when nothing was replaced: the copy failed, or the stored file was chosen
    // again.
    EXPECT_EQ(ScreensaverRig::colourOf(stored), c.copyFails || c.chooseStoredFile ? Qt::red : Qt::blue);
    // Hidden entries are listed too, so a partial copy under a dotted name would be found.
    const QStringList leftovers = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(leftovers.filter(QStringLiteral(".part")), QStringList{}) << "no half copy left behind";
    EXPECT_EQ(rig.section.mediaImport()->message().isEmpty(), !c.copyFails);
    if (c.copyFails) {
      // value(0) gives an empty string when nothing was logged, so the check fails cleanly instead
      // of reading past the end.
      EXPECT_TRUE(log.lines().value(0).startsWith(QStringLiteral("❌ ScreensaverFilePicker — copie échouée : ")));
    }
  }
}

TEST(AdminScreensaverSettingsModelTest, UsesKeepTheirOwnFoldersAndClearingKeepsTheFile) {
  ScreensaverRig rig;
  const QString file = rig.chosen(QStringLiteral("logo.png"), Qt::blue);
  // The same source goes to three uses under the same name; separate folders are what keeps the
  // copies from replacing one another.
  rig.choose("branding", file);
  rig.choose("placeholder", file);
  rig.choose("custom", file);
  EXPECT_EQ(rig.config().screensaverBrandingPath, QDir(rig.folder("branding")).filePath(QStringLiteral("logo.png")));
  EXPECT_EQ(rig.config().screensaverPlaceholderPath, QDir(rig.folder("placeholder")).filePath(QStringLiteral("logo.png")));
  EXPECT_EQ(rig.config().customScreensaverPath, QDir(rig.folder("custom")).filePath(QStringLiteral("logo.png")));
  // Checks the layout literally, since the comparisons above take their expected path from
  // folderFor.
  EXPECT_TRUE(rig.config().screensaverBrandingPath.contains(QStringLiteral("/LumoraApp/Events/")));
  EXPECT_TRUE(rig.config().screensaverBrandingPath.contains(QStringLiteral("/0_Screensaver/branding/")));

  // Remembered before clearing, as the config no longer holds it afterwards.
  const QString kept = rig.config().screensaverBrandingPath;
  // Clearing only empties the setting, unlike choosing another file, which removes the earlier
  // copy.
  rig.section.clearMedia(QStringLiteral("branding"));
  EXPECT_TRUE(rig.config().screensaverBrandingPath.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(kept));
  // The mode change keeps the custom file.
  rig.section.write(QStringLiteral("screensaverMode"), QStringLiteral("slideshow"));
  EXPECT_FALSE(rig.config().customScreensaverPath.isEmpty());
}

TEST(AdminScreensaverSettingsModelTest, ANonMediaFileIsRefusedAndNothingChanges) {
  ScreensaverRig rig;
  // The name says picture and the content is text, so a refusal can only come from looking inside
  // the file.
  const QString text = rig.dir.filePath(QStringLiteral("notes.png"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture at all");
  // Closed before the choice so that the text is on disk when the importer reads it.
  file.close();
  rig.choose("placeholder", text);
  EXPECT_TRUE(rig.config().screensaverPlaceholderPath.isEmpty());
  EXPECT_EQ(rig.section.mediaImport()->message(), QStringLiteral("Ce fichier n'est ni une image ni une vidéo."));
  // The placeholder's picker shows the message, not the others.
  EXPECT_EQ(rig.section.importUse(), QStringLiteral("placeholder"));
}

}  // namespace
}  // namespace lumora
