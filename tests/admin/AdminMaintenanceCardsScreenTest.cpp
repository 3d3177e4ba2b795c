#include "QmlInstances.h"
#include "admin/MaintenanceCardsRig.h"
#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

#include <memory>

namespace lumora {
namespace {

using test::MaintenanceCardsRig;

// QStringLiteral takes only a string literal, so the macro has to expand to one.
const QString page = QStringLiteral(LUMORA_MAINTENANCE_PAGE);
// These are tile keys as the model lists them while the controller is in use; the page's object
// names put "tile:" in front.
const QStringList tilesWithController{"openMirror", "forceCooling", "reconnectCamera", "restartLiveView", "forceCloud",
                                      "openFolder", "cameraOn",     "cameraOff",       "cameraReboot"};

void settle() {
  // qWait keeps the event loop running, so queued events and timers are handled during the 300 ms.
  QTest::qWait(300);
}

// The item a finger can see: the three confirmations share their names, and
// only the open one shows.
QQuickItem* shownItem(QQuickItem* root, const QString& name) {
  if (!root) return nullptr;
  // The search goes depth first. A hidden item with the right name is passed over, but its
  // children and siblings are still searched.
  if (root->objectName() == name && test::isShown(root)) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = shownItem(child, name)) return found;
  return nullptr;
}

bool tap(QQuickView& view, const QString& name) {
  // Starting at the window's content item rather than the page root also reaches items outside the
  // page; the confirmation title is looked up from there too.
  QQuickItem* item = shownItem(view.contentItem(), name);
  // False means that nothing with this name is shown. A shown but disabled item is still tapped
  // and gives true, which the test without a link relies on.
  if (!item) return false;
  test::fingerTap(view, test::sceneCentre(item));
  settle();
  return true;
}

QStringList messagesOf(QQuickView& view) {
  // A missing property would read as an empty list, so a comparison with an empty list alone would
  // not prove that the page has one.
  return view.rootObject()->property("messages").toStringList();
}

// The two cards on a page of their own, over the real microcontroller link,
// login manager stand-in and pause manager of the rig.
class AdminMaintenanceCardsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmlInstances::defaults = &rig->store.defaults;
    QmlInstances::coolingCard = &rig->cooling;
    QmlInstances::manualActionsCard = &rig->actions;
    ASSERT_TRUE(rig->loginManager.isPublished());
  }
  void TearDown() override {
    // Cleared while the rig still exists, since the fixture's members are destroyed only after
    // TearDown; no pointer is left aiming at a dead model.
    QmlInstances::defaults = nullptr;
    QmlInstances::coolingCard = nullptr;
    QmlInstances::manualActionsCard = nullptr;
  }

  // Runs `before` once the page is loaded and `check` on the view during the capture. An ASSERT
  // that fails inside either callback leaves only that callback, so the warnings are still
  // compared afterwards.
  void show(QSize size, const QString& name, std::function<void(QQuickView&)> check,
            std::function<void(QQuickView&)> before = {}) {
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = before;
    options.inspect = [&](QQuickView& view, const QImage&) { check(view); };
    const test::ScreenShot shot = test::captureScreen(page, name, options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }

  std::unique_ptr<MaintenanceCardsRig> rig = std::make_unique<MaintenanceCardsRig>();
};

