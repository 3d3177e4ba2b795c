#include "QmlInstances.h"
#include "devices/canon/CameraNotifications.h"
#include "modes/gif/GifRig.h"
#include "shell/VisitFactory.h"
#include "photo/QRCode.h"
#include "support/ScreenTest.h"

#include <QQmlEngine>
#include <QScopeGuard>
#include <QQuickItem>
#include <QQuickView>
#include <QSemaphore>

#include <gmock/gmock.h>

#include <memory>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::IsEmpty;

// Stands in for a model in the states the stand-in upload queue cannot reach:
// a link known, the network gone, or the file refused.
class QrPanelState : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString qrPanel MEMBER qrPanel CONSTANT)
  Q_PROPERTY(QImage qrImage MEMBER qrImage CONSTANT)

 public:
  // Has to be set before the popup loads: the property is declared CONSTANT, so QML bindings do
  // not follow later changes.
  QString qrPanel;
  QImage qrImage;
  // Callable from QML without effect, as there is no visit or countdown behind this object.
  Q_INVOKABLE void closeQRCode() {}
  Q_INVOKABLE void resetIdleTimer() {}
};

// The GIF screen over a model on the simulated Canon body and the synthetic
// webcam, in virtual time. Each screenshot loads the screen on the rig's
// model brought to the state it shows.
class GifViewScreenTest : public GifRig {
 protected:
  // The rig comes first, because the settings and the model handed out below are its own. Three
  // designs with different slot counts and backgrounds give the template pickers something to tell
  // apart.
  void SetUp() override {
    GifRig::SetUp();
    configure([](EventConfig& config) {
      config.designs = {stackedDesign(3), colouredDesign(QStringLiteral("G2"), 2, Qt::darkCyan),
                        colouredDesign(QStringLiteral("G3"), 1, Qt::darkMagenta)};
    });
    QmlInstances::settings = &settings;
    QmlInstances::gifAnimations = &factory;
  }
  // The reverse of SetUp: the shared pointers are emptied before the rig is torn down, so they do
  // not outlive what they point to.
  void TearDown() override {
    QmlInstances::gifAnimations = nullptr;
    QmlInstances::settings = nullptr;
    GifRig::TearDown();
  }

  // A stacked design with a full-canvas background put before its other elements, and an id that
  // doubles as its name. The three templates would otherwise share both id and look.
  static PrintDesign colouredDesign(const QString& id, int slotCount, QColor background) {
    PrintDesign design = stackedDesign(slotCount);
    design.id = id;
    design.name = id;
    // QColor::name() returns "#008080" for dark cyan; mid(1) drops the hash and leaves the
    // "008080" that is passed on.
    design.elements.prepend(element(ElementType::background(background.name().mid(1)),
                                    QRectF(QPointF(), design.canvasSizeInPixels()), -1));
    return design;
  }

  // `onScreen` runs once the screen has drawn: its first frame acts on the
  // model (the result restarts its idle countdown), and going away stops it.
  ScreenShot capture(const QString& name, const std::function<void(QQuickItem*, const QImage&)>& inspect,
                     const std::function<void()>& onScreen = {}, const QString& file = QStringLiteral("modes/GifView.qml"),
                     QVariantMap properties = {}) {
    ScreenOptions options;
    options.size = QSize(1920, 1080);
    options.initialProperties = properties;
    options.afterLoad = [&](QQuickView& view) {
      EXPECT_TRUE(drawn(view));
      if (onScreen) onScreen();
      // Real time, unlike the rig's scheduler. The animations can finish while the model's own
      // countdowns stand still, so the state under the screenshot does not move on.
      QTest::qWait(500);  // entrance animations
    };
    options.inspect = [&](QQuickView& view, const QImage& image) { inspect(view.rootObject(), image); };
    ScreenShot shot = captureScreen(file, name, options);
    // A QML warning fails the test even when the picture looks right, which catches broken
    // bindings in each captured state.
    EXPECT_THAT(screenWarnings(shot), IsEmpty()) << name.toStdString();
    return shot;
  }
  static void expectShown(QQuickItem* root, const QStringList& names) {
    for (const QString& name : names) EXPECT_TRUE(isShown(findItem(root, name))) << name.toStdString();
  }

