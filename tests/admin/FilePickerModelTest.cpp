/*
 * Drives the file picker's model over a real temporary folder tree: listing and sorting,
 * thumbnails, places, walking up and down, and folders that cannot be read or have vanished.
 * PickerRig builds the tree and reads rows and places back as plain name lists. Each test first
 * calls begin() with the kind of file wanted, which sets the starting folder and fills the list;
 * activate(), openFolder() and goUp() then move from there, and message() tells why a list is
 * empty.
 */
#include "admin/FilePickerModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumora {
namespace {

// While it lives, this thread meets file permissions as an ordinary user
// does, even when the tests run as root.
class WithoutPermissionOverride {
 public:
  // Root reads any folder through these two capabilities, so a denied folder could not be tested
  // without dropping them. Only the effective set is lowered; the permitted set stays, which is
  // what lets the destructor raise them again. Both capability numbers are below 32, so their bits
  // are in the first of the two words.
  WithoutPermissionOverride() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header_, lowered);
  }
  ~WithoutPermissionOverride() { syscall(SYS_capset, &header_, saved_); }

 private:
  // Process id 0 means the calling thread, so other threads keep their capabilities.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of the interface reads and writes two of these structures; a single one would be
  // overrun.
  __user_cap_data_struct saved_[2]{};
};

// A home folder with its Pictures, and the two removable-media folders, one
// holding a stick and the other not there.
struct PickerRig {
  // Runs after the members are initialised, so the model is built before these folders exist and
  // sees them only from begin() on. run/media/booth is deliberately left out.
  PickerRig() {
    for (const char* folder : {"home/Pictures/Fête/Soir", "home/Pictures/archive", "media/booth/CLE_USB/DCIM"})
      QDir().mkpath(path(folder));
  }

  QString path(const char* relative) const { return dir.filePath(QString::fromUtf8(relative)); }
  void touch(const char* relative) const {
    QFile file(path(relative));
    file.open(QIODevice::WriteOnly);
    file.write("x");
  }
  QStringList names() const {
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
      list << model.data(model.index(row), FilePickerModel::nameRole).toString();
    return list;
  }
  QStringList placeNames() const {
    QStringList list;
    for (const QVariant& place : model.places()) list << place.toMap().value(QStringLiteral("name")).toString();
    return list;
  }
  // Gives -1 when the name is not listed, a row that activate() answers with an empty URL.
  int row(const QString& name) const { return names().indexOf(name); }

  // Must stay declared before the model, whose initialiser takes its paths from it; the model is
  // then also destroyed before the folder is deleted.
  QTemporaryDir dir;
  FilePickerModel model{
      {dir.filePath(QStringLiteral("home/Pictures")),
       dir.filePath(QStringLiteral("home")),
       {dir.filePath(QStringLiteral("media/booth")), dir.filePath(QStringLiteral("run/media/booth"))}}};
};

TEST(FilePickerModelTest, ListsFoldersFirstThenTheAcceptedFilesByName) {
  struct Case {
    const char* accepts;
    QStringList expected;
  };
  // Names sort without regard to case and with numbers by value: img_01, img_2, IMG_10. The text
  // file, the hidden picture and the file called just "png", which has no extension, appear in no
  // list. Only "media" takes the video, and "templatePictures" drops the HEIC photo.
  const Case cases[] = {
      {"pictures", {"archive", "Fête", "b.JPG", "img_01.png", "img_2.png", "IMG_10.png", "photo.heic"}},
      {"media", {"archive", "Fête", "b.JPG", "clip.MP4", "img_01.png", "img_2.png", "IMG_10.png", "photo.heic"}},
      {"templatePictures", {"archive", "Fête", "b.JPG", "img_01.png", "img_2.png", "IMG_10.png"}},
  };
  PickerRig rig;
  for (const char* file : {"home/Pictures/IMG_10.png", "home/Pictures/img_2.png", "home/Pictures/img_01.png",
                           "home/Pictures/b.JPG", "home/Pictures/clip.MP4", "home/Pictures/photo.heic",
                           "home/Pictures/notes.txt", "home/Pictures/.hidden.png", "home/Pictures/png"})
    rig.touch(file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accepts);
    rig.model.begin(QString::fromLatin1(c.accepts));
    EXPECT_EQ(rig.model.folder(), rig.path("home/Pictures"));
    EXPECT_EQ(rig.names(), c.expected);
    EXPECT_EQ(rig.model.message(), QString());
  }
  // The loop ended on a kind that leaves videos out, so the media list has to be loaded again.
  rig.model.begin(QStringLiteral("media"));
  const QModelIndex clip = rig.model.index(rig.row(QStringLiteral("clip.MP4")));
  EXPECT_TRUE(rig.model.data(clip, FilePickerModel::isVideoRole).toBool());
  EXPECT_FALSE(
      rig.model.data(rig.model.index(rig.row(QStringLiteral("b.JPG"))), FilePickerModel::isVideoRole).toBool());
  EXPECT_TRUE(rig.model.data(rig.model.index(0), FilePickerModel::isFolderRole).toBool());
}