TEST_F(AdminMaintenanceCardsScreenTest, AConfirmedRebootReachesTheLoginManagerOnlyAfterConfirmer) {
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(size.width());
    // One login manager on the bus at a time: the old rig goes first.
    rig.reset();
    // The explicit reset is needed because make_unique builds the new rig before the assignment
    // would destroy the old one.
    rig = std::make_unique<MaintenanceCardsRig>();
    // Called again by hand: the pointers in QmlInstances still aim at the models of the rig just
    // destroyed.
    SetUp();
    rig->setUsesArduino(true);
    ASSERT_TRUE(rig->connectDevice());
    ASSERT_TRUE(rig->device.write("TEMP:46.2\n"));
    // The reading crosses the link asynchronously, so the page is loaded only once the rig has it;
    // otherwise the 46.2 °C expected below might not be there yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig->arduino.currentTemperature() > 0; }, 2000));
    show(
        size, QStringLiteral("admin-maintenance-confirm-%1x%2").arg(size.width()).arg(size.height()),
        [&](QQuickView& view) {
          QQuickItem* root = view.rootObject();
          // The dialog is already open here, because the second callback given to show() tapped
          // the reboot button first.
          EXPECT_EQ(test::textOf(view.contentItem(), QStringLiteral("confirmationTitle")),
                    QStringLiteral("Redémarrer l'ordinateur"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("temperatureValue")), QStringLiteral("46.2 °C"));
          ASSERT_TRUE(tap(view, QStringLiteral("confirmationCancel")));
          EXPECT_EQ(rig->loginManager.standIn.calls(), QStringList());

          for (const QString& key : tilesWithController)
            EXPECT_TRUE(test::isTouchable(test::findItem(root, "tile:" + key))) << key.toStdString();
          // These controls need only exist, while the tiles above must also be touchable.
          for (const char* control :
               {"fanAutoSwitch", "fanSpeedSlider", "relaunchApp", "rebootComputer", "powerOffComputer"})
            EXPECT_TRUE(test::findItem(root, QString::fromLatin1(control))) << control;

          rig->loginManager.standIn.setRefuses(true);
          ASSERT_TRUE(tap(view, QStringLiteral("rebootComputer")));
          ASSERT_TRUE(tap(view, QStringLiteral("confirmationConfirm")));
          // One call in all: the cancelled round added none, and a refused request still reaches
          // the login manager. The refusal shows only in the page's message.
          EXPECT_EQ(rig->loginManager.standIn.calls(), QStringList{QStringLiteral("Reboot quiet")});
          EXPECT_EQ(messagesOf(view),
                    QStringList{QStringLiteral("⚠️ Le système a refusé de redémarrer l'ordinateur.")});
        },
        [](QQuickView& view) { ASSERT_TRUE(tap(view, QStringLiteral("rebootComputer"))); });
  }
}

TEST_F(AdminMaintenanceCardsScreenTest, AFingerOnTheFanControlsSendsOnTheSwitchAndOnLiftOnly) {
  rig->setUsesArduino(true);
  ASSERT_TRUE(rig->connectDevice());
  show(QSize(1280, 800), QStringLiteral("admin-maintenance-manual-fans"), [&](QQuickView& view) {
    QQuickItem* root = view.rootObject();
    // The link is up but no temperature line has been written to it, hence the waiting text.
    EXPECT_EQ(test::textOf(root, QStringLiteral("temperatureValue")), QStringLiteral("En attente..."));
    EXPECT_EQ(test::textOf(root, QStringLiteral("fanModeText")), QStringLiteral("AUTO"));
    ASSERT_TRUE(tap(view, QStringLiteral("fanAutoSwitch")));
    // The argument is the length of the expected order, line end included: "F_MAN:50" has 8
    // characters, plus 1. Leaving automatic mode sends the speed at once, here 50.
    EXPECT_EQ(rig->received(9), "F_MAN:50\n");
    EXPECT_EQ(test::textOf(root, QStringLiteral("fanModeText")), QStringLiteral("MANUEL"));

    QQuickItem* slider = test::findItem(root, QStringLiteral("fanSpeedSlider"));
    ASSERT_TRUE(slider && slider->isEnabled());
    const QPointF start = test::sceneCentre(slider);
    // The end point lies 40 units beyond the right edge, so the drag overshoots and the slider
    // must stop at 100 %.
    const QPointF end = slider->mapToScene(QPointF(slider->width() + 40, slider->height() / 2));
    test::pressAt(view, start);
    // Eight equal moves make a real drag: step 4 is halfway and step 8 lands on the end point.
    for (int step = 1; step <= 8; ++step) test::moveTo(view, start + (end - start) * step / 8);
    EXPECT_EQ(rig->leftOver(), QByteArray()) << "nothing while the finger is down";
    EXPECT_EQ(test::textOf(root, QStringLiteral("fanSpeedText")), QStringLiteral("100 %"));
    test::releaseAt(view, end);
    // The label followed the finger to 100 %, but the order leaves only on release, and only the
    // final value is sent.
    EXPECT_EQ(rig->received(10), "F_MAN:100\n");

    ASSERT_TRUE(tap(view, QStringLiteral("fanAutoSwitch")));
    EXPECT_EQ(rig->received(7), "F_AUTO\n");
    EXPECT_EQ(rig->leftOver(), QByteArray());
  });
}