  // Every visit of the screen gets the rig's model, which stays the rig's.
  VisitFactory factory{[this] {
    // The QML engine may otherwise take ownership of an object without a parent that is handed to
    // it, and delete it with the screen. The rig uses the same model again after the capture.
    QQmlEngine::setObjectOwnership(model.get(), QQmlEngine::CppOwnership);
    return std::unique_ptr<GifViewModel>(model.get());
  }};
};

// Goes through the three layouts and then opens the enlarged card. The enlargement works on the
// model left by the last round, so "grid" has to stay the last mode in the list.
TEST_F(GifViewScreenTest, TemplatePickersAndTheEnlargedGridCard) {
  for (const char* mode : {"horizontal", "vertical", "grid"}) {
    SCOPED_TRACE(mode);
    configure([&](EventConfig& config) {
      config.templateLayoutMode = enumFromRawValue<TemplateLayoutMode>(QString::fromLatin1(mode)).value();
    });
    makeModel();
    // Emptied so that the G1 checked below is the screen's own choice on appearing and not one
    // left by the rig.
    model->setSelectedDesignID(QString());
    capture(QStringLiteral("gif-templates-") + QLatin1String(mode), [&](QQuickItem* root, const QImage& image) {
      EXPECT_EQ(textOf(root, QStringLiteral("templateSelectionTitle")), QStringLiteral("Choisissez votre modèle"));
      EXPECT_TRUE(drawsOver(image, findItem(root, QStringLiteral("templateSelectionTitle"))));
      EXPECT_EQ(textOf(root, QStringLiteral("startButtonLabel")), QStringLiteral("Commencer l'animation"));
      expectShown(root, {QStringLiteral("templateBackButton"), QStringLiteral("startButton")});
      EXPECT_EQ(model->selectedDesignID(), QStringLiteral("G1")) << "the first enabled template is chosen";
      EXPECT_FALSE(isShown(findItem(root, QStringLiteral("expandedGridOverlay"))));
    });
  }
  model->expandGridDesign(QStringLiteral("G2"));
  capture(QStringLiteral("gif-templates-grid-enlarged"), [&](QQuickItem* root, const QImage&) {
    expectShown(root, {QStringLiteral("expandedGridOverlay"), QStringLiteral("expandedCloseButton"),
                       QStringLiteral("designCard:G2"), QStringLiteral("startButton")});
  });
}

TEST_F(GifViewScreenTest, FilterStepListsTheFiveFilters) {
  configure([](EventConfig& config) { config.enablePreCaptureFilterSelection = true; });
  model->startFromTemplate();
  // Index 2 is the third card, "Sépia", in the list of names below; the model's index and the
  // card's number have to agree.
  model->chooseFilterAt(2);
  ASSERT_EQ(model->currentStep(), Step::filterSelection);
  capture(QStringLiteral("gif-filters"), [&](QQuickItem* root, const QImage&) {
    EXPECT_EQ(textOf(root, QStringLiteral("filterSelectionTitle")), QStringLiteral("Choisissez un filtre"));
    expectShown(root, {QStringLiteral("filterBackButton"), QStringLiteral("filterStartButton")});
    const QStringList names{"Normal", "Noir & Blanc", "Sépia", "Vif (Chrome)", "Vintage (Fade)"};
    for (int i = 0; i < names.size(); ++i)
      EXPECT_EQ(textOf(findItem(root, QStringLiteral("filterCard%1").arg(i)), QStringLiteral("filterName")), names[i]);
  });
  // Checked after the capture: showing the filter step and leaving it must not reset the preview's
  // filter.
  EXPECT_EQ(settings.livePreviewFilter(), PhotoFilterType::sepia);
}

