#include "QmlInstances.h"
#include "home/HomeRig.h"
#include "photo/PrintedPdf.h"
#include "shell/AppLanguage.h"
#include "supervision/RemoteCommandNotifications.h"
#include "support/ScreenTest.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>

namespace lumora {
namespace {

class HomeViewScreenTest : public ::testing::Test, protected test::HomeRig {
 protected:
  void SetUp() override {
    QmlInstances::router = &router;
    QmlInstances::settings = &settings;
    QmlInstances::home = &home;
    router.navigate(AppMode::home);
  }

  // Loads the home screen, lets its session reset run, and checks it.
  void capture(const QString& name, const std::function<void(QQuickView&)>& afterLoad,
               const std::function<void(QQuickItem*, const QImage&)>& inspect, QSize size = {1920, 1080}) {
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      scheduler.advance(Scheduler::Duration(0));
      if (afterLoad) afterLoad(view);
      QTest::qWait(900);  // fades of the dock, the gate and the lock screen
    };
    options.inspect = [&](QQuickView& view, const QImage& image) { inspect(view.rootObject(), image); };
    const test::ScreenShot shot = test::captureScreen(QStringLiteral("home/HomeView.qml"), name, options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }
};

void expectText(QQuickItem* root, const QString& name, const QString& text) {
  SCOPED_TRACE(name.toStdString());
  QQuickItem* item = test::findItem(root, name);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(test::isShown(item));
  EXPECT_EQ(item->property("text").toString(), text);
}

void expectPad(QQuickItem* root, const QString& title, int dots) {
  expectText(root, QStringLiteral("pinPadTitle"), title);
  for (const char* key : {"pinKey1", "pinKey5", "pinKey9", "pinKey0", "pinKeyCancel", "pinKeyDelete"}) {
    EXPECT_TRUE(test::isShown(test::findItem(root, QString::fromLatin1(key)))) << key;
  }
  EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("pinDot%1").arg(dots - 1))));
  EXPECT_EQ(test::findItem(root, QStringLiteral("pinDot%1").arg(dots)), nullptr);
}

QObject* livePace(QQuickItem* icon) {
  return QQmlExpression(qmlContext(icon), icon, QStringLiteral("LivePace")).evaluate().value<QObject*>();
}

// The live picture's pace the dock's icons step on, held live however slowly
// this machine runs the test: its quiet timer waits ten minutes.
QObject* heldLivePace(QQuickItem* icon) {
  QObject* pace = livePace(icon);
  auto* quiet = pace ? pace->property("quiet").value<QObject*>() : nullptr;
  if (quiet == nullptr) return nullptr;
  quiet->setProperty("interval", 600'000);
  return pace;
}

TEST_F(HomeViewScreenTest, DefaultDockWithItsEnabledModes) {
  capture(QStringLiteral("home-defaults"), nullptr, [](QQuickItem* root, const QImage& image) {
    for (const char* title : {"PHOTO", "GIF", "BOOMERANG", "GALERIE"}) {
      expectText(root, QStringLiteral("dockCaption:") + QString::fromUtf8(title), QString::fromUtf8(title));
      EXPECT_TRUE(test::drawsOver(image, test::findItem(root, QStringLiteral("dockFace:") + QString::fromUtf8(title))));
    }
    EXPECT_EQ(test::findItem(root, QStringLiteral("dockCaption:VIDÉO")), nullptr);
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("dockSeparator"))));
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("gearButton"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("leadCaptureOverlay"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("lockscreenOverlay"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("recoveryButton"))));
  });
}

TEST_F(HomeViewScreenTest, DockCaptionsInTheInterfaceLanguage) {
  const auto german = installInterfaceTranslator(AppLanguage::de);
  ASSERT_NE(german, nullptr);
  editConfig([](EventConfig& c) {
    c.isVideoEnabled = true;
    c.islivredorEnabled = true;
  });
  capture(QStringLiteral("home-dock-german"), nullptr, [](QQuickItem* root, const QImage&) {
    const std::pair<const char*, const char*> captions[] = {
        {"PHOTO", "FOTO"}, {"GIF", "GIF"}, {"VIDÉO", "VIDEO"}, {"LIVRE D'OR", "GÄSTEBUCH"}, {"GALERIE", "GALERIE"}};
    for (const auto& [french, shown] : captions)
      expectText(root, QStringLiteral("dockCaption:") + QString::fromUtf8(french), QString::fromUtf8(shown));
  });
}