TEST(FilePickerModelTest, AThumbnailNamesItsFileWhateverTheFileIsCalled) {
  PickerRig rig;
  // Put into a URL unencoded, "%" would start an escape, "#" a fragment and "?" a query, and the
  // path would be cut short or altered.
  rig.touch("home/Pictures/50% #1 ?été.png");
  rig.model.begin(QStringLiteral("pictures"));
  const QString prefix = QStringLiteral("image://pickerthumbs/");
  const QString thumbnail =
      rig.model.data(rig.model.index(rig.row(QStringLiteral("50% #1 ?été.png"))), FilePickerModel::thumbnailRole)
          .toString();
  ASSERT_TRUE(thumbnail.startsWith(prefix));
  // What the image URL carries reaches the provider unchanged.
  const QString id = QUrl(thumbnail).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
  // The id is the URL without its scheme, host and leading slash; pathOfThumbnail() must turn it
  // back into the exact path.
  EXPECT_EQ(FilePickerModel::pathOfThumbnail(id), rig.path("home/Pictures/50% #1 ?été.png"));
  EXPECT_EQ(rig.model.data(rig.model.index(rig.row(QStringLiteral("archive"))), FilePickerModel::thumbnailRole),
            QVariant(QString()));
}

TEST(FilePickerModelTest, PlacesArePicturesHomeAndEachStickPluggedIn) {
  PickerRig rig;
  QDir().mkpath(rig.path("run/media/booth/SANDISK"));
  rig.model.begin(QStringLiteral("media"));
  // Sticks come after the fixed places, in the order of the two removable-media folders, so index
  // 2 below is CLE_USB.
  EXPECT_EQ(rig.placeNames(), (QStringList{"Images", "Dossier personnel", "CLE_USB", "SANDISK"}));
  const QVariantMap stick = rig.model.places().at(2).toMap();
  EXPECT_EQ(stick.value(QStringLiteral("kind")).toString(), QStringLiteral("removable"));
  EXPECT_EQ(stick.value(QStringLiteral("path")).toString(), rig.path("media/booth/CLE_USB"));

  // Without a Pictures folder the picker starts at home.
  QDir(rig.path("home/Pictures")).removeRecursively();
  rig.model.begin(QStringLiteral("media"));
  EXPECT_EQ(rig.placeNames().first(), QStringLiteral("Dossier personnel"));
  EXPECT_EQ(rig.model.folder(), rig.path("home"));
}

