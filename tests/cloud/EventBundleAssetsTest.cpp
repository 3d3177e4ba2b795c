/*
 * Checks the helpers that turn the file paths of an event's configuration into asset names for a
 * cloud bundle and back. A configuration's paths are collected in a fixed visit order, each path
 * gets a unique storage-safe name, and the rewriting functions swap the paths for "assets/..."
 * entries and, after an import, for files in the import folder. Other tests cover which local
 * files may be published, which names are acceptable, and where an import is stored. The helpers
 * look at real files, so the tests create them in a temporary folder, and those that redirect the
 * XDG variables put them back at the end.
 */
#include "cloud/EventBundleAssets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace lumora;

namespace {

// GoogleTest builds a new fixture for each test, so a test starts with an empty temporary folder,
// and QTemporaryDir deletes the folder with the fixture.
class EventBundleAssetsTest : public ::testing::Test {
 public:
  QTemporaryDir dir;

  // Creates a small file under the temporary folder and returns its absolute path.
  QString file(const QString& relative) {
    // The relative path may contain folders, which must exist first: opening a QFile for writing
    // creates the file but not its parents.
    const QString path = dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    // The path itself serves as content, so files created under different paths also differ in
    // their bytes.
    out.write(relative.toUtf8());
    return path;
  }