TEST_F(HomeViewScreenTest, BackgroundOverlayAndLogoFromTheEventsFiles) {
  const auto picture = [this](const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
  };
  const QString background = picture(QStringLiteral("background.png"), {400, 400}, QColor(30, 90, 200));
  const QString logo = picture(QStringLiteral("logo.png"), {400, 100}, QColor(240, 200, 0));
  editConfig([&](EventConfig& c) {
    c.showLiveViewOnHome = false;
    c.homeBackgroundPath = background;
    c.homeOverlayPath = dir.filePath(QStringLiteral("missing.png"));
    c.homeLogoPath = logo;
  });
  capture(QStringLiteral("home-background-and-logo"), nullptr, [](QQuickItem* root, const QImage& image) {
    QQuickItem* logoItem = test::findItem(root, QStringLiteral("homeLogo"));
    ASSERT_TRUE(test::isShown(logoItem));
    EXPECT_EQ(logoItem->size(), QSizeF(200, 50)) << "a 4:1 logo fits 200 points wide";
    EXPECT_EQ(logoItem->y(), 40);
    const QColor corner = image.pixelColor(20, image.height() - 20);
    EXPECT_GT(corner.blue(), 150) << "the square background fills the window";
    EXPECT_EQ(image.pixelColor(image.width() / 2, 65), QColor(240, 200, 0));
  });
}

// The operator's own picture on a dock button is cut to the rounded square:
// its middle shows the picture, the square's corners show what lies under it.
TEST_F(HomeViewScreenTest, OperatorsFaceCutToTheRoundedSquare) {
  QImage face(400, 400, QImage::Format_ARGB32);
  face.fill(QColor(220, 20, 20));
  const QString path = dir.filePath(QStringLiteral("photo-face.png"));
  face.save(path, "PNG");
  editConfig([&](EventConfig& c) {
    c.btnPhotoPath = path;
    c.showLiveViewOnHome = false;
  });
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(size.width());
    capture(
        QStringLiteral("home-operators-face-%1x%2").arg(size.width()).arg(size.height()), nullptr,
        [](QQuickItem* root, const QImage& image) {
          QQuickItem* button = test::findItem(root, QStringLiteral("dockFace:PHOTO"));
          ASSERT_TRUE(test::isShown(test::findItem(button, QStringLiteral("customFace"))->parentItem()));
          const QRectF square = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
          const QColor middle = image.pixelColor(square.center().toPoint());
          EXPECT_GT(middle.red(), 200) << "the picture fills the face";
          EXPECT_LT(middle.green(), 60);
          const QColor corner = image.pixelColor((square.topLeft() + QPointF(3, 3)).toPoint());
          EXPECT_LT(corner.red(), 120) << "the rounded corner cuts the picture away";
        },
        size);
  }
}

TEST_F(HomeViewScreenTest, EveryAnimatedIconAndThePhotoButton) {
  editConfig([](EventConfig& c) {
    c.isVideoEnabled = true;
    c.islivredorEnabled = true;
    c.homeButtonSize = 150;
    c.showLiveViewOnHome = false;
  });
  capture(
      QStringLiteral("home-all-modes"), [](QQuickView&) { QTest::qWait(4200); },
      [this](QQuickItem* root, const QImage& image) {
        for (const char* title : {"PHOTO", "GIF", "BOOMERANG", "VIDÉO", "LIVRE D'OR", "GALERIE"}) {
          expectText(root, QStringLiteral("dockCaption:") + QString::fromUtf8(title), QString::fromUtf8(title));
          EXPECT_TRUE(
              test::drawsOver(image, test::findItem(root, QStringLiteral("dockFace:") + QString::fromUtf8(title))));
        }
        // The record dot blinks: visible, at whatever opacity the capture caught.
        EXPECT_TRUE(test::findItem(root, QStringLiteral("recordDot"))->isVisible());
        EXPECT_TRUE(test::findItem(root, QStringLiteral("flashDot"))->isVisible());
        EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("shineBand"))));
        QQuickView* view = qobject_cast<QQuickView*>(root->window());
        ASSERT_NE(view, nullptr);
        // The glyph takes the touch; the square under it, drawn apart, shows the press.
        QQuickItem* face = test::findItem(root, QStringLiteral("dockFace:PHOTO"));
        const QPointF centre = test::sceneCentre(face);
        test::pressAt(*view, centre);
        EXPECT_TRUE(face->property("isPressed").toBool());
        test::releaseAt(*view, centre);
        EXPECT_FALSE(face->property("isPressed").toBool());
        EXPECT_EQ(router.currentMode(), AppMode::photo);
      });
}

