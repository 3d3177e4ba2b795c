#include "gallery/GalleryManager.h"

#include "core/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

const QString eventName = QStringLiteral("2026-07-14_Soiree_dete_3F2504");

struct Rig {
  QTemporaryDir pictures;
  GalleryManager gallery{pictures.path()};

  QString eventPath(const QString& relative) const {
    return pictures.filePath(QStringLiteral("LumoraApp/Events/") + eventName + u'/' + relative);
  }

  // A file made `minutesAgo` minutes before a fixed moment.
  QString write(const QString& relative, int minutesAgo) const {
    const QString path = eventPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.flush();
    file.setFileTime(QDateTime(QDate(2026, 7, 14), QTime(23, 0)).addSecs(-60 * minutesAgo),
                     QFileDevice::FileModificationTime);
    return path;
  }

  QStringList everythingUnderPictures() const {
    QStringList found;
    QDirIterator it(pictures.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(QDir(pictures.path()).relativeFilePath(it.next()));
    found.sort();
    return found;
  }
};

TEST(GalleryManagerTest, StartsOnTheDefaultEventWithoutTouchingTheDisk) {
  Rig rig;
  EXPECT_EQ(rig.gallery.activeEventFolderName(), QStringLiteral("Default_Event"));
  EXPECT_TRUE(rig.gallery.medias().isEmpty());
  EXPECT_TRUE(rig.everythingUnderPictures().isEmpty());
}

TEST(GalleryManagerTest, NamingAnEventCreatesItsSixMediaFolders) {
  Rig rig;
  QSignalSpy named(&rig.gallery, &GalleryManager::activeEventFolderNameChanged);
  rig.gallery.setActiveEventFolderName(eventName);

  EXPECT_EQ(named.count(), 1);
  const QString event = QStringLiteral("LumoraApp/Events/") + eventName;
  QStringList expected = {QStringLiteral("LumoraApp"), QStringLiteral("LumoraApp/Events"), event};
  for (const char* folder : {"1_Photos_Originales", "2_Designs_Digitaux", "3_Impressions_Pretes", "4_GIFs", "5_Videos",
                             "4_Videos_Guestbook"})
    expected.append(event + u'/' + QString::fromUtf8(folder));
  expected.sort();
  EXPECT_EQ(rig.everythingUnderPictures(), expected);
}

TEST(GalleryManagerTest, ListsDesignsGifsAndVideosNewestFirst) {
  struct File {
    const char* path;
    int minutesAgo;
    bool listed;
  };
  const std::vector<File> files = {
      {"2_Designs_Digitaux/Digital_1.jpg", 30, true},
      {"2_Designs_Digitaux/Digital_2.JPG", 5, true},
      {"4_GIFs/GIF_1.gif", 20, true},
      {"5_Videos/VIDEO_1.mp4", 10, true},
      {"2_Designs_Digitaux/other.jpeg", 1, false},
      {"2_Designs_Digitaux/other.png", 1, false},
      {"2_Designs_Digitaux/stray.gif", 1, false},
      {"4_GIFs/stray.mp4", 1, false},
      {"5_Videos/clip.mov", 1, false},
      {"2_Designs_Digitaux/.hidden.jpg", 1, false},
      {"2_Designs_Digitaux/nested/deep.jpg", 1, false},
      {"1_Photos_Originales/Original_1.jpg", 1, false},
      {"3_Impressions_Pretes/PrintReady_1.jpg", 1, false},
      {"4_Videos_Guestbook/guestbook_Ana.mp4", 1, false},
      {"0_Screensaver/images/loop.jpg", 1, false},
  };
  Rig rig;
  std::vector<std::pair<int, QString>> listed;
  for (const File& file : files) {
    const QString path = rig.write(QString::fromUtf8(file.path), file.minutesAgo);
    if (file.listed) listed.emplace_back(file.minutesAgo, path);
  }
  std::sort(listed.begin(), listed.end());
  QStringList expected;
  for (const auto& item : listed) expected.append(item.second);

  QSignalSpy changed(&rig.gallery, &GalleryManager::mediasChanged);
  rig.gallery.setActiveEventFolderName(eventName);
  EXPECT_EQ(rig.gallery.medias(), expected);
  EXPECT_EQ(changed.count(), 1);

  rig.gallery.loadMedias();
  EXPECT_EQ(changed.count(), 1) << "an unchanged listing is not announced";
}

TEST(GalleryManagerTest, EqualDatesKeepDesignsThenGifsThenVideos) {
  Rig rig;
  const QString video = rig.write(QStringLiteral("5_Videos/VIDEO_1.mp4"), 3);
  const QString gif = rig.write(QStringLiteral("4_GIFs/GIF_1.gif"), 3);
  const QString design = rig.write(QStringLiteral("2_Designs_Digitaux/Digital_1.jpg"), 3);
  rig.gallery.setActiveEventFolderName(eventName);
  EXPECT_EQ(rig.gallery.medias(), (QStringList{design, gif, video}));
}

TEST(GalleryManagerTest, NamingTheSameEventAgainRecreatesFoldersAndReloads) {
  Rig rig;
  rig.gallery.setActiveEventFolderName(eventName);
  ASSERT_TRUE(QDir(rig.eventPath(QStringLiteral("4_GIFs"))).removeRecursively());
  const QString design = rig.write(QStringLiteral("2_Designs_Digitaux/Digital_1.jpg"), 1);

  rig.gallery.setActiveEventFolderName(eventName);
  EXPECT_TRUE(QFileInfo(rig.eventPath(QStringLiteral("4_GIFs"))).isDir());
  EXPECT_EQ(rig.gallery.medias(), QStringList{design});
}

TEST(GalleryManagerTest, TheEmptyNameIsOnlyStored) {
  Rig rig;
  rig.gallery.setActiveEventFolderName(QString());
  EXPECT_EQ(rig.gallery.activeEventFolderName(), QString());
  EXPECT_TRUE(rig.everythingUnderPictures().isEmpty());
}

TEST(GalleryManagerTest, AFolderThatCannotBeMadeIsLoggedOnceWithItsReason) {
  Rig rig;
  QFile blocker(rig.pictures.filePath(QStringLiteral("LumoraApp")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  LogCapture log;
  rig.gallery.setActiveEventFolderName(eventName);
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("❌ Galerie : dossier impossible à créer : ") +
                                             rig.eventPath(QString()).chopped(1) + QStringLiteral(" (")));
}

TEST(GalleryManagerTest, ANameThatCouldLeaveTheEventsFolderIsRefused) {
  const std::pair<QString, QString> names[] = {
      {QStringLiteral(".."), QStringLiteral("..")},
      {QStringLiteral("."), QStringLiteral(".")},
      {QStringLiteral("../../escape"), QStringLiteral("../../escape")},
      {QStringLiteral("a/b"), QStringLiteral("a/b")},
      {QStringLiteral("/etc"), QStringLiteral("/etc")},
      {QStringLiteral("a") + QChar(0) + u'b', QStringLiteral("a\\u0000b")},  // logged escaped
  };
  for (const auto& [name, logged] : names) {
    SCOPED_TRACE(logged.toStdString());
    Rig rig;
    LogCapture log;
    rig.gallery.setActiveEventFolderName(name);
    EXPECT_EQ(rig.gallery.activeEventFolderName(), QStringLiteral("Default_Event"));
    EXPECT_TRUE(rig.everythingUnderPictures().isEmpty());
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("❌ Galerie : nom de dossier d'événement refusé : ") + logged});
  }
}

TEST(GalleryManagerTest, DotsInsideAFolderNameAreKept) {
  Rig rig;
  const QString name = QStringLiteral("Gala..2026");
  rig.gallery.setActiveEventFolderName(name);
  EXPECT_EQ(rig.gallery.activeEventFolderName(), name);
  EXPECT_TRUE(QDir(rig.pictures.filePath(QStringLiteral("LumoraApp/Events/Gala..2026/4_GIFs"))).exists());
}

}  // namespace
}  // namespace lumora
