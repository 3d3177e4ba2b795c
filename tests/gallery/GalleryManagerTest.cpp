/*
 * Drives a GalleryManager against real temporary folders and checks what it publishes, logs and
 * leaves on disk. Each test builds its own Rig, which joins a pictures folder, a settings file and
 * a clock that stands still, so file names and dates can be predicted to the digit. Files are
 * usually put in place first, then a change of event, a save or a reload starts a listing, and the
 * test runs the event loop until the list is announced and its thumbnails are settled. Where
 * nothing should be announced, a signal spy counts zero instead. The expected paths and log texts
 * are written out in full, so a change to folder names, file names or messages has to be made here
 * too.
 */
#include "gallery/GalleryManager.h"

#include "core/Log.h"
#include "core/UserDefaults.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"
#include "support/FixedClock.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumora {
namespace {

const QString eventName = QStringLiteral("2026-07-14_Soiree_dete_3F2504");
// 2026-07-14 22:00:00 UTC, a whole second.
const Instant listingMoment = Instant::fromUnixMilliseconds(1784066400000);

QImage filled(QSize size, QColor color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// Keeps the order of the list, so comparing the result with expected paths checks the sorting as
// well as the content.
QStringList pathsOf(const QList<GalleryMedia>& medias) {
  QStringList paths;
  for (const GalleryMedia& media : medias) paths.append(media.url);
  return paths;
}

// The order of the members matters. They are built from top to bottom, so the folders exist before
// the settings file is named inside one of them, and the gallery comes last because it is given
// all the others. Destruction runs backwards, so the gallery is gone before the clock, the
// defaults and the folders it was built with.
struct Rig {
  QTemporaryDir pictures;
  QTemporaryDir settings;
  UserDefaults defaults{settings.filePath(QStringLiteral("settings.ini"))};
  test::FixedClock clock{listingMoment};
  GalleryManager gallery{pictures.path(), defaults, clock};

  // An empty `relative` gives the event folder with a trailing slash, which a caller has to cut
  // off if it needs the bare folder path.
  QString eventPath(const QString& relative, const QString& event = eventName) const {
    return pictures.filePath(QStringLiteral("LumoraApp/Events/") + event + u'/' + relative);
  }

  // A file made `minutesAgo` minutes before a fixed moment; `bytes` default to one byte.
  QString write(const QString& relative, int minutesAgo, const QByteArray& bytes = "x") const {
    // Makes the parent folders itself, so a test can place files before the gallery has been told
    // about the event.
    const QString path = eventPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The bytes must reach the file before its date is set. Left in the buffer, they would be
    // written when `file` closes at the end of this method, and that late write would replace the
    // chosen date with the current one.
    file.flush();
    age(path, minutesAgo);
    return path;
  }

  // Sets the modification date counted back from 23:00 local time on 14 July 2026: 30 gives 22:30
  // and 5 gives 22:55, so a smaller number means a newer file.
  static void age(const QString& path, int minutesAgo) {
    QFile file(path);
    // ReadWrite keeps the content, while WriteOnly alone would cut the file to zero bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime(QDate(2026, 7, 14), QTime(23, 0)).addSecs(-60 * minutesAgo),
                     QFileDevice::FileModificationTime);
  }

  // Runs `action` and waits for the listing it starts to be published with
  // all its thumbnails.
  QList<GalleryMedia> listAfter(const std::function<void()>& action) {
    // The spy has to exist before `action` runs. Its wait() counts a signal that arrives while it
    // is waiting, so this helper relies on the listing being announced from the event loop, after
    // `action` has returned.
    QSignalSpy published(&gallery, &GalleryManager::mediasChanged);
    action();
    EXPECT_TRUE(published.wait(10000)) << "no listing was published";
    // The list is announced before its thumbnails are made, so the end of the listing is a second
    // wait. Returning earlier would hand back entries that still have no thumbnail.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !gallery.isListing(); }, 10000)) << "the thumbnails never came";
    return gallery.medias();
  }
  // Can be called again with the name that is already active, which must also start a new listing.
  QList<GalleryMedia> open(const QString& event = eventName) {
    return listAfter([&] { gallery.setActiveEventFolderName(event); });
  }
  QList<GalleryMedia> reload() {
    return listAfter([&] { gallery.loadMedias(); });
  }

  // Takes in folders and hidden entries too, so a test that expects an empty result also notices a
  // stray dot file. The paths are sorted because a directory walk has no fixed order.
  QStringList everythingUnderPictures() const {
    QStringList found;
    QDirIterator it(pictures.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(QDir(pictures.path()).relativeFilePath(it.next()));
    found.sort();
    return found;
  }
};

QByteArray jpeg(QSize size, QColor color) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  filled(size, color).save(&buffer, "JPG");
  return bytes;
}

// A one-second clip whose every frame is red on its top half and blue below,
// stored with the display rotation `rotationDegrees`.
void writeClip(const QString& path, int rotationDegrees) {
  QString error;
  auto writer = media::Mp4ClipWriter::create(path, {QSize(320, 240), rotationDegrees}, &error);
  ASSERT_TRUE(writer) << error.toStdString();
  QImage frame(320, 240, QImage::Format_RGB32);
  frame.fill(Qt::blue);
  // The painter is a temporary that ends with this statement, so drawing on the image is finished
  // before the frame is handed to the writer.
  QPainter(&frame).fillRect(0, 0, 320, 120, Qt::red);
  for (int i = 0; i < 10; ++i) writer->append(frame, i * 60);
  // finish() returns an optional that holds a value on failure, so an empty one means the clip is
  // complete.
  ASSERT_FALSE(writer->finish().has_value());
}

TEST(GalleryManagerTest, StartsOnTheDefaultEventWithoutTouchingTheDisk) {
  Rig rig;
  EXPECT_EQ(rig.gallery.activeEventFolderName(), QStringLiteral("Default_Event"));
  EXPECT_TRUE(rig.gallery.medias().isEmpty());
  EXPECT_TRUE(rig.everythingUnderPictures().isEmpty());
}

// The whole tree is compared, so a missing folder and an unexpected one both fail.
TEST(GalleryManagerTest, NamingAnEventCreatesItsSixMediaFolders) {
  Rig rig;
  QSignalSpy named(&rig.gallery, &GalleryManager::activeEventFolderNameChanged);
  rig.open();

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
  // The files that must be left out are all one minute old, newer than every listed one, so one
  // let in by mistake would come at the top. They cover a wrong extension, the right extension in
  // the wrong folder, a hidden file, a nested one and folders that the gallery does not show. The
  // .JPG entry checks that the extension is matched without regard to case.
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
  // Pairs sort by their minutes first, so ascending order is newest first: 5, 10, 20, 30, which is
  // design, video, GIF, design.
  std::sort(listed.begin(), listed.end());
  QStringList expected;
  for (const auto& item : listed) expected.append(item.second);

  const QList<GalleryMedia> first = rig.open();
  EXPECT_EQ(pathsOf(first), expected);
  // One entry for each expected row, in that same newest-first order.
  const struct {
    bool isGif, isVideo;
  } kinds[] = {{false, false}, {false, true}, {true, false}, {false, false}};
  for (int i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].isGif, kinds[i].isGif) << i;
    EXPECT_EQ(first[i].isVideo, kinds[i].isVideo) << i;
  }

  const QList<GalleryMedia> second = rig.reload();
  EXPECT_EQ(pathsOf(second), expected);
  EXPECT_NE(second, first) << "every listing is announced with new identities, so readers react to it";
}