TEST_F(GifViewScreenTest, CountdownThenFlashOverTheLiveTemplate) {
  useWebcam();
  configure([](EventConfig& config) { config.firstPhotoCountdown = 3; });
  makeModel();
  model->startCaptureSequence();
  // 2.2 s until the countdown begins and 0.1 s into it, so its first number is still showing.
  runFor(2300ms);
  ASSERT_EQ(model->countdownValue(), 3);
  capture(QStringLiteral("gif-countdown"), [&](QQuickItem* root, const QImage& image) {
    EXPECT_EQ(textOf(root, QStringLiteral("countdownNumber")), QStringLiteral("3"));
    EXPECT_TRUE(drawsOver(image, findItem(root, QStringLiteral("countdownNumber"))));
    EXPECT_EQ(textOf(root, QStringLiteral("lookAtCameraText")), QStringLiteral("REGARDEZ L'APPAREIL PHOTO !"));
    EXPECT_EQ(textOf(root, QStringLiteral("shotCounterText")), QStringLiteral("Prise 1 sur 3"));
    expectShown(root, {QStringLiteral("cancelCaptureButton")});
    EXPECT_FALSE(isShown(findItem(root, QStringLiteral("transferBox")))) << "the webcam has no transfer";
    // Depends on the frame sent by the last argument of this call, which runs once the screen is
    // drawn and before the picture is inspected.
    EXPECT_NE(findItem(root, QStringLiteral("liveSlot1")), nullptr) << "the live camera fills the first slot";
  }, [] { emit LiveViewManager::shared().frameReady(solid(Qt::darkBlue)); });
  // The first screenshot's screen has gone away and ended its visit, so the flash needs a new
  // model and a new start.
  makeModel();
  model->startCaptureSequence();
  // The flash is looked for after the screen has loaded, because loading takes real time while the
  // flash lasts 0.15 s of virtual time. Steps of 10 ms cannot jump over it, and 1000 of them cover
  // 10 s, well past the countdown's end at about 5.2 s.
  capture(QStringLiteral("gif-flash"), [&](QQuickItem* root, const QImage&) {
    expectShown(root, {QStringLiteral("screenFlash")});
  }, [&] {
    // Only timers lead to the flash.
    for (int step = 0; step < 1000 && !model->showFlash(); ++step) scheduler.advance(10ms);
    ASSERT_TRUE(model->showFlash());
  });
}

TEST_F(GifViewScreenTest, CameraCheckBetweenCanonShots) {
  reachFirstOfTwoCanonShots();
  body->unplugCamera();
  // The check begins 0.8 s after the stored still, so this is 0.1 s into it, long before its other
  // stages.
  runFor(900ms);
  ASSERT_TRUE(model->isRecoveringCamera());
  capture(QStringLiteral("gif-camera-check"), [&](QQuickItem* root, const QImage&) {
    expectShown(root, {QStringLiteral("cameraCheckOverlay")});
    EXPECT_EQ(textOf(root, QStringLiteral("cameraCheckTitle")), QStringLiteral("Vérification de l'appareil photo"));
    EXPECT_EQ(textOf(root, QStringLiteral("cameraCheckMessage")), model->recoveryMessage());
  });
}

TEST_F(GifViewScreenTest, ProcessingWhileTheGifIsWritten) {
  startWebcamSession(1);
  ASSERT_TRUE(waitForStep(Step::processing));
  // The GIF waits behind this until the screenshot is taken. The queue may
  // reach the hold only after the test ended, so the hold outlives the test.
  const auto hold = std::make_shared<QSemaphore>();
  // Occupies the image queue so that the assembly cannot finish and replace the processing step
  // while the screen loads.
  model->imageQueue().async([hold] { hold->acquire(); });
  // Releases the queue on each way out of the test, a failed assertion included; a queue still
  // blocked could hold up the rig's teardown.
  const auto release = qScopeGuard([hold] { hold->release(); });
  capture(QStringLiteral("gif-processing"), [&](QQuickItem* root, const QImage&) {
    EXPECT_EQ(textOf(root, QStringLiteral("processingText")), QStringLiteral("Intégration dans le design..."));
  });
}