// Over a live camera picture the window is drawn once per camera frame: the
// icons' motions take their steps on those frames, never between two of them.
TEST_F(HomeViewScreenTest, IconMotionsStepWithTheCameraFrames) {
  capture(
      QStringLiteral("home-paced"),
      [](QQuickView& view) {
        QTest::qWait(900);
        QQuickItem* camera = test::findItem(view.rootObject(), QStringLiteral("dockGlyph:camera"));
        ASSERT_NE(camera, nullptr);
        QObject* pace = heldLivePace(camera);
        ASSERT_NE(pace, nullptr);
        QObject* clock = pace->property("clock").value<QObject*>();
        ASSERT_NE(clock, nullptr);
        const auto pulse = [camera](const char* name) { return camera->property(name).toDouble(); };
        EXPECT_TRUE(clock->property("running").toBool()) << "no camera: shown on the clock";

        QMetaObject::invokeMethod(pace, "showFrame");
        const double shown = pulse("pulse");
        EXPECT_DOUBLE_EQ(shown, pulse("pulseNow"));
        QTest::qWait(150);
        EXPECT_NE(pulse("pulseNow"), shown) << "the breathing goes on";
        EXPECT_DOUBLE_EQ(pulse("pulse"), shown) << "nothing drawn between two camera frames";
        QMetaObject::invokeMethod(pace, "showFrame");
        EXPECT_DOUBLE_EQ(pulse("pulse"), pulse("pulseNow"));
        EXPECT_FALSE(clock->property("running").toBool()) << "the camera's frames pace the icons, not the clock";

        QMetaObject::invokeMethod(pace->property("quiet").value<QObject*>(), "stop");
        EXPECT_TRUE(clock->property("running").toBool()) << "the camera gone: shown on the clock again";
      },
      [](QQuickItem*, const QImage&) {});
}

// Without the camera's frames the icons show their motions on one slow clock:
// nothing between two of its ticks, and at a tick every motion that has moved
// a step one can see, so a motion is never a visible step behind what is
// shown. The window is drawn at most once a tick, not at every vsync.
TEST_F(HomeViewScreenTest, IconMotionsStepOnASlowClockWithoutTheCamera) {
  editConfig([](EventConfig& c) { c.showLiveViewOnHome = false; });
  capture(
      QStringLiteral("home-clocked"),
      [](QQuickView& view) {
        QTest::qWait(900);
        const auto glyph = [&view](const char* title) {
          return test::findItem(view.rootObject(), QStringLiteral("dockGlyph:") + QString::fromLatin1(title));
        };
        QQuickItem* camera = glyph("camera");
        QQuickItem* film = glyph("film");
        QQuickItem* arrows = glyph("arrow.clockwise");
        QQuickItem* gallery = glyph("photo.on.rectangle");
        ASSERT_TRUE(camera && film && arrows && gallery);
        QObject* pace = livePace(camera);
        ASSERT_NE(pace, nullptr);
        QObject* clock = pace->property("clock").value<QObject*>();
        ASSERT_NE(clock, nullptr);
        ASSERT_TRUE(clock->property("running").toBool());
        const int interval = clock->property("interval").toInt();
        EXPECT_GE(interval, 40) << "at most 25 steps a second";

        QSignalSpy drawn(&view, &QQuickWindow::frameSwapped);
        QTest::qWait(1000);
        EXPECT_LE(drawn.count(), 1000 / interval + 2) << "no frame between two ticks";
        EXPECT_GT(drawn.count(), 0) << "the motions are shown";

        // Ticked by hand from here on.
        QMetaObject::invokeMethod(clock, "stop");
        struct Motion {
          QQuickItem* icon;
          const char* moving;
          const char* shown;
          const char* step;
        };
        const Motion motions[] = {
            {camera, "pulseNow", "pulse", "scaleStep"},          {arrows, "pulseNow", "pulse", "scaleStep"},
            {arrows, "spinNow", "spin", "degreeStep"},           {film, "floatNow", "floatX", "edgeStep"},
            {camera, "flashNow", "flashOpacity", "opacityStep"},
        };
        const double driftShownFirst = film->property("floatX").toDouble();
        bool driftShown = false;
        for (int tick = 0; tick < 25; ++tick) {
          SCOPED_TRACE(tick);
          QList<double> before;
          for (const Motion& m : motions) before.append(m.icon->property(m.shown).toDouble());
          QTest::qWait(interval);
          for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_EQ(motions[i].icon->property(motions[i].shown).toDouble(), before[i])
                << motions[i].shown << ": nothing shown between two ticks";
          QMetaObject::invokeMethod(pace, "ticked");
          for (const Motion& m : motions)
            EXPECT_LT(std::abs(m.icon->property(m.moving).toDouble() - m.icon->property(m.shown).toDouble()),
                      m.icon->property(m.step).toDouble())
                << m.shown << ": shown within a step of the motion";
          // The shine's band is shown where it crosses the glyph; off it, it is not seen.
          const QVariant shine = gallery->property("shineNow");
          QVariant overGlyph;
          QMetaObject::invokeMethod(gallery, "shineShows", Q_RETURN_ARG(QVariant, overGlyph), Q_ARG(QVariant, shine));
          if (overGlyph.toBool()) {
            EXPECT_LT(std::abs(shine.toDouble() - gallery->property("shineOffset").toDouble()),
                      gallery->property("shineStep").toDouble());
          }
          driftShown = driftShown || film->property("floatX").toDouble() != driftShownFirst;
        }
        EXPECT_TRUE(driftShown) << "the film's drift moves on screen";
      },
      [](QQuickItem*, const QImage&) {});
}