TEST(GalleryManagerTest, EqualDatesKeepDesignsThenGifsThenVideos) {
  Rig rig;
  // Written in the reverse of the expected order, so the result can't come from the order in which
  // the files were made.
  const QString video = rig.write(QStringLiteral("5_Videos/VIDEO_1.mp4"), 3);
  const QString gif = rig.write(QStringLiteral("4_GIFs/GIF_1.gif"), 3);
  const QString design = rig.write(QStringLiteral("2_Designs_Digitaux/Digital_1.jpg"), 3);
  EXPECT_EQ(pathsOf(rig.open()), (QStringList{design, gif, video}));
}

// The lost link gets the listing's date, 22:00 UTC, yet must come after a design dated 13:00 local
// time. With local time at UTC, sorting by the published dates would put the link first, so the
// place in the list has to be decided by the unreadable date itself. Its name, Digital_0, would
// also put it before Digital_1.
TEST(GalleryManagerTest, AFileWhoseDateCannotBeReadIsListedLastAndDatedAtTheListing) {
  Rig rig;
  const QString design = rig.write(QStringLiteral("2_Designs_Digitaux/Digital_1.jpg"), 600);
  // A link whose target is gone (an unplugged disk, a file removed behind the booth's back).
  const QString lost = rig.eventPath(QStringLiteral("2_Designs_Digitaux/Digital_0.jpg"));
  ASSERT_TRUE(QFile::link(rig.pictures.filePath(QStringLiteral("gone.jpg")), lost));

  const QList<GalleryMedia> medias = rig.open();
  ASSERT_EQ(pathsOf(medias), (QStringList{design, lost}));
  EXPECT_EQ(medias[1].date, listingMoment.toDateTime());
  EXPECT_TRUE(medias[1].thumbnailFile.isEmpty());
}