// Shows the result first and then each popup over it. The popups are opened on the model before
// the screen loads, so they have to appear from the model's state alone, without a click.
TEST_F(GifViewScreenTest, ResultAndItsPopups) {
  configure([](EventConfig& config) {
    config.enableInstagramShare = true;
    config.leadCapture.isEnabled = true;
    config.instagramShareType = QStringLiteral("story");
    config.instagramAccountHandle.clear();
    config.instagramAccountID = QStringLiteral("1784");
    config.instagramAccessToken = QStringLiteral("EAAGsecret");
  });
  reachResult(2);
  capture(QStringLiteral("gif-result"), [&](QQuickItem* root, const QImage& image) {
    expectShown(root, {QStringLiteral("resultScreen"), QStringLiteral("resultAnimation"), QStringLiteral("qrButton"),
                       QStringLiteral("instagramButton"), QStringLiteral("actionDivider"),
                       QStringLiteral("deleteButton"), QStringLiteral("finishButton")});
    EXPECT_FALSE(isShown(findItem(root, QStringLiteral("airDropButton")))) << "no AirDrop on this system";
    EXPECT_TRUE(drawsOver(image, findItem(root, QStringLiteral("resultAnimation"))));
  });

  struct Case {
    const char* file;
    std::function<void()> open;
    QString text;
    // Left empty where the wording is not checked; the item must still be shown and drawn.
    QString expected;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"qr-uploading", [&] { model->openQRCode(); }, "qrUploadingText", "Envoi vers le Cloud...",
       [&] { model->closeQRCode(); }},
      {"delete", [&] { model->openDeleteConfirmation(); }, "deleteTitle", "Supprimer ce GIF ?",
       [&] { model->cancelDeleteConfirmation(); }},
      {"instagram-story", [&] { model->instagramAction(); }, "instagramAccount", "notre page", [] {}},
      // The screens captured so far went away, and the visit's frames with
      // them: a visit of its own publishes.
      {"instagram-progress", [&] {
         reachResult(2);
         model->instagramAction();
         // Set before sharing, so that the publication hangs and its progress is still showing
         // when the picture is taken.
         backend.hang = true;
         model->shareToInstagram();
       }, "instagramProgress", "", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    c.open();
    capture(QStringLiteral("gif-popup-") + QLatin1String(c.file), [&](QQuickItem* root, const QImage& image) {
      QQuickItem* item = findItem(root, c.text);
      EXPECT_TRUE(isShown(item));
      if (!c.expected.isEmpty()) {
        EXPECT_EQ(textOf(root, c.text), c.expected);
      }
      EXPECT_TRUE(drawsOver(image, item));
      // The consent text names the kind of publication, here the Story chosen in the settings
      // above.
      if (QLatin1String(c.file) == QLatin1String("instagram-story")) {
        EXPECT_THAT(textOf(root, QStringLiteral("instagramConsent")).toStdString(),
                    ::testing::HasSubstr("publiquement en Story sur le compte :"));
      }
    });
    c.close();
  }
}

// Takes one visit through its last screens in the order a guest meets them: published, end of
// session, idle warning. Each state builds on the one before, so the captures cannot be reordered.
TEST_F(GifViewScreenTest, PublishedLeadEndAndIdleWarning) {
  configure([](EventConfig& config) {
    config.enableInstagramShare = true;
    config.leadCapture.isEnabled = true;
    config.instagramAccountID = QStringLiteral("1784");
    config.instagramAccessToken = QStringLiteral("EAAGsecret");
  });
  reachResult();
  graphServer.queueResponse(200, R"({"id":"17900"})");
  graphServer.queueResponse(200, R"({"status_code":"FINISHED"})");
  graphServer.queueResponse(200, R"({"id":"555"})");
  model->instagramAction();
  model->shareToInstagram();
  // Moves virtual time on inside a real wait, since the publication needs both its timers and the
  // local server's answers.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    runFor(10ms);
    return model->showIGSuccessPopup();
  }, 120000));
  capture(QStringLiteral("gif-popup-instagram-success"), [&](QQuickItem* root, const QImage&) {
    EXPECT_EQ(textOf(root, QStringLiteral("instagramSuccessTitle")), QStringLiteral("Votre animation a été publiée ! 🎉"));
    EXPECT_EQ(textOf(root, QStringLiteral("instagramSuccessAccount")), QStringLiteral("@ZarUdivoDeziv"));
    EXPECT_NE(findItem(root, QStringLiteral("confettiParticle")), nullptr);
  });
  model->closeIGSuccessPopup();
  // With lead capture on this opens the end-of-session popup instead of going home. The Instagram
  // button beneath it has to keep saying that the GIF is published.
  model->finish();
  capture(QStringLiteral("gif-popup-lead-end"), [&](QQuickItem* root, const QImage&) {
    EXPECT_EQ(textOf(root, QStringLiteral("leadEndTitle")), QStringLiteral("Session terminée !"));
    EXPECT_EQ(textOf(root, QStringLiteral("leadAnotherButtonLabel")), QStringLiteral("Autre animation"));
    EXPECT_EQ(textOf(root, QStringLiteral("instagramButtonTitle")), QStringLiteral("Publié !"));
  });
  capture(
      QStringLiteral("gif-idle-warning"),
      [&](QQuickItem* root, const QImage&) {
        EXPECT_EQ(textOf(root, QStringLiteral("idleWarningCountdown")),
                  QStringLiteral("Retour à l'accueil automatique dans 5 secondes"));
      },
      [&] {
        // The last window's going away stopped the countdown: a touch starts it again.
        model->resetIdleTimer();
        // The warning comes after 15 of the 20 seconds, which leaves the 5 seconds named in the
        // expected text.
        scheduler.advance(15s);
      });
}

