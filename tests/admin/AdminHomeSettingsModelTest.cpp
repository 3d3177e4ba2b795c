/*
 * Checks how the home settings model stores pictures, switches, the lock message and the button
 * width. A picture goes through importAsset(), which checks the file and hands it to the recording
 * importer; nothing is stored until finishAll() lets that copy complete. Plain values go through
 * write(), which answers whether it took them. Results are read both from the model's asset map
 * and from the event's config, so that the two are seen to agree.
 */
#include "admin/AdminHomeSettingsModel.h"

#include "support/RecordingAssetImport.h"
#include "support/SettingsStoreRig.h"

#include <QImage>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The importer is declared before the section, which is built from its step(). Settings and
// folders come from the base and so exist before both.
struct HomeRig : test::SettingsStoreRig {
  test::RecordingAssetImport importer;
  AdminHomeSettingsModel section{settings, pictures, importer.step()};

  QUrl picture(const QString& name) const {
    const QString path = dir.filePath(name);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(path, "PNG");
    return QUrl::fromLocalFile(path);
  }
  // The content is text whatever name is given, so a test can pass it off as a picture.
  QUrl textFile(const QString& name) const {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("not a picture\n");
    return QUrl::fromLocalFile(path);
  }
  // Asks the model anew at each call, so a file removed in between is noticed. An unknown key
  // gives an empty map, hence an empty path and false.
  QVariantMap asset(const QString& key) const { return section.assets().value(key).toMap(); }
  QString path(const QString& key) const { return asset(key).value(QStringLiteral("path")).toString(); }
  bool exists(const QString& key) const { return asset(key).value(QStringLiteral("exists")).toBool(); }
};

const QStringList pictureKeys{QStringLiteral("homeBackgroundPath"), QStringLiteral("lockscreenLogoPath"),
                              QStringLiteral("homeLogoPath"),       QStringLiteral("homeOverlayPath"),
                              QStringLiteral("btnPhotoPath"),       QStringLiteral("btnGifPath"),
                              QStringLiteral("btnBoomerangPath"),   QStringLiteral("btnVideoPath"),
                              QStringLiteral("btnLivredorPath"),    QStringLiteral("btnGalleryPath")};

TEST(AdminHomeSettingsModelTest, EveryPictureLandsInHomeAssetsAndShowsOnlyWhileItsFileIsThere) {
  HomeRig rig;
  const QUrl chosen = rig.picture(QStringLiteral("Fond été.png"));
  for (const QString& key : pictureKeys) {
    SCOPED_TRACE(key.toStdString());
    EXPECT_EQ(rig.path(key), QString());
    EXPECT_FALSE(rig.exists(key));
    rig.section.importAsset(key, chosen);
    // The copy waits in the importer until this call; the path read below is empty before it.
    rig.importer.finishAll();
    EXPECT_EQ(QFileInfo(rig.path(key)).absolutePath(), AdminHomeSettingsModel::assetFolder(rig.pictures));
    EXPECT_TRUE(rig.path(key).endsWith(QStringLiteral("_Fond été.png")));
    EXPECT_TRUE(rig.exists(key));
    EXPECT_EQ(rig.asset(key).value(QStringLiteral("url")).toUrl(), QUrl::fromLocalFile(rig.path(key)));
  }
  // The lock screen logo is the one picture here kept in the nested lockscreen settings, so its
  // key is checked against the config directly.
  EXPECT_EQ(rig.config().lockscreen.logoPath, rig.path(QStringLiteral("lockscreenLogoPath")));
  EXPECT_EQ(rig.config().btnLivredorPath, rig.path(QStringLiteral("btnLivredorPath")));

  const QString background = rig.path(QStringLiteral("homeBackgroundPath"));
  // Deleting the file behind the model's back leaves the stored path alone, but the picture counts
  // as absent and its URL is empty.
  ASSERT_TRUE(QFile::remove(background));
  EXPECT_EQ(rig.path(QStringLiteral("homeBackgroundPath")), background);
  EXPECT_FALSE(rig.exists(QStringLiteral("homeBackgroundPath")));
  EXPECT_EQ(rig.asset(QStringLiteral("homeBackgroundPath")).value(QStringLiteral("url")).toUrl(), QUrl());

  const QString button = rig.path(QStringLiteral("btnPhotoPath"));
  rig.section.clearAsset(QStringLiteral("btnPhotoPath"));
  EXPECT_EQ(rig.config().btnPhotoPath, QString());
  // Clearing forgets the path and leaves the copied file on disk.
  EXPECT_TRUE(QFileInfo::exists(button));
}