TEST(GalleryManagerTest, OnlyRegularFilesOfTheEventAreListed) {
  Rig rig;
  rig.open();
  // Every entry made from here on has a name that fits the designs folder, so what decides is the
  // kind of file or where a link leads.
  const QString design = rig.write(QStringLiteral("2_Designs_Digitaux/Digital_1.jpg"), 10);
  const QString folder = rig.eventPath(QStringLiteral("2_Designs_Digitaux/"));
  // A FIFO would block the reader that opens it until someone writes to it: forever.
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("Digital_fifo.jpg")).constData(), 0600), 0);
  // Bound where its path fits a socket address, then moved in.
  QTemporaryDir shortFolder(QStringLiteral("/tmp/lumora-XXXXXX"));
  const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray bound = QFile::encodeName(shortFolder.filePath(QStringLiteral("s")));
  // Strictly less, so at least one byte of the zeroed address is left to end the path.
  ASSERT_LT(size_t(bound.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, bound.constData(), size_t(bound.size()));
  ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A rename keeps the socket a socket, but it can't cross file systems, so the short folder and
  // the pictures folder have to be on the same one.
  ASSERT_EQ(::rename(bound.constData(), QFile::encodeName(folder + QStringLiteral("Digital_socket.jpg")).constData()), 0);
  QFile outside(rig.pictures.filePath(QStringLiteral("private.jpg")));
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  // A real picture, so it can't be left out for unreadable content: the reason must be that it
  // lies outside the event's folder.
  outside.write(jpeg(QSize(60, 60), Qt::red));
  outside.close();
  ASSERT_TRUE(QFile::link(outside.fileName(), folder + QStringLiteral("Digital_outside.jpg")));
  const QString inside = folder + QStringLiteral("Digital_inside.jpg");
  ASSERT_TRUE(QFile::link(design, inside));
  // The target is missing but would lie inside the event's folder, so this link is still listed,
  // unlike the one that leads outside.
  const QString dangling = folder + QStringLiteral("Digital_gone.jpg");
  ASSERT_TRUE(QFile::link(folder + QStringLiteral("removed.jpg"), dangling));

  const QList<GalleryMedia> medias = rig.reload();
  ::close(server);
  QStringList listed = pathsOf(medias);
  // The order by date is not the subject here. Sorted by name, the three paths come out as
  // Digital_1, Digital_gone, Digital_inside.
  listed.sort();
  EXPECT_EQ(listed, (QStringList{design, dangling, inside}));
}

TEST(GalleryManagerTest, NamingTheSameEventAgainRecreatesFoldersAndReloads) {
  Rig rig;
  rig.open();
  ASSERT_TRUE(QDir(rig.eventPath(QStringLiteral("4_GIFs"))).removeRecursively());
  const QString design = rig.write(QStringLiteral("2_Designs_Digitaux/Digital_1.jpg"), 1);

  EXPECT_EQ(pathsOf(rig.open()), QStringList{design});
  EXPECT_TRUE(QFileInfo(rig.eventPath(QStringLiteral("4_GIFs"))).isDir());
}