  // Builds a design with one element per given type, in order. The list is taken by value, so its
  // entries can be moved out without touching the caller's.
  static PrintDesign design(QList<ElementType> types) {
    PrintDesign result;
    for (auto& type : types) {
      CanvasElement element;
      element.type = std::move(type);
      result.elements.append(element);
    }
    return result;
  }
};

// Names are rewritten scalar by scalar: "Straße æ.png" gives "Stra_e__.png" because ß, the space
// and æ become one underscore each, while the dot and the plain letters stay.
TEST_F(EventBundleAssetsTest, StorageSafeNames) {
  struct Case {
    QString name;
    QString expected;
    const char* shows;
  };
  // Two emoji are four UTF-16 units but two scalars, so "__" shows that surrogate pairs are not
  // replaced unit by unit. The heart also gives two, the second for its invisible variation
  // selector.
  const Case cases[] = {
      {u"photo été.jpg"_qs, u"photo_ete.jpg"_qs, "diacritics folded, space replaced"},
      {u"Écran d'accueil.png"_qs, u"Ecran_d_accueil.png"_qs, "capital with accent and apostrophe"},
      {u"Ça-va_1.PNG"_qs, u"Ca-va_1.PNG"_qs, "cedilla folded; hyphen, underscore and digits kept"},
      {u"Straße æ.png"_qs, u"Stra_e__.png"_qs, "letters without decomposition are not folded"},
      {u"\U0001F600\U0001F389.png"_qs, u"__.png"_qs, "a stem of emoji: one _ per scalar"},
      {u"\u2764\uFE0F.png"_qs, u"__.png"_qs, "emoji with variation selector: two scalars"},
      {u"a/b\\c.png"_qs, u"a_b_c.png"_qs, "slashes replaced"},
  };
  for (const auto& c : cases) EXPECT_EQ(storageSafeName(c.name), c.expected) << c.shows;
}

// Runs the collection and the naming together, since the number added to a repeated name depends
// on the order in which the paths are visited.
TEST_F(EventBundleAssetsTest, CollectsMapsAndRewritesInVisitOrder) {
  struct Case {
    const char* shows;
    // A function and not a ready value: the configuration names files that the running fixture has
    // to create first.
    std::function<EventConfig(EventBundleAssetsTest&)> config;
    QStringList expectedNames;  // asset names in collection order
  };
  const QList<Case> cases = {
      {"no assets", [](auto&) { return EventConfig{}; }, {}},
      {"two fields on one file",
       [](auto& t) {
         // Both fields hold one path, so a single asset is expected and both will point to it.
         EventConfig config;
         config.homeLogoPath = config.btnGifPath = t.file("x/logo.png");
         return config;
       },
       {u"logo.png"_qs}},
      {"same name in three folders, a numbered name colliding again",
       [](auto& t) {
         // The first file takes logo.png and the second logo_2.png. The third is really called
         // logo_2.png, which is taken by then, so it is numbered in turn and becomes logo_2_2.png.
         EventConfig config;
         config.homeBackgroundPath = t.file("a/logo.png");
         config.homeOverlayPath = t.file("b/logo.png");
         config.homeLogoPath = t.file("c/logo_2.png");
         return config;
       },
       {u"logo.png"_qs, u"logo_2.png"_qs, u"logo_2_2.png"_qs}},
      {"names without extension",
       [](auto& t) {
         // Without an extension there is no dot to put the number before, so it goes at the end of
         // the name.
         EventConfig config;
         config.btnPhotoPath = t.file("a/name");
         config.btnGifPath = t.file("b/name");
         config.btnVideoPath = t.file("c/name");
         return config;
       },
       {u"name"_qs, u"name_2"_qs, u"name_3"_qs}},
      {"fields before designs; a template image shared by two designs is one asset",
       [](auto& t) {
         // The designs are assigned first but visited last: i/logo.png takes logo.png, and the
         // frame in t/ has to be logo_2.png. Photo, QR code and plain colour elements name no file
         // and add nothing to the list.
         EventConfig config;
         const QString frame = t.file("t/logo.png");
         config.designs = {design({ElementType::photo(1), ElementType::image(frame)}),
                           design({ElementType::background(u"#FFFFFF"_qs, t.file("t/bg.jpg")),
                                   ElementType::image(frame), ElementType::qrCode(),
                                   ElementType::background(u"#000000"_qs)})};
         config.leadCapture.customWebLogoPath = t.file("l/form.png");
         config.instagramOverlayPath = t.file("i/logo.png");
         return config;
       },
       {u"logo.png"_qs, u"form.png"_qs, u"logo_2.png"_qs, u"bg.jpg"_qs}},
      {"the lock screen's logo travels too, after the designs",
       [](auto& t) {
         // Both files are called logo.png, so a lock screen logo missing from the collection would
         // shorten the list to one name.
         EventConfig config;
         config.lockscreen.logoPath = t.file("k/logo.png");
         config.designs = {design({ElementType::image(t.file("t/logo.png"))})};
         return config;
       },
       {u"logo.png"_qs, u"logo_2.png"_qs}},
  };
  for (const auto& c : cases) {
    const EventConfig config = c.config(*this);
    const QStringList paths = collectAssetPaths(config);
    const AssetMapping mapping = buildAssetMapping(paths);
    QStringList names;
    // Looked up path by path, so the names follow the collection order and not the mapping's own
    // order.
    for (const auto& path : paths) names.append(mapping.value(path));
    EXPECT_EQ(names, c.expectedNames) << c.shows;
    // Equal sizes mean that no path was collected twice and that none went without a name.
    EXPECT_EQ(mapping.size(), paths.size()) << c.shows;
    if (paths.isEmpty()) {
      EXPECT_EQ(rewriteToRelative(config, mapping), config) << c.shows;
    }
  }
}

// Takes one configuration through both rewrites: local paths to bundle names, then bundle names to
// files in another folder.
TEST_F(EventBundleAssetsTest, RoundTripIntoAFolderHoldingEveryAsset) {
  EventConfig config;
  config.homeLogoPath = config.btnPhotoPath = file("src/Logo é.png");
  config.customScreensaverPath = file("src/loop.mp4");
  // This path and the next name no existing file. They get no asset, and the two rewrites treat
  // them differently: the first leaves them as they are, the second clears them.
  config.btnGalleryPath = dir.filePath("src/missing.png");
  config.btnVideoPath = u"/elsewhere/gone.png"_qs;
  config.lockscreen.logoPath = file("src/lock.png");
  config.designs = {design({ElementType::image(file("src/frame.png")),
                            ElementType::background(u"#123456"_qs, file("src/back.jpg")),
                            ElementType::background(u"#654321"_qs)})};

  const AssetMapping mapping = buildAssetMapping(collectAssetPaths(config));
  const EventConfig relative = rewriteToRelative(config, mapping);
  EXPECT_EQ(relative.homeLogoPath, u"assets/Logo_e.png"_qs);
  EXPECT_EQ(relative.btnPhotoPath, u"assets/Logo_e.png"_qs);
  EXPECT_EQ(relative.customScreensaverPath, u"assets/loop.mp4"_qs);
  EXPECT_EQ(relative.btnGalleryPath, config.btnGalleryPath) << "missing file left alone";
  EXPECT_EQ(relative.btnVideoPath, config.btnVideoPath);
  EXPECT_EQ(relative.btnGifPath, QString()) << "empty value left alone";
  EXPECT_EQ(relative.lockscreen.logoPath, u"assets/lock.png"_qs);
  const auto& elements = relative.designs[0].elements;
  EXPECT_EQ(elements[0].type, ElementType::image(u"assets/frame.png"_qs));
  EXPECT_EQ(elements[1].type, ElementType::background(u"#123456"_qs, u"assets/back.jpg"_qs));
  EXPECT_EQ(elements[2].type, ElementType::background(u"#654321"_qs));

  const QString imported = dir.filePath(u"imported"_qs);
  // Stands in for the download. Only the presence of the files matters here, because the rewrite
  // back to absolute paths keeps a name only if its file is in the folder.
  for (const auto& name : mapping) file(u"imported/"_qs + name);
  const EventConfig absolute = rewriteToAbsolute(relative, imported);
  // Starts from the original configuration, so the final comparison also catches a field that the
  // rewrites changed without need.
  EventConfig expected = config;
  expected.homeLogoPath = expected.btnPhotoPath = imported + u"/Logo_e.png"_qs;
  expected.customScreensaverPath = imported + u"/loop.mp4"_qs;
  expected.lockscreen.logoPath = imported + u"/lock.png"_qs;
  expected.btnGalleryPath.clear();  // what the bundle did not bring names nothing here
  expected.btnVideoPath.clear();
  expected.designs[0].elements[0].type = ElementType::image(imported + u"/frame.png"_qs);
  expected.designs[0].elements[1].type = ElementType::background(u"#123456"_qs, imported + u"/back.jpg"_qs);
  EXPECT_EQ(absolute, expected);
}

TEST_F(EventBundleAssetsTest, RewriteToAbsoluteOnlyPointsIntoTheImportFolder) {
  const QString imported = dir.filePath(u"imported"_qs);
  // The files that the refused names lead to do exist: assets/../outside.png would resolve to the
  // real outside.png. Those values are thus cleared for their form and not because nothing is
  // there.
  file(u"imported/here.png"_qs);
  file(u"imported/sub/inner.png"_qs);
  file(u"outside.png"_qs);
  struct Case {
    QString stored;
    QString expected;
    const char* shows;
  };
  const Case cases[] = {
      {u"assets/here.png"_qs, imported + u"/here.png"_qs, "downloaded file"},
      {u"assets/absent.png"_qs, u""_qs, "file not downloaded: cleared"},
      {u"/etc/hostname"_qs, u""_qs, "an absolute path, existing: cleared"},
      {u"/nowhere/x.png"_qs, u""_qs, "an absolute path, missing: cleared"},
      {dir.filePath(u"outside.png"_qs), u""_qs, "a file beside the import folder: cleared"},
      {u""_qs, u""_qs, "empty value"},
      {u"assets/../outside.png"_qs, u""_qs, "a name climbing out: cleared"},
      {u"assets/sub/inner.png"_qs, u""_qs, "a name with a folder: cleared"},
      {u"assets/sub"_qs, u""_qs, "a folder, not a file: cleared"},
      {u"assets/"_qs, u""_qs, "no name"},
  };
  for (const auto& c : cases) {
    EventConfig config;
    config.homeOverlayPath = c.stored;
    // The same value goes through a top-level field, a nested one and both element types that
    // carry an image, so none of these four places can skip the check.
    config.lockscreen.logoPath = c.stored;
    config.designs = {design({ElementType::image(c.stored), ElementType::background(u"#FFFFFF"_qs, c.stored)})};
    const EventConfig result = rewriteToAbsolute(config, imported);
    EXPECT_EQ(result.homeOverlayPath, c.expected) << c.shows;
    EXPECT_EQ(result.lockscreen.logoPath, c.expected) << c.shows;
    EXPECT_EQ(result.designs[0].elements[0].type, ElementType::image(c.expected)) << c.shows;
    // Clearing the image leaves the background's colour in place.
    EXPECT_EQ(result.designs[0].elements[1].type, ElementType::background(u"#FFFFFF"_qs, c.expected)) << c.shows;
  }
}

TEST_F(EventBundleAssetsTest, OnlyTheEventsOwnFilesArePublishable) {
  const QByteArray previousData = qgetenv("XDG_DATA_HOME"), previousConfig = qgetenv("XDG_CONFIG_HOME");
  // Set before the cases are built, so that the data and configuration folders they refer to lie
  // inside the temporary folder.
  qputenv("XDG_DATA_HOME", dir.filePath(u"data"_qs).toUtf8());
  qputenv("XDG_CONFIG_HOME", dir.filePath(u"config"_qs).toUtf8());
  const QString pictures = dir.filePath(u"Pictures"_qs);
  BoothEvent event{u"6F1C2A3B-0D4E-4F56-8A9B-0C1D2E3F4A5B"_qs, u"Mariage"_qs, Instant{}, EventConfig{}};
  // The copy differs in id and name, so its folder differs from the first event's as well.
  BoothEvent other = event;
  other.id = u"0A1B2C3D-0000-4000-8000-000000000001"_qs;
  other.name = u"Gala"_qs;
  const QString keyring = file(u"data/keyrings/login.keyring"_qs);
  const QString linked = dir.filePath(u"Pictures/LumoraApp/HomeAssets/innocent.png"_qs);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(linked).path()));
  // The link's own path lies in an accepted folder; only following it to its target shows that it
  // leads to the keyring.
  ASSERT_TRUE(QFile::link(keyring, linked));
  const QString hardLinked = dir.filePath(u"Pictures/LumoraApp/HomeAssets/hard.png"_qs);
  // A hard link has no target to follow: it is a second name of the same file, and resolving its
  // path still ends in the accepted folder. The refusal must therefore rest on something other
  // than the path.
  ASSERT_EQ(::link(QFile::encodeName(keyring).constData(), QFile::encodeName(hardLinked).constData()), 0);
  struct Case {
    QString path;
    bool publishable;
    const char* shows;
  };
  // The files are created while this table is built, so a refusal never comes from a missing file.
  // LumoraApp-old and the "-copie" folder begin with an accepted folder's full path, so a
  // comparison of prefixes has to stop at a separator.
  const Case cases[] = {
      {file(u"Pictures/LumoraApp/HomeAssets/logo.png"_qs), true, "an imported home picture"},
      {file(u"Pictures/LumoraApp/Events/"_qs + event.safeFolderName() + u"/0_Screensaver/Images/a.jpg"_qs), true,
       "the event's own folder"},
      {file(u"data/LumoraApp/SyncedAssets/"_qs + other.id + u"/frame.png"_qs), true,
       "an import folder, another id's too (an event imported as a copy)"},
      {file(u"Pictures/LumoraApp/Events/"_qs + other.safeFolderName() + u"/1_Photos_Originales/g.jpg"_qs), false,
       "another event's guest photo"},
      {file(u"Pictures/holiday.jpg"_qs), false, "a picture outside the booth's folders"},
      {keyring, false, "the keyring, in the data folder"},
      {file(u"config/lumora/settings.ini"_qs), false, "the configuration folder"},
      {file(u"data/lumora-dev-backend/store.json"_qs), false, "the data folder"},
      {linked, false, "a link in the booth's folder to the keyring"},
      {hardLinked, false, "a hard link in the booth's folder to the keyring"},
      {file(u"Pictures/LumoraApp-old/logo.png"_qs), false, "a sibling folder whose name begins with the booth's"},
      {file(u"Pictures/LumoraApp/Events/"_qs + event.safeFolderName() + u"-copie/a.jpg"_qs), false,
       "another event's folder whose name begins with this event's"},
      {u"/etc/hostname"_qs, false, "a system file"},
      {dir.filePath(u"Pictures/LumoraApp/HomeAssets"_qs), false, "a folder"},
      {dir.filePath(u"Pictures/LumoraApp/HomeAssets/../../holiday.jpg"_qs), false, "a path climbing out"},
  };
  for (const auto& c : cases) EXPECT_EQ(isPublishable(c.path, event, pictures), c.publishable) << c.shows;
  // A variable that was unset comes back as an empty one, which the XDG standard treats the same
  // way.
  qputenv("XDG_DATA_HOME", previousData);
  qputenv("XDG_CONFIG_HOME", previousConfig);
}