TEST_F(AdminMaintenanceCardsScreenTest, TilesAndTheRelaunchDoWhatTheyAnnounce) {
  // In place before the first tap, so that the folder opened by the tile is recorded here.
  test::RecordingFileHandler files;
  // Admin mode makes the cooling wait for the panel to close, which is what the message below
  // announces.
  rig->pauses.setIsAdminMode(true);
  show(QSize(1920, 1080), QStringLiteral("admin-maintenance-tiles"), [&](QQuickView& view) {
    ASSERT_TRUE(tap(view, QStringLiteral("tile:openFolder")));
    EXPECT_EQ(files.opened.size(), 1);
    ASSERT_TRUE(tap(view, QStringLiteral("tile:forceCooling")));
    // The list holds this message alone, so opening the folder must not have added one.
    EXPECT_EQ(messagesOf(view),
              QStringList{QStringLiteral(
                  "❄️ Refroidissement de 5 minutes demandé : il démarrera à la fermeture du panneau admin.")});

    ASSERT_TRUE(tap(view, QStringLiteral("relaunchApp")));
    EXPECT_EQ(test::textOf(view.contentItem(), QStringLiteral("confirmationTitle")), QStringLiteral("Relancer App"));
    // Opening the confirmation must not start anything; the three launch steps come only after the
    // confirming tap, with quitting last.
    EXPECT_EQ(rig->launches, QStringList());
    ASSERT_TRUE(tap(view, QStringLiteral("confirmationConfirm")));
    EXPECT_EQ(rig->launches, (QStringList{"markSessionClean", "startNewInstance", "quit"}));
  });
}

TEST_F(AdminMaintenanceCardsScreenTest, WithoutALinkTheFansAreDisabledAndThePowerTilesSaySo) {
  // The controller is in use but connectDevice() is not called: this is the state in which the
  // power tiles exist and their orders cannot be sent.
  rig->setUsesArduino(true);
  show(QSize(1080, 1920), QStringLiteral("admin-maintenance-no-link"), [&](QQuickView& view) {
    QQuickItem* root = view.rootObject();
    EXPECT_FALSE(test::findItem(root, QStringLiteral("fanAutoSwitch"))->isEnabled());
    EXPECT_FALSE(test::findItem(root, QStringLiteral("fanSpeedSlider"))->isEnabled());
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("noLinkNotice"))));
    // Scene y grows downwards, so a smaller value means that the reading sits above the switch.
    EXPECT_LT(test::sceneCentre(test::findItem(root, QStringLiteral("temperatureValue"))).y(),
              test::sceneCentre(test::findItem(root, QStringLiteral("fanAutoSwitch"))).y())
        << "the reading stays on its own row";
    // The tap succeeds because the switch is shown, though disabled; the mode text must not move.
    ASSERT_TRUE(tap(view, QStringLiteral("fanAutoSwitch")));
    EXPECT_EQ(test::textOf(root, QStringLiteral("fanModeText")), QStringLiteral("AUTO"));

    ASSERT_TRUE(tap(view, QStringLiteral("tile:cameraOn")));
    EXPECT_EQ(
        messagesOf(view),
        QStringList{QStringLiteral("⚠️ Aucune liaison avec l'Arduino : la commande n'a pas été envoyée.")});

    // Switched off while the page is open: the camera power tile must vanish without a reload, and
    // the folder tile must stay.
    rig->setUsesArduino(false);
    settle();
    EXPECT_EQ(test::findItem(root, QStringLiteral("tile:cameraOn")), nullptr);
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("tile:openFolder"))));
  });
}

}  // namespace
}  // namespace lumora
