#include "QmlInstances.h"
#include "app/AppRouter.h"
#include "cloud/CloudSyncManager.h"
#include "core/UserDefaults.h"
#include "gallery/GalleryManager.h"
#include "gallery/GalleryViewModel.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"
#include "settings/AppSettings.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using std::chrono::seconds;

QImage card(QColor colour, const QString& label, QSize size = QSize(1240, 1843)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QPainter painter(&image);
  painter.setPen(Qt::white);
  QFont font;
  font.setPixelSize(size.height() / 6);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, label);
  return image;
}

class GalleryViewScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmlInstances::router = &router;
    QmlInstances::settings = &settings;
    QmlInstances::gallery = &model;
    QObject::connect(&gallery, &GalleryManager::mediasChanged, [this] { ++listings; });
  }

  QString folder(const char* name) const { return gallery.eventDirectory() + u'/' + QString::fromUtf8(name) + u'/'; }

  // The designs, GIFs and videos of a small event, made a minute apart.
  void fillEvent() {
    gallery.setActiveEventFolderName(settings.activeEvent().safeFolderName());
    const QColor colours[] = {QColor(0x2e7d32), QColor(0x1565c0), QColor(0xad1457), QColor(0xef6c00)};
    int minute = 0;
    const auto age = [&minute](const QString& path) {
      QFile file(path);
      file.open(QIODevice::ReadWrite);
      file.setFileTime(QDateTime(QDate(2026, 7, 14), QTime(20, 0)).addSecs(60 * minute++),
                       QFileDevice::FileModificationTime);
    };
    for (int i = 0; i < 4; ++i) {
      const QString path = folder("2_Designs_Digitaux") + QStringLiteral("Digital_%1.jpg").arg(i);
      card(colours[i], QStringLiteral("Design %1").arg(i + 1)).save(path);
      age(path);
    }
    for (int i = 0; i < 2; ++i) {
      const QString path = gallery.saveGif({card(Qt::darkMagenta, QStringLiteral("GIF"), QSize(600, 400)),
                                            card(Qt::darkCyan, QStringLiteral("GIF"), QSize(600, 400))},
                                           0.5);
      age(path);
    }
    const QString clip = folder("5_Videos") + QStringLiteral("VIDEO_1.mp4");
    QString error;
    auto writer = media::Mp4ClipWriter::create(clip, {QSize(640, 360)}, &error);
    ASSERT_TRUE(writer) << error.toStdString();
    for (int i = 0; i < 5; ++i) writer->append(card(Qt::darkRed, QStringLiteral("Vidéo"), QSize(640, 360)), i * 60);
    ASSERT_FALSE(writer->finish().has_value());
    age(clip);
  }

  // A booth-sized window that is captured once the screen's two listings (the
  // event named, then its own reload) are in; `then` runs after them.
  test::ScreenOptions settledOptions(std::function<void()> then = {}) {
    test::ScreenOptions options;
    options.size = QSize(1920, 1080);
    const int before = listings;
    options.afterLoad = [this, before, then](QQuickView&) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return listings >= before + 2; }, 10000));
      if (then) then();
    };
    return options;
  }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  AppRouter router{defaults, settings};
  test::FixedClock clock;
  GalleryManager gallery{dir.filePath(QStringLiteral("Pictures")), defaults, clock};
  CloudSyncManager cloud{nullptr};
  test::VirtualScheduler scheduler;
  GalleryViewModel model{gallery, settings, cloud, scheduler, {}};
  int listings = 0;
};

TEST_F(GalleryViewScreenTest, AnEmptyGallerySaysSo) {
  test::ScreenOptions options = settledOptions();
  options.inspect = [](QQuickView& view, const QImage& shot) {
    QQuickItem* root = view.rootObject();
    EXPECT_EQ(test::textOf(root, QStringLiteral("screenTitle")), QStringLiteral("Galerie de l'Événement"));
    EXPECT_EQ(test::textOf(root, QStringLiteral("emptyMessage")), QStringLiteral("Aucune photo pour le moment."));
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("emptyMessage"))));
    EXPECT_TRUE(test::drawsOver(shot, test::findItem(root, QStringLiteral("emptyMessage"))));
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("homeButton"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("touchScrollbar"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("timeoutWarning"))));
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                                                    QStringLiteral("gallery-empty"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(GalleryViewScreenTest, DesignsGifsAndVideosShowNewestFirstWithTheirBadges) {
  fillEvent();
  test::ScreenOptions options = settledOptions();
  options.inspect = [](QQuickView& view, const QImage& shot) {
    QQuickItem* root = view.rootObject();
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("emptyMessage"))));
    // Newest first: the video, the two GIFs, then the four designs.
    const struct {
      bool gif, video;
    } kinds[] = {{false, true}, {true, false}, {true, false}, {false, false}, {false, false}};
    for (int i = 0; i < 5; ++i) {
      QQuickItem* cell = test::findItem(root, QStringLiteral("mediaCell%1").arg(i));
      ASSERT_TRUE(test::isShown(cell)) << i;
      EXPECT_EQ(test::isShown(test::findItem(cell, QStringLiteral("gifBadge"))), kinds[i].gif) << i;
      EXPECT_EQ(test::isShown(test::findItem(cell, QStringLiteral("videoBadge"))), kinds[i].video) << i;
      EXPECT_FALSE(test::isShown(test::findItem(cell, QStringLiteral("uploadBadge")))) << "nothing is uploaded here";
      EXPECT_FALSE(test::isShown(test::findItem(cell, QStringLiteral("placeholder")))) << i;
      EXPECT_TRUE(test::drawsOver(shot, cell)) << i;
    }
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                                                    QStringLiteral("gallery-media"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(GalleryViewScreenTest, AnUntouchedGuestIsAskedWhetherTheyAreStillThere) {
  test::ScreenOptions options = settledOptions([this] { scheduler.advance(seconds(13)); });
  options.inspect = [](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("timeoutWarning"))));
    EXPECT_EQ(test::textOf(root, QStringLiteral("warningTitle")), QStringLiteral("Êtes-vous toujours là ?"));
    EXPECT_EQ(test::textOf(root, QStringLiteral("warningCountdown")),
              QStringLiteral("Retour à l'accueil dans 7 secondes"));
    EXPECT_TRUE(test::textOf(root, QStringLiteral("stillHereLabel")).endsWith(QStringLiteral("Je suis là !")));
    ASSERT_TRUE(test::tapItem(view, QStringLiteral("stillHereButton")));
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("gallery/GalleryView.qml"),
                                                    QStringLiteral("gallery-idle-warning"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
  EXPECT_EQ(model.idleTimeRemaining(), 20) << "the button restarts the countdown";
  EXPECT_FALSE(model.showTimeoutWarning());
}

}  // namespace
}  // namespace lumora