TEST(GalleryManagerTest, AListingThatFinishesAfterTheEventChangedIsDropped) {
  Rig rig;
  rig.write(QStringLiteral("2_Designs_Digitaux/Digital_old.jpg"), 1);
  const QString otherEvent = QStringLiteral("2026-08-01_Mariage_A1B2C3");
  QSignalSpy published(&rig.gallery, &GalleryManager::mediasChanged);
  // The two names are set with no event loop turn between them, so the first listing has no chance
  // to be announced before the event changes.
  rig.gallery.setActiveEventFolderName(eventName);
  rig.gallery.setActiveEventFolderName(otherEvent);
  ASSERT_TRUE(published.wait(10000));
  EXPECT_TRUE(rig.gallery.medias().isEmpty()) << "the old event's design must not reach the new event";
  // Gives a late result of the first listing the chance to arrive. If it were announced, the count
  // would become 2.
  QCoreApplication::processEvents();
  EXPECT_EQ(published.count(), 1);
}

TEST(GalleryManagerTest, TheEmptyNameIsOnlyStored) {
  Rig rig;
  rig.gallery.setActiveEventFolderName(QString());
  EXPECT_EQ(rig.gallery.activeEventFolderName(), QString());
  EXPECT_TRUE(rig.everythingUnderPictures().isEmpty());
}

TEST(GalleryManagerTest, AFolderThatCannotBeMadeIsLoggedOnceWithItsReason) {
  Rig rig;
  // A plain file takes the place of the top folder, so no folder below it can be made. A listing
  // must still be announced, an empty one, or open() would report a timeout. The six media folders
  // that fail must give one log line between them.
  QFile blocker(rig.pictures.filePath(QStringLiteral("LumoraApp")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  LogCapture log;
  EXPECT_TRUE(rig.open().isEmpty());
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
  // A new Rig for each name, so one refusal can't hide behind the state left by another. The
  // setter is called directly because open() would wait for a listing.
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

// Two dots are refused as a whole name but are harmless within a longer one, so the check must not
// simply search for them.
TEST(GalleryManagerTest, DotsInsideAFolderNameAreKept) {
  Rig rig;
  const QString name = QStringLiteral("Gala..2026");
  rig.open(name);
  EXPECT_EQ(rig.gallery.activeEventFolderName(), name);
  EXPECT_TRUE(QDir(rig.pictures.filePath(QStringLiteral("LumoraApp/Events/Gala..2026/4_GIFs"))).exists());
}

TEST(GalleryManagerTest, ASavedGifLoopsForeverWithTheSameDelayOnEveryFrame) {
  Rig rig;
  LogCapture log;
  const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
  QList<QImage> frames;
  for (const QColor& colour : colours) frames.append(filled(QSize(120, 80), colour));

  QString path;
  // `path` is filled inside the action, so it can be read once listAfter has returned.
  const QList<GalleryMedia> listed = rig.listAfter([&] { path = rig.gallery.saveGif(frames, 0.5); });

  const QString expected =
      rig.eventPath(QStringLiteral("4_GIFs/GIF_1784066400.0.gif"), QStringLiteral("Default_Event"));
  EXPECT_EQ(path, expected) << "before any event is named, GIFs go to Default_Event; whole seconds end in .0";
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("✅ GIF sauvegardé : ") + expected});
  EXPECT_EQ(pathsOf(listed), QStringList{expected});

  QImageReader reader(path);
  EXPECT_EQ(reader.imageCount(), 3);
  EXPECT_EQ(reader.loopCount(), -1) << "loops forever";
  for (const QColor& colour : colours) {
    const QImage frame = reader.read();
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(120, 80));
    // The delay belongs to the frame just read, so it is asked for after read(). It is in
    // milliseconds: 0.5 seconds gives 500.
    EXPECT_EQ(reader.nextImageDelay(), 500);
    const QColor centre = frame.pixelColor(60, 40);
    // A GIF frame is limited to a palette of 256 colours, so the centre may drift a little: the
    // differences of the three channels together must stay under 30.
    EXPECT_LT(std::abs(centre.red() - colour.red()) + std::abs(centre.green() - colour.green()) +
                  std::abs(centre.blue() - colour.blue()),
              30)
        << centre.name().toStdString() << " for " << colour.name().toStdString();
  }
}