// A step of the arrows' turn or of the envelope's change is drawn in the
// camera frame that shows it: nothing is left to catch up in a frame of its
// own before the next camera frame. The screenshot holds the arrows mid-turn
// and the envelope open.
TEST_F(HomeViewScreenTest, GlyphChangesAreDrawnInTheCameraFrame) {
  editConfig([](EventConfig& c) {
    c.isVideoEnabled = true;
    c.islivredorEnabled = true;
  });
  capture(
      QStringLiteral("home-arrows-mid-turn"),
      [](QQuickView& view) {
        QTest::qWait(900);
        QQuickItem* arrows = test::findItem(view.rootObject(), QStringLiteral("dockGlyph:arrow.clockwise"));
        QQuickItem* envelope = test::findItem(view.rootObject(), QStringLiteral("dockGlyph:envelope.open.fill"));
        ASSERT_NE(arrows, nullptr);
        ASSERT_NE(envelope, nullptr);
        QObject* pace = heldLivePace(arrows);
        ASSERT_NE(pace, nullptr);
        // The camera's flash draws its glow off-screen the first time it
        // shows, wherever in the steps its first flash falls: let it show now.
        QQuickItem* camera = test::findItem(view.rootObject(), QStringLiteral("dockGlyph:camera"));
        ASSERT_NE(camera, nullptr);
        camera->setProperty("flashNow", 1.0);
        QSignalSpy drawn(&view, &QQuickWindow::frameSwapped);
        QMetaObject::invokeMethod(pace, "showFrame");
        // What the screen still loads or fades on a slow machine is drawn first.
        for (int i = 0; i < 20 && drawn.wait(500); ++i) {
        }

        const std::tuple<QQuickItem*, const char*, const char*, QVariant> steps[] = {
            {arrows, "spinNow", "spin", 45.0},
            {envelope, "envelopeNow", "isEnvelopeOpen", true},
            {envelope, "envelopeNow", "isEnvelopeOpen", false},
            {envelope, "envelopeNow", "isEnvelopeOpen", true},
            {arrows, "spinNow", "spin", 135.0},
        };
        for (const auto& [glyph, moving, shown, value] : steps) {
          SCOPED_TRACE(std::string(shown) + " " + value.toString().toStdString());
          drawn.clear();
          glyph->setProperty(moving, value);
          QMetaObject::invokeMethod(pace, "showFrame");
          EXPECT_EQ(glyph->property(shown), value);
          EXPECT_TRUE(drawn.wait(1000)) << "the camera frame is drawn";
          EXPECT_FALSE(drawn.wait(400)) << "no frame of its own after it";
          EXPECT_EQ(drawn.count(), 1);
        }
      },
      [](QQuickItem*, const QImage&) {});
}

TEST_F(HomeViewScreenTest, LeadGateWithAQrCodeOfTheFormLink) {
  editConfig([](EventConfig& c) { c.leadCapture.isEnabled = true; });
  capture(QStringLiteral("home-lead-gate"), nullptr, [this](QQuickItem* root, const QImage& image) {
    expectText(root, QStringLiteral("leadTitle"), QStringLiteral("Prêt à sourire ?"));
    expectText(root, QStringLiteral("leadSubtitle"),
               QStringLiteral(
                   "Scannez ce QR Code avec votre téléphone pour débloquer le photobooth et récupérer vos photos !"));
    expectText(root, QStringLiteral("leadWaiting"), QStringLiteral("En attente de votre validation..."));
    expectText(root, QStringLiteral("leadManualUnlock"), QStringLiteral("Débloquer manuellement"));
    EXPECT_EQ(test::findItem(root, QStringLiteral("modeDock"))->opacity(), 0.0);
    QQuickItem* qr = test::findItem(root, QStringLiteral("leadQrCode"));
    ASSERT_TRUE(test::isShown(qr));
    const QRectF area = qr->mapRectToScene(QRectF(0, 0, qr->width(), qr->height())).adjusted(-20, -20, 20, 20);
    const QString decoded = test::decodedQRCode(image.copy(area.toRect()));
    EXPECT_EQ(decoded, home.leadFormUrl());
    EXPECT_TRUE(decoded.startsWith(QStringLiteral("https://site.example/lead/"))) << decoded.toStdString();
  });
}

TEST_F(HomeViewScreenTest, BypassPadOverTheGate) {
  editConfig([](EventConfig& c) { c.leadCapture.isEnabled = true; });
  capture(
      QStringLiteral("home-bypass-pad"),
      [](QQuickView& view) {
        EXPECT_TRUE(test::tapItem(view, QStringLiteral("leadManualUnlock")));
        QTest::qWait(100);
        EXPECT_TRUE(test::tapItem(view, QStringLiteral("pinKey8")));
      },
      [](QQuickItem* root, const QImage&) { expectPad(root, QStringLiteral("Code de déblocage"), 4); });
}