TEST(AdminHomeSettingsModelTest, ARefusedOrFailedImportKeepsTheStoredPicture) {
  HomeRig rig;
  rig.section.importAsset(QStringLiteral("btnGifPath"), rig.picture(QStringLiteral("gif.png")));
  rig.importer.finishAll();
  const QString kept = rig.path(QStringLiteral("btnGifPath"));

  rig.section.importAsset(QStringLiteral("btnGifPath"), rig.textFile(QStringLiteral("renamed.png")));
  // The file is refused before the importer is asked, so there is no copy to finish.
  EXPECT_TRUE(rig.importer.pending.isEmpty());
  EXPECT_EQ(rig.section.importKey(), QStringLiteral("btnGifPath"));
  EXPECT_EQ(rig.section.importMessage(), QStringLiteral("Ce fichier n'est pas une image."));

  rig.importer.fail = true;
  // This one is a real picture: it passes the check, and the error comes from the copy step, whose
  // text is shown as it is.
  rig.section.importAsset(QStringLiteral("btnGifPath"), rig.picture(QStringLiteral("other.png")));
  rig.importer.finishAll();
  EXPECT_EQ(rig.section.importMessage(), QStringLiteral("copie impossible"));
  EXPECT_EQ(rig.path(QStringLiteral("btnGifPath")), kept);

  // Opening the section again wipes the message of the last import.
  rig.section.open();
  EXPECT_EQ(rig.section.importMessage(), QString());
  rig.section.importAsset(QStringLiteral("noSuchSetting"), rig.picture(QStringLiteral("x.png")));
  EXPECT_TRUE(rig.importer.pending.isEmpty());
}

TEST(AdminHomeSettingsModelTest, SwitchesMessageAndButtonWidth) {
  struct Case {
    QString key;
    QVariant value;
    bool accepted;
  };
  // The value's type has to match the setting. QVariant would turn true into the number 1 and "no"
  // into true, so relying on its conversions would let wrong values through. A picture path is
  // refused here altogether, since pictures are set by importing.
  const Case cases[] = {
      {QStringLiteral("showLiveViewOnHome"), false, true},
      {QStringLiteral("lockscreenIsLocked"), true, true},
      {QStringLiteral("lockscreenMessage"), QStringLiteral("De retour à 15 h"), true},
      {QStringLiteral("homeButtonSize"), 250.0, true},
      {QStringLiteral("homeButtonSize"), QStringLiteral("grand"), false},
      {QStringLiteral("homeButtonSize"), true, false},
      {QStringLiteral("showLiveViewOnHome"), QStringLiteral("no"), false},
      {QStringLiteral("homeBackgroundPath"), QStringLiteral("/etc/passwd"), false},
  };
  // One rig serves all the cases, so the 250 checked below has also survived the two refused
  // widths that came after it.
  HomeRig rig;
  for (const Case& c : cases) EXPECT_EQ(rig.section.write(c.key, c.value), c.accepted) << c.key.toStdString();
  EXPECT_FALSE(rig.config().showLiveViewOnHome);
  EXPECT_TRUE(rig.config().lockscreen.isLocked);
  EXPECT_EQ(rig.config().lockscreen.message, QStringLiteral("De retour à 15 h"));
  EXPECT_EQ(rig.config().homeButtonSize, 250.0);
  EXPECT_EQ(rig.config().homeBackgroundPath, QString());

  // The width is held to 100 to 400 and to its steps: 95 rises to 100, 183 falls to 180, and 1e9
  // stops at 400.
  const std::pair<double, double> widths[] = {{95, 100}, {100, 100}, {183, 180}, {400, 400}, {1e9, 400}};
  for (const auto& [asked, stored] : widths) {
    rig.section.write(QStringLiteral("homeButtonSize"), asked);
    EXPECT_EQ(rig.config().homeButtonSize, stored) << asked;
  }
}

}  // namespace
}  // namespace lumora