// The clock does not move between the two calls, so both ask for the same name. The second must
// step aside by a thousandth of a second, from 1784066400.0 to 1784066400.001, rather than replace
// the first file.
TEST(GalleryManagerTest, TwoGifsSavedAtTheSameMomentAreBothKept) {
  Rig rig;
  const QString first = rig.gallery.saveGif({filled(QSize(40, 40), Qt::red)}, 0.5);
  const QString second = rig.gallery.saveGif({filled(QSize(40, 40), Qt::blue)}, 0.5);
  EXPECT_TRUE(first.endsWith(QStringLiteral("/GIF_1784066400.0.gif")));
  EXPECT_TRUE(second.endsWith(QStringLiteral("/GIF_1784066400.001.gif")));
  EXPECT_EQ(QDir(QFileInfo(first).absolutePath()).entryList(QDir::Files).size(), 2);
}

TEST(GalleryManagerTest, AGifThatCannotBeWrittenSaysSoAndListsNothing) {
  Rig rig;
  rig.open();
  LogCapture log;
  QSignalSpy published(&rig.gallery, &GalleryManager::mediasChanged);
  // A null image can't be encoded, which makes the save fail although the folder is there and can
  // be written to.
  EXPECT_TRUE(rig.gallery.saveGif({QImage()}, 0.5).isEmpty());
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("❌ Galerie : GIF impossible à écrire : ")));
  EXPECT_TRUE(QDir(rig.eventPath(QStringLiteral("4_GIFs"))).isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(published.count(), 0);
}

TEST(GalleryManagerTest, AVideoIsMovedInAlsoFromAnotherFileSystem) {
  // /dev/shm is a memory file system: a move from there is a copy and a removal.
  QTemporaryDir elsewhere(QStringLiteral("/dev/shm/lumora-XXXXXX"));
  if (!elsewhere.isValid()) GTEST_SKIP() << "no /dev/shm here";
  Rig rig;
  rig.open();
  // Makes sure the move really crosses file systems. If both folders were on one device, a plain
  // rename would pass and the copy would go untested.
  ASSERT_NE(QStorageInfo(elsewhere.path()).device(), QStorageInfo(rig.pictures.path()).device());
  const QString clip = elsewhere.filePath(QStringLiteral("take.mp4"));
  writeClip(clip, 0);
  // Read before the save, because the source is expected to be gone afterwards.
  const QByteArray bytes = [&] {
    QFile file(clip);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }();

  LogCapture log;
  QString saved;
  const QList<GalleryMedia> listed = rig.listAfter([&] { saved = rig.gallery.saveVideo(clip); });

  const QString expected = rig.eventPath(QStringLiteral("5_Videos/VIDEO_1784066400.0.mp4"));
  EXPECT_EQ(saved, expected);
  EXPECT_FALSE(QFile::exists(clip));
  QFile moved(saved);
  ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
  EXPECT_EQ(moved.readAll(), bytes);
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("✅ Vidéo sauvegardée : ") + expected});
  ASSERT_EQ(pathsOf(listed), QStringList{expected});
  EXPECT_TRUE(listed[0].isVideo);
  // The longer side is brought to 300 and the other follows: 240 * 300 / 320 = 225.
  EXPECT_EQ(QImage(listed[0].thumbnailFile).size(), QSize(300, 225));
}

TEST(GalleryManagerTest, AVideoThatCannotBeMovedIsLoggedAndNothingReloads) {
  Rig rig;
  rig.open();
  LogCapture log;
  QSignalSpy published(&rig.gallery, &GalleryManager::mediasChanged);
  EXPECT_TRUE(rig.gallery.saveVideo(rig.pictures.filePath(QStringLiteral("missing.mp4"))).isEmpty());
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("❌ Erreur lors de la sauvegarde de la vidéo: ")));
  QCoreApplication::processEvents();
  EXPECT_EQ(published.count(), 0);
}