TEST_F(HomeViewScreenTest, AdminPadBehindTheGear) {
  editConfig([](EventConfig& c) { c.adminPinCode = QStringLiteral("2468"); });
  capture(
      QStringLiteral("home-admin-pad"),
      [](QQuickView& view) {
        EXPECT_TRUE(test::tapItem(view, QStringLiteral("gearButton")));
        QTest::qWait(100);
        EXPECT_TRUE(test::tapItem(view, QStringLiteral("pinKey2")));
        EXPECT_TRUE(test::tapItem(view, QStringLiteral("pinKey4")));
      },
      [](QQuickItem* root, const QImage&) { expectPad(root, QStringLiteral("Accès Administrateur"), 4); });
}

// A wrong admin code empties the pad, which says why without moving its keys.
TEST_F(HomeViewScreenTest, AWrongAdminCodeSaysSoOnThePad) {
  editConfig([](EventConfig& c) { c.adminPinCode = QStringLiteral("2468"); });
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    SCOPED_TRACE(suffix.toStdString());
    double keyY = 0;
    capture(
        QStringLiteral("home-admin-pad-refused") + suffix,
        [&](QQuickView& view) {
          EXPECT_TRUE(test::tapItem(view, QStringLiteral("gearButton")));
          QTest::qWait(100);
          keyY = test::sceneCentre(test::findItem(view.rootObject(), QStringLiteral("pinKey1"))).y();
          EXPECT_EQ(test::findItem(view.rootObject(), QStringLiteral("pinPadRefused"))->opacity(), 0);
          for (const char* key : {"pinKey1", "pinKey3", "pinKey5", "pinKey7"}) {
            EXPECT_TRUE(test::tapItem(view, QString::fromLatin1(key)));
          }
          scheduler.advance(PinPadModel::wrongEntryClearedAfter);
        },
        [&](QQuickItem* root, const QImage&) {
          expectPad(root, QStringLiteral("Accès Administrateur"), 4);
          expectText(root, QStringLiteral("pinPadRefused"), QStringLiteral("Code incorrect"));
          EXPECT_EQ(test::findItem(root, QStringLiteral("pinPadRefused"))->opacity(), 1);
          EXPECT_EQ(test::sceneCentre(test::findItem(root, QStringLiteral("pinKey1"))).y(), keyY);
          QQuickItem* pad = test::findItem(root, QStringLiteral("pinPadTitle"))->parentItem()->parentItem();
          EXPECT_EQ(pad->property("model").value<QObject*>()->property("entryLength").toInt(), 0) << "emptied";
        },
        size);
  }
}

TEST_F(HomeViewScreenTest, LockedBoothAndItsPad) {
  editConfig([](EventConfig& c) {
    c.lockscreen.isLocked = true;
    c.lockscreen.pinCode = QStringLiteral("123456");
  });
  capture(
      QStringLiteral("home-locked"),
      [](QQuickView& view) {
        EXPECT_TRUE(test::tapItem(view, QStringLiteral("unlockButton")));
        QTest::qWait(100);
        EXPECT_TRUE(test::tapItem(view, QStringLiteral("pinKey1")));
      },
      [](QQuickItem* root, const QImage&) {
        expectText(root, QStringLiteral("lockscreenMessage"),
                   QStringLiteral("Le photobooth est temporairement fermé, revenez plus tard !"));
        expectText(root, QStringLiteral("unlockButtonText"), QStringLiteral("Déverrouiller"));
        EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("lockSymbol"))));
        expectPad(root, QStringLiteral("Code PIN"), 6);
        // What the lock covers is neither drawn nor moved.
        EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("modeDock"))));
        QObject* pace = livePace(test::findItem(root, QStringLiteral("dockGlyph:camera")));
        ASSERT_NE(pace, nullptr);
        EXPECT_EQ(pace->property("motions").toInt(), 0) << "no glyph moves on the clock under the lock";
      });
}