TEST_F(EventBundleAssetsTest, PlainNamesAndPaths) {
  struct Case {
    QString name;
    bool plain;
  };
  // Only the exact names "." and ".." are special, so "..x" passes. The literal a\0b keeps its
  // embedded null, as the _qs suffix takes the length from the literal and does not stop at the
  // null.
  const Case cases[] = {{u"logo.png"_qs, true}, {u"..x"_qs, true},          {u""_qs, false},
                        {u"."_qs, false},       {u".."_qs, false},          {u"../x"_qs, false},
                        {u"a/b"_qs, false},     {u"a\0b"_qs, false}};
  for (const auto& c : cases) EXPECT_EQ(isPlainAssetName(c.name), c.plain) << c.name.toStdString();
  // The two parts are joined as given, with no change of case: callers that need a lower-case user
  // id must convert it first.
  EXPECT_EQ(bundlePath(u"u-1"_qs, u"E-2"_qs), u"u-1/E-2"_qs);
}

TEST_F(EventBundleAssetsTest, ImportFolderUnderTheUserDataFolder) {
  const QByteArray previous = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", dir.path().toUtf8());
  const QString id = u"6F1C2A3B-0D4E-4F56-8A9B-0C1D2E3F4A5B"_qs;
  const auto folder = localImportDirectory(id);
  // The result is optional, and an empty one never equals a path, so this also fails if no folder
  // was returned.
  EXPECT_EQ(folder, dir.filePath(u"LumoraApp/SyncedAssets/"_qs + id));
  EXPECT_TRUE(folder && QFileInfo(*folder).isDir());
  EXPECT_EQ(localImportDirectory(id), folder) << "an existing folder is no error";
  // The id becomes a folder name, so one that would climb out gives no folder at all.
  EXPECT_EQ(localImportDirectory(u"../escape"_qs), std::nullopt);
  qputenv("XDG_DATA_HOME", previous);
}

}  // namespace