TEST(GalleryManagerTest, APortraitVideoGivesAnUprightThumbnail) {
  Rig rig;
  rig.open();
  // The stored picture stays 320 by 240 and the rotation is only noted in the file. Shown upright
  // it is 240 by 320, which scales to 225 by 300.
  writeClip(rig.eventPath(QStringLiteral("5_Videos/VIDEO_1.mp4")), 90);
  const QList<GalleryMedia> listed = rig.reload();
  ASSERT_EQ(listed.size(), 1);
  const QImage thumbnail(listed[0].thumbnailFile);
  ASSERT_EQ(thumbnail.size(), QSize(225, 300));
  // Turned a quarter clockwise, the top (red) half of the stored picture is on the right.
  EXPECT_GT(thumbnail.pixelColor(200, 150).red(), 200);
  EXPECT_GT(thumbnail.pixelColor(25, 150).blue(), 200);
}

TEST(GalleryManagerTest, ThumbnailsFollowTheAnimatedGalleryDefault) {
  for (const bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "animated" : "still");
    Rig rig;
    // Set before the event is named, so it is in place when the first listing starts.
    if (animated) rig.defaults.setValue(QStringLiteral("enableAnimatedGallery"), true);
    rig.write(QStringLiteral("2_Designs_Digitaux/Digital_1.jpg"), 2, jpeg(QSize(1200, 1800), Qt::darkGreen));
    rig.gallery.setActiveEventFolderName(eventName);
    const QList<QImage> frames = {filled(QSize(600, 400), Qt::red), filled(QSize(600, 400), Qt::blue)};
    rig.listAfter([&] { rig.gallery.saveGif(frames, 0.25); });
    // Naming the event and saving the GIF start listings close together, so the checks use a fresh
    // one, begun after both are done.
    const QList<GalleryMedia> listed = rig.reload();
    ASSERT_EQ(listed.size(), 2);
    const GalleryMedia& gif = listed[0];
    const GalleryMedia& design = listed[1];
    ASSERT_TRUE(gif.isGif);
    EXPECT_EQ(QImage(design.thumbnailFile).size(), QSize(200, 300));
    EXPECT_TRUE(design.animatedThumbnailData.isEmpty());
    if (!animated) {
      EXPECT_EQ(QImage(gif.thumbnailFile).size(), QSize(300, 200)) << "its first frame";
      EXPECT_TRUE(gif.animatedThumbnailData.isEmpty());
      continue;
    }
    // The animated form travels in memory as GIF bytes and takes the place of the thumbnail file,
    // so exactly one of the two is filled. It keeps both frames, the endless loop and the 250 ms
    // delay, scaled from 600 by 400 to 300 by 200.
    EXPECT_TRUE(gif.thumbnailFile.isEmpty());
    QBuffer data;
    data.setData(gif.animatedThumbnailData);
    QImageReader reader(&data, "gif");
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_EQ(reader.loopCount(), -1);
    EXPECT_EQ(reader.read().size(), QSize(300, 200));
    EXPECT_EQ(reader.nextImageDelay(), 250);
  }
}

TEST(GalleryManagerTest, ThumbnailsAreCachedFilesMadeOncePerVersionOfTheirFile) {
  Rig rig;
  const QString design =
      rig.write(QStringLiteral("2_Designs_Digitaux/Digital_1.jpg"), 2, jpeg(QSize(600, 900), Qt::darkGreen));
  // value(0) gives an empty entry when nothing is listed, so the check below fails instead of
  // reading past the end of the list.
  const QString first = rig.open().value(0).thumbnailFile;
  ASSERT_FALSE(first.isEmpty());
  EXPECT_FALSE(first.startsWith(rig.pictures.path())) << "the cache folder, not the event's";
  EXPECT_EQ(QImage(first).size(), QSize(200, 300));
  const QDateTime made = QFileInfo(first).lastModified();
  {
    QFile thumbnail(first);
    ASSERT_TRUE(thumbnail.open(QIODevice::ReadWrite));
    // Moved back an hour so that a rewrite would show. Without it, a thumbnail written again
    // within the resolution of file dates could look untouched.
    thumbnail.setFileTime(made.addSecs(-3600), QFileDevice::FileModificationTime);
  }
  EXPECT_EQ(rig.reload().value(0).thumbnailFile, first);
  EXPECT_EQ(QFileInfo(first).lastModified(), made.addSecs(-3600)) << "not decoded nor written again";

  QFile file(design);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(jpeg(QSize(900, 600), Qt::darkRed));
  file.close();
  // Done after the close, so no later write can change the date again. The design goes from two
  // minutes before the fixed moment to one, which makes it a new version whatever the time of the
  // test run.
  Rig::age(design, 1);
  const QString redone = rig.reload().value(0).thumbnailFile;
  EXPECT_NE(redone, first);
  EXPECT_EQ(QImage(redone).size(), QSize(300, 200));
  EXPECT_FALSE(QFileInfo::exists(first)) << "the old version's thumbnail is removed";
}