TEST_F(HomeViewScreenTest, RecoveryPadThenItsMenu) {
  editConfig([](EventConfig& c) {
    c.showRecoveryButton = true;
    c.recoveryMenu.pinCode = QStringLiteral("1357");
  });
  capture(
      QStringLiteral("home-recovery-pad"),
      [](QQuickView& view) {
        EXPECT_TRUE(test::tapItem(view, QStringLiteral("recoveryButton")));
        QTest::qWait(100);
      },
      [](QQuickItem* root, const QImage&) { expectPad(root, QStringLiteral("Code de dépannage"), 4); });

  capture(
      QStringLiteral("home-recovery-menu"),
      [](QQuickView& view) {
        EXPECT_TRUE(test::tapItem(view, QStringLiteral("recoveryButton")));
        QTest::qWait(100);
        for (const char* key : {"pinKey1", "pinKey3", "pinKey5", "pinKey7"}) {
          EXPECT_TRUE(test::tapItem(view, QString::fromLatin1(key)));
        }
      },
      [](QQuickItem* root, const QImage&) {
        expectText(root, QStringLiteral("recoveryHeading"), QStringLiteral("Résolution des problèmes"));
        expectText(root, QStringLiteral("recoveryActionTitle:reconnectCamera"),
                   QStringLiteral("Reconnecter la caméra"));
        expectText(root, QStringLiteral("recoveryActionTitle:openMirror"), QStringLiteral("Ouvrir le miroir"));
        expectText(root, QStringLiteral("recoveryActionTitle:restartLiveView"),
                   QStringLiteral("Relancer le Live View"));
        expectText(root, QStringLiteral("recoveryActionTitle:liveViewBug"),
                   QStringLiteral("Bug d'affichage LivePreview"));
        EXPECT_EQ(test::findItem(root, QStringLiteral("recoveryAction:rebootCamera")), nullptr);
        expectText(root, QStringLiteral("recoveryCancel"), QStringLiteral("Annuler"));
      });
}

TEST_F(HomeViewScreenTest, RecoveryRunningShowsItsStatus) {
  editConfig([](EventConfig& c) { c.showRecoveryButton = true; });
  recovery.runMenuAction(RecoveryMenuAction::openMirror);
  capture(QStringLiteral("home-recovery-running"), nullptr, [](QQuickItem* root, const QImage&) {
    expectText(root, QStringLiteral("recoveryStatusText"), QStringLiteral("Ouverture du miroir..."));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("recoveryButton"))));
  });
}

const char* const allModes[] = {"PHOTO", "GIF", "BOOMERANG", "VIDÉO", "LIVRE D'OR", "GALERIE"};

void enableAllModes(EventConfig& c) {
  c.isVideoEnabled = true;
  c.islivredorEnabled = true;
}

// The dock face whose area holds `point`, if any.
QQuickItem* faceUnder(QQuickItem* root, QPointF point) {
  for (const char* title : allModes) {
    QQuickItem* face = test::findItem(root, QStringLiteral("dockFace:") + QString::fromUtf8(title));
    if (face && face->mapRectToScene(QRectF(0, 0, face->width(), face->height())).contains(point)) return face;
  }
  return nullptr;
}

// Whether the item shows within a few seconds: a loaded machine draws the
// screen and its overlays' entrances late, and a tap before then meets nothing.
bool shownSoon(QQuickView& view, const QString& objectName) {
  return QTest::qWaitFor([&] { return test::isShown(test::findItem(view.rootObject(), objectName)); }, 5000);
}

// A remote recovery on a booth whose recovery button is off: the guests see
// its status, and a finger on a capture starts nothing but says why.
TEST_F(HomeViewScreenTest, RemoteRecoveryShowsItsStatusAndHoldsTheDock) {
  editConfig([](EventConfig& c) {
    c.showRecoveryButton = false;
    c.showLiveViewOnHome = false;
  });
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
    showHome();
    notifications.post(RemoteCommandNotification::remoteRunRecovery,
                       {{RemoteCommandNotification::scenarioKey, QStringLiteral("rebootAPN")}});
    ASSERT_TRUE(recovery.isRecovering());
    capture(
        QStringLiteral("home-recovery-held-%1x%2").arg(size.width()).arg(size.height()),
        [this](QQuickView& view) {
          EXPECT_TRUE(shownSoon(view, QStringLiteral("dockTouch:PHOTO")));
          EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("dockTouch:PHOTO")));
          EXPECT_EQ(router.currentMode(), AppMode::home) << "no capture while the camera restarts";
        },
        [this](QQuickItem* root, const QImage&) {
          QQuickItem* status = test::findItem(root, QStringLiteral("recoveryStatus"));
          EXPECT_TRUE(test::isShown(status));
          EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryStatusText")), home.recoveryMessage());
          EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("recoveryButton"))));
          expectText(root, QStringLiteral("dockHoldText"), QStringLiteral("Appareil photo en cours de redémarrage…"));
          const QRectF window(0, 0, root->width(), root->height());
          for (const char* name : {"recoveryStatus", "dockHoldMessage"}) {
            QQuickItem* item = test::findItem(root, QString::fromLatin1(name));
            EXPECT_TRUE(window.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())))) << name;
          }
        },
        size);
    scheduler.advance(Scheduler::Duration(60'000));
    ASSERT_FALSE(recovery.isRecovering());
  }
}

// A key of the open pad that lies over a dock face, digits first: the tap a
// guest's finger must keep from the mode beneath. The cancel key is left out:
// it closes the pad, which shows nothing about the layers.
QString keyOverAFace(QQuickItem* root) {
  QStringList keys;
  for (int digit = 0; digit <= 9; ++digit) keys << QStringLiteral("pinKey%1").arg(digit);
  keys << QStringLiteral("pinKeyDelete");
  for (const QString& key : keys)
    if (faceUnder(root, test::sceneCentre(test::findItem(root, key)))) return key;
  return {};
}