TEST(FilePickerModelTest, WalksDownAndBackUpToThePlaceItStartedFrom) {
  PickerRig rig;
  rig.touch("home/Pictures/Fête/Soir/danse.jpg");
  rig.model.begin(QStringLiteral("pictures"));
  EXPECT_FALSE(rig.model.canGoUp());
  // Activating a folder enters it and returns an empty URL; only a file returns its own. The rows
  // change with each step, so the next one is looked up afresh.
  EXPECT_EQ(rig.model.activate(rig.row(QStringLiteral("Fête"))), QUrl());
  EXPECT_EQ(rig.model.activate(rig.row(QStringLiteral("Soir"))), QUrl());
  EXPECT_EQ(rig.model.folderTitle(), QStringLiteral("Images  ›  Fête  ›  Soir"));
  EXPECT_EQ(rig.model.currentPlace(), rig.path("home/Pictures"));
  EXPECT_EQ(rig.model.activate(rig.row(QStringLiteral("danse.jpg"))),
            QUrl::fromLocalFile(rig.path("home/Pictures/Fête/Soir/danse.jpg")));
  rig.model.goUp();
  rig.model.goUp();
  EXPECT_EQ(rig.model.folder(), rig.path("home/Pictures"));
  EXPECT_FALSE(rig.model.canGoUp());
  // At the place itself, going up once more does nothing, although the home folder lies above
  // Pictures.
  rig.model.goUp();
  EXPECT_EQ(rig.model.folder(), rig.path("home/Pictures"));

  // Opening a deep folder directly still titles it from the place that contains it.
  rig.model.openFolder(rig.path("media/booth/CLE_USB/DCIM"));
  EXPECT_EQ(rig.model.folderTitle(), QStringLiteral("CLE_USB  ›  DCIM"));
  EXPECT_EQ(rig.model.message(), QStringLiteral("Aucune image dans ce dossier."));
  // The folder is empty, so both rows are out of range and must be ignored.
  EXPECT_EQ(rig.model.activate(-1), QUrl());
  EXPECT_EQ(rig.model.activate(5), QUrl());
}

TEST(FilePickerModelTest, AFolderThatCannotBeReadSaysSoAndLeadsBack) {
  PickerRig rig;
  rig.touch("home/Pictures/archive/old.png");
  // Write permission alone allows neither listing nor entering the folder.
  ASSERT_TRUE(QFile::setPermissions(rig.path("home/Pictures/archive"), QFileDevice::WriteOwner));
  rig.model.begin(QStringLiteral("pictures"));
  {
    // Only the activation runs without the override. The permissions come back right after the
    // block, so the checks below prove that the refusal was recorded when the folder was opened,
    // and the temporary folder can be cleaned up.
    WithoutPermissionOverride asAUser;
    rig.model.activate(rig.row(QStringLiteral("archive")));
  }
  QFile::setPermissions(rig.path("home/Pictures/archive"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(rig.names(), QStringList());
  EXPECT_EQ(rig.model.message(), QStringLiteral("Ce dossier ne peut pas être lu : accès refusé."));
  EXPECT_TRUE(rig.model.canGoUp());
  rig.model.goUp();
  EXPECT_EQ(rig.names(), (QStringList{"archive", "Fête"}));
}

TEST(FilePickerModelTest, AStickPulledOutLeavesThePickerUsable) {
  PickerRig rig;
  rig.touch("media/booth/CLE_USB/DCIM/a.png");
  rig.model.begin(QStringLiteral("pictures"));
  rig.model.openFolder(rig.path("media/booth/CLE_USB/DCIM"));
  ASSERT_EQ(rig.names(), QStringList{"a.png"});
  QSignalSpy placesChanged(&rig.model, &FilePickerModel::placesChanged);

  ASSERT_TRUE(QDir(rig.path("media/booth/CLE_USB")).removeRecursively());
  // The list still shows a.png until this call finds the folder gone and replaces the row with a
  // message.
  EXPECT_EQ(rig.model.activate(0), QUrl());
  EXPECT_EQ(rig.names(), QStringList());
  EXPECT_EQ(rig.model.message(), QStringLiteral("Ce dossier n'est plus disponible. Choisissez un autre emplacement."));
  // wait() runs the event loop and counts only signals that arrive during it, so the change must
  // be reported later by itself, not from within activate().
  EXPECT_TRUE(placesChanged.wait(2000)) << "the stick's folder went from the removable-media folder";
  EXPECT_EQ(rig.placeNames(), (QStringList{"Images", "Dossier personnel"}));

  rig.model.openFolder(rig.model.places().first().toMap().value(QStringLiteral("path")).toString());
  EXPECT_EQ(rig.names(), (QStringList{"archive", "Fête"}));
  EXPECT_EQ(rig.model.message(), QString());
}

}  // namespace
}  // namespace lumora