TEST_F(GifViewScreenTest, QrPanelsWithALinkOfflineAndRefused) {
  QrPanelState link;
  link.qrPanel = QStringLiteral("link");
  // A real code is generated, so that the tile has something to draw for drawsOver to find.
  link.qrImage = generateQRCode(QStringLiteral("https://site.test/p/gif-1")).value();
  QrPanelState offline;
  offline.qrPanel = QStringLiteral("offline");
  const QString popup = QStringLiteral("modes/animation/AnimationQRCodePopup.qml");
  capture(QStringLiteral("gif-popup-qr-link"), [&](QQuickItem* root, const QImage& image) {
    EXPECT_TRUE(drawsOver(image, findItem(root, QStringLiteral("qrCodeTile"))));
    EXPECT_FALSE(isShown(findItem(root, QStringLiteral("qrUploadingTile"))));
  }, {}, popup, {{QStringLiteral("model"), QVariant::fromValue<QObject*>(&link)}});
  capture(QStringLiteral("gif-popup-qr-offline"), [&](QQuickItem* root, const QImage&) {
    EXPECT_EQ(textOf(root, QStringLiteral("qrOfflineText")), QStringLiteral("Réseau indisponible"));
    EXPECT_FALSE(isShown(findItem(root, QStringLiteral("qrCodeTile"))));
    EXPECT_FALSE(isShown(findItem(root, QStringLiteral("qrScanHint")))) << "no code to scan while it waits";
  }, {}, popup, {{QStringLiteral("model"), QVariant::fromValue<QObject*>(&offline)}});
  QrPanelState refused;
  refused.qrPanel = QStringLiteral("refused");
  capture(QStringLiteral("gif-popup-qr-refused"),
          [&](QQuickItem* root, const QImage& image) {
            EXPECT_EQ(textOf(root, QStringLiteral("qrRefusedText")),
                      QStringLiteral("Partage indisponible pour ce fichier"));
            EXPECT_TRUE(drawsOver(image, findItem(root, QStringLiteral("qrRefusedText"))));
            EXPECT_FALSE(isShown(findItem(root, QStringLiteral("qrUploadingTile"))))
                << "no spinner for a file that will not come";
          },
          {}, popup, {{QStringLiteral("model"), QVariant::fromValue<QObject*>(&refused)}});
}

TEST_F(GifViewScreenTest, ErrorAndCameraUnreachableAlert) {
  model->triggerError(QStringLiteral("Canon non détecté."));
  capture(QStringLiteral("gif-error"), [&](QQuickItem* root, const QImage&) {
    EXPECT_EQ(textOf(root, QStringLiteral("errorTitle")), QStringLiteral("Oups, un problème est survenu"));
    EXPECT_EQ(textOf(root, QStringLiteral("errorMessage")), QStringLiteral("Canon non détecté."));
    expectShown(root, {QStringLiteral("errorHomeButton")});
  });
  // The first model is at the error step. The alert belongs over the template choice, so it gets a
  // new model, and the template title must still be shown beneath it.
  makeModel();
  notifications.post(CameraNotification::cameraRepairFailed, {});
  ASSERT_TRUE(model->showCameraRepairFailedAlert());
  capture(QStringLiteral("gif-alert"), [&](QQuickItem* root, const QImage&) {
    EXPECT_EQ(textOf(root, QStringLiteral("cameraRepairFailedTitle")), QStringLiteral("Appareil photo injoignable"));
    expectShown(root, {QStringLiteral("cameraRepairFailedOK"), QStringLiteral("templateSelectionTitle")});
  });
}

}  // namespace
}  // namespace lumora::test

#include "GifViewScreenTest.moc"