// The overlays below, one test each with either finger, so they spread over
// the suite's pieces: each walks a whole screen in real time.
const char* const overlayCases[] = {"admin pad key over a face", "recovery pad's delete key over a face",
                                    "admin pad over the lock screen", "tap beside the admin pad",
                                    "lock screen over a face"};

class HomeOverlayTest : public HomeViewScreenTest,
                        public ::testing::WithParamInterface<std::tuple<test::Finger, int>> {};

// What a guest's finger does to an overlay lying over the dock: only the top
// layer reacts, whether the screen reports touch points or pointer presses,
// and however long the finger rests on the glass.
TEST_P(HomeOverlayTest, OverlaysTakeEveryTouchTheyCover) {
  struct Case {
    const char* what;
    std::function<void(EventConfig&)> configure;
    std::function<void(QQuickView&, test::Finger)> open;
    // Taps the overlay over a face; returns whether the top layer reacted.
    std::function<bool(QQuickView&, test::Finger)> tap;
  };
  // One digit typed, then a key over a face held as a slow finger holds it:
  // the entry shows whether the pad took both. `wanted` names the key to
  // tap, or is empty for whichever lies over a face.
  const auto padKey = [](PinPadModel* pad, const QString& wanted = {}) {
    return [pad, wanted](QQuickView& view, test::Finger finger) {
      EXPECT_EQ(pad->entryLength(), 0);
      EXPECT_TRUE(shownSoon(view, QStringLiteral("pinKey5"))) << "the pad is open";
      EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("pinKey5"), finger));
      // The dock settles under the pad after its own entrance.
      QString key;
      // When it never settles, the check below says over what the key lies.
      static_cast<void>(QTest::qWaitFor(
          [&] {
            key = wanted.isEmpty() ? keyOverAFace(view.rootObject()) : wanted;
            return !key.isEmpty() &&
                   faceUnder(view.rootObject(), test::sceneCentre(test::findItem(view.rootObject(), key)));
          },
          5000));
      const QPointF centre = test::sceneCentre(test::findItem(view.rootObject(), key));
      EXPECT_NE(faceUnder(view.rootObject(), centre), nullptr) << key.toStdString() << " lies over no face";
      test::fingerTap(view, centre, finger, 1500);
      return pad->entryLength() == (key == QStringLiteral("pinKeyDelete") ? 0 : 2);
    };
  };
  // A finger opens the pad by its control. A pad opened by a touch tap on its
  // control was found lying clear of the dock in this test, so by touch the
  // pad is opened as its control does and only its keys are tapped by touch.
  const auto tapControl = [this](const char* name, void (HomeController::*open)()) {
    return [this, name, open](QQuickView& view, test::Finger finger) {
      EXPECT_TRUE(shownSoon(view, QString::fromLatin1(name)));
      if (finger == test::Finger::touch)
        (home.*open)();
      else
        EXPECT_TRUE(test::fingerTapItem(view, QString::fromLatin1(name), finger));
    };
  };
  const auto onFace = [](const char* title) {
    return [title](QQuickView& view) {
      return test::sceneCentre(
          test::findItem(view.rootObject(), QStringLiteral("dockFace:") + QString::fromUtf8(title)));
    };
  };
  const Case cases[] = {
      {"admin pad key over a face", [](EventConfig& c) { c.adminPinCode = QStringLiteral("2468"); },
       tapControl("gearButton", &HomeController::openAdmin), padKey(home.adminPad())},
      {"recovery pad's delete key over a face",
       [](EventConfig& c) {
         c.showRecoveryButton = true;
         c.recoveryMenu.pinCode = QStringLiteral("1357");
         // Four large faces reach up under the pad that hangs from the top.
         c.isVideoEnabled = false;
         c.islivredorEnabled = false;
         c.homeButtonSize = 300;
       },
       tapControl("recoveryButton", &HomeController::openRecoveryMenu),
       padKey(home.recoveryMenu()->pad(), QStringLiteral("pinKeyDelete"))},
      // The gear lies under the lock screen: its operator opens the pad with Ctrl+A.
      {"admin pad over the lock screen",
       [](EventConfig& c) {
         c.adminPinCode = QStringLiteral("2468");
         c.lockscreen.isLocked = true;
       },
       [](QQuickView& view, test::Finger) { QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier); },
       padKey(home.adminPad())},
      {"tap beside the admin pad", [](EventConfig& c) { c.adminPinCode = QStringLiteral("2468"); },
       tapControl("gearButton", &HomeController::openAdmin),
       [this, onFace](QQuickView& view, test::Finger finger) {
         test::fingerTap(view, onFace("PHOTO")(view), finger);
         return !home.showsAdminPad();
       }},
      {"lock screen over a face", [](EventConfig& c) { c.lockscreen.isLocked = true; }, nullptr,
       [this, onFace](QQuickView& view, test::Finger finger) {
         test::fingerTap(view, onFace("GIF")(view), finger);
         return home.showsLockscreen();
       }},
  };
  const test::Finger finger = std::get<0>(GetParam());
  const int index = std::get<1>(GetParam());
  ASSERT_EQ(std::size(cases), std::size(overlayCases));
  const Case& c = cases[index];
  ASSERT_STREQ(c.what, overlayCases[index]);
  const EventConfig baseline = settings.activeEvent().config;
  editConfig([&](EventConfig& config) {
    config = baseline;
    config.showLiveViewOnHome = false;
    enableAllModes(config);
    c.configure(config);
  });
  home.adminPad()->cancel();
  home.recoveryMenu()->close();
  bool reacted = false;
  capture(
      QStringLiteral("home-overlay-tap"),
      [&](QQuickView& view) {
        QTest::qWait(900);
        if (c.open) c.open(view, finger);
        QTest::qWait(100);
        const bool locked = home.showsLockscreen();
        reacted = c.tap(view, finger);
        EXPECT_EQ(home.showsLockscreen(), locked) << "the lock screen beneath stayed as it was";
      },
      [](QQuickItem*, const QImage&) {});
  EXPECT_TRUE(reacted) << "the top layer took the tap";
  EXPECT_EQ(router.currentMode(), AppMode::home) << "no mode started beneath";
}