TEST(GalleryManagerTest, EveryFileIsListedAtOnceAndEachThumbnailFollowsOnce) {
  Rig rig;
  for (int i = 0; i < 12; ++i)
    rig.write(QStringLiteral("2_Designs_Digitaux/Digital_%1.jpg").arg(i), i, jpeg(QSize(400, 600), Qt::darkBlue));
  // The first visit serves to learn where the cache is. It has finished completely by then, so the
  // folder can be removed with no thumbnail still being written.
  const QString cacheFolder = QFileInfo(rig.open().value(0).thumbnailFile).path();
  ASSERT_FALSE(cacheFolder.isEmpty());

  QSignalSpy published(&rig.gallery, &GalleryManager::mediasChanged);
  QSignalSpy made(&rig.gallery, &GalleryManager::thumbnailsMade);
  // A first visit: nothing in the cache.
  ASSERT_TRUE(QDir(cacheFolder).removeRecursively());
  rig.gallery.loadMedias();
  EXPECT_TRUE(rig.gallery.isListing()) << "said at the call, before any file is read";
  ASSERT_TRUE(published.wait(10000));
  QList<GalleryMedia> listed = rig.gallery.medias();
  ASSERT_EQ(listed.size(), 12) << "the whole list, before the thumbnails";
  for (const GalleryMedia& media : listed) EXPECT_TRUE(media.thumbnailPending) << media.url.toStdString();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.gallery.isListing(); }, 10000));
  QList<int> rows;
  // One signal may carry several rows. Joined and sorted they must be exactly 0 to 11, so a row
  // that is missing fails and so does one reported twice.
  for (const QList<QVariant>& signal : made) rows += signal.at(0).value<QList<int>>();
  std::sort(rows.begin(), rows.end());
  QList<int> everyRow(12);
  std::iota(everyRow.begin(), everyRow.end(), 0);
  EXPECT_EQ(rows, everyRow);
  listed = rig.gallery.medias();
  for (const GalleryMedia& media : listed) {
    EXPECT_FALSE(media.thumbnailPending);
    EXPECT_EQ(QImage(media.thumbnailFile).size(), QSize(200, 300));
  }
  EXPECT_EQ(published.count(), 1) << "the list is not published again for its thumbnails";
}

TEST(GalleryManagerTest, AnEmptyCacheFileIsMadeAgainAndNoPartialFileStays) {
  Rig rig;
  rig.write(QStringLiteral("2_Designs_Digitaux/Digital_1.jpg"), 2, jpeg(QSize(600, 900), Qt::darkGreen));
  const QString thumbnail = rig.open().value(0).thumbnailFile;
  ASSERT_FALSE(thumbnail.isEmpty());
  // What a power cut can leave of a file renamed before it reached the disk.
  QFile(thumbnail).resize(0);
  // The design has not changed, so the same cache path is expected. The file's existence is not
  // enough for it to be reused: an empty one has to be filled again.
  EXPECT_EQ(rig.reload().value(0).thumbnailFile, thumbnail);
  EXPECT_EQ(QImage(thumbnail).size(), QSize(200, 300));
  // Hidden files are included, so a partial file whose name starts with a dot would be found too.
  const QStringList cacheFiles = QDir(QFileInfo(thumbnail).path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_TRUE(cacheFiles.filter(QStringLiteral(".part")).isEmpty()) << cacheFiles.join(u' ').toStdString();
}

}  // namespace
}  // namespace lumora