INSTANTIATE_TEST_SUITE_P(EachFinger, HomeOverlayTest,
                         ::testing::Combine(::testing::Values(test::Finger::touch, test::Finger::pointer),
                                            ::testing::Range(0, int(std::size(overlayCases)))),
                         [](const ::testing::TestParamInfo<HomeOverlayTest::ParamType>& info) {
                           std::string name = std::get<0>(info.param) == test::Finger::touch ? "touch" : "pointer";
                           for (const char* c = overlayCases[std::get<1>(info.param)]; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// Every guest control of the home screen lies inside the window and is big
// enough for a finger, on the booth's landscape, small and portrait screens.
TEST_F(HomeViewScreenTest, ControlsFitEveryScreen) {
  editConfig([](EventConfig& c) {
    enableAllModes(c);
    c.showLiveViewOnHome = false;
    c.lockscreen.isLocked = true;
    c.lockscreen.pinCode = QStringLiteral("246810");
  });
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
    editConfig([](EventConfig& c) { c.lockscreen.isLocked = true; });
    capture(
        QStringLiteral("home-lock-pad-%1x%2").arg(size.width()).arg(size.height()),
        [this](QQuickView& view) {
          EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("unlockButton")));
          EXPECT_TRUE(home.showsLockscreenPad());
        },
        [](QQuickItem* root, const QImage&) {
          for (const char* key : {"unlockButton", "pinKey1", "pinKey3", "pinKeyCancel", "pinKey0", "pinKeyDelete"})
            EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(key)))) << key;
        },
        size);
    editConfig([](EventConfig& c) { c.lockscreen.isLocked = false; });
    capture(
        QStringLiteral("home-all-modes-%1x%2").arg(size.width()).arg(size.height()), nullptr,
        [](QQuickItem* root, const QImage& image) {
          for (const char* title : allModes) {
            const QString name = QString::fromUtf8(title);
            QQuickItem* face = test::findItem(root, QStringLiteral("dockFace:") + name);
            EXPECT_TRUE(test::isTouchable(face)) << title;
            EXPECT_TRUE(test::drawsOver(image, face)) << title;
            // The glyphs and the touch are a second copy of the row, laid
            // over the faces: each must lie exactly on its own face.
            QQuickItem* touch = test::findItem(root, QStringLiteral("dockTouch:") + name);
            const QRectF faceArea = face->mapRectToScene(QRectF(0, 0, face->width(), face->height()));
            const QRectF touchArea = touch->mapRectToScene(QRectF(0, 0, touch->width(), touch->height()));
            EXPECT_LT((touchArea.topLeft() - faceArea.topLeft()).manhattanLength(), 0.5) << title;
            EXPECT_EQ(touchArea.size(), faceArea.size()) << title;
            QQuickItem* caption = test::findItem(root, QStringLiteral("dockCaption:") + name);
            EXPECT_TRUE(QRectF(0, 0, root->width(), root->height())
                            .contains(caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height()))))
                << title;
          }
          EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("gearButton"))));
          QQuickItem* plate = test::findItem(root, QStringLiteral("dockPlate"));
          const QRectF area = plate->mapRectToScene(QRectF(0, 0, plate->width(), plate->height()));
          EXPECT_TRUE(QRectF(0, 0, root->width(), root->height()).contains(area)) << "the whole plate shows";
        },
        size);
  }
}

}  // namespace
}  // namespace lumora
