/*
 * Checks the recovery menu card over a real settings store. A rig sets the booth's photo source,
 * Arduino switch and monitoring in the store, opens the card, and the tests then compare the rows
 * it offers and the RecoveryMenuConfig it saves. Card and tests share that one store, so a choice
 * made through the card is read back from the config, and a value put straight into the config is
 * seen through the card.
 */
#include "admin/AdminRecoveryMenuCardModel.h"

#include "settings/HardwareControllerKeys.h"
#include "support/SettingsStoreRig.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

struct RecoveryCardRig : test::SettingsStoreRig {
  // Declared in the derived struct, so it is built after the base's settings and defaults and
  // destroyed before them.
  AdminRecoveryMenuCardModel card{settings, defaults};

  // Can be called again on the same rig to change booths: it writes only these three conditions
  // and leaves the recovery menu's own config as it was, which the hidden set test depends on.
  void useBooth(const char* source, bool arduino, bool monitoring) {
    defaults.setValue(enableArduinoPowerKey, arduino);
    MonitoringConfig config;
    config.isEnabled = monitoring;
    config.ntfyServerURL = QStringLiteral("https://ntfy.example");
    settings.setMonitoringConfig(config);
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.photoSource = QString::fromLatin1(source); });
    // Opened last, once the source, the controller and the monitoring are all in place.
    card.open();
  }
  // Keeps the rows' order, so comparing two lists checks the order as well as the content.
  static QStringList keys(const QVariantList& rows) {
    QStringList shown;
    for (const QVariant& row : rows) shown << row.toMap().value(QStringLiteral("key")).toString();
    return shown;
  }
  bool isShown(const QString& key) const {
    for (const QVariant& row : card.standardActions() + card.arduinoActions()) {
      if (row.toMap().value(QStringLiteral("key")) == key) return row.toMap().value(QStringLiteral("isShown")).toBool();
    }
    // Without this failure an EXPECT_FALSE on a key that is not listed would pass for the wrong
    // reason.
    ADD_FAILURE() << "not listed: " << key.toStdString();
    return false;
  }
  const RecoveryMenuConfig& menu() const { return config().recoveryMenu; }
};

TEST(AdminRecoveryMenuCardModelTest, ActionsAreGroupedBySourceControllerAndMonitoring) {
  struct Case {
    const char* source;
    bool arduino;
    bool monitoring;
    QStringList standard;
    QStringList arduinoBox;
  };
  const QStringList always{QStringLiteral("reconnectCamera"), QStringLiteral("restartLiveView")};
  // Written out in full because openMirror comes between the two common actions and cannot simply
  // be appended.
  const QStringList canon{QStringLiteral("reconnectCamera"), QStringLiteral("openMirror"),
                          QStringLiteral("restartLiveView"), QStringLiteral("liveViewBug")};
  const QStringList box{QStringLiteral("blackLivePreview"), QStringLiteral("cameraStuck"),
                        QStringLiteral("rebootCamera")};
  // The box needs both conditions: webcam with an Arduino still gets an empty one, canon without
  // an Arduino too. Monitoring adds alertOrganizer at the end of the standard list, whatever the
  // source.
  const Case cases[] = {
      {"webcam", true, false, always, {}},
      {"webcam", false, true, always + QStringList{QStringLiteral("alertOrganizer")}, {}},
      {"canon", false, false, canon, {}},
      {"canon", true, false, canon, box},
      {"canon", true, true, canon + QStringList{QStringLiteral("alertOrganizer")}, box},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 arduino %2 monitoring %3").arg(c.source).arg(c.arduino).arg(c.monitoring).toStdString());
    RecoveryCardRig rig;
    rig.useBooth(c.source, c.arduino, c.monitoring);
    EXPECT_EQ(RecoveryCardRig::keys(rig.card.standardActions()), c.standard);
    EXPECT_EQ(RecoveryCardRig::keys(rig.card.arduinoActions()), c.arduinoBox);
    // first() needs a non-empty list; every case expects reconnectCamera at the head.
    EXPECT_EQ(rig.card.standardActions().first().toMap().value(QStringLiteral("title")).toString(),
              QStringLiteral("Reconnecter la caméra"));
  }
}

TEST(AdminRecoveryMenuCardModelTest, TheHiddenSetOutlivesTheBoothAndTheMainSwitch) {
  RecoveryCardRig rig;
  rig.useBooth("canon", true, false);
  ASSERT_TRUE(rig.card.setShown(QStringLiteral("openMirror"), false));
  ASSERT_TRUE(rig.card.setShown(QStringLiteral("rebootCamera"), false));
  // An unknown key is refused, and the exact comparison of the set below shows it was not stored
  // either.
  EXPECT_FALSE(rig.card.setShown(QStringLiteral("noSuchAction"), false));
  EXPECT_FALSE(rig.isShown(QStringLiteral("openMirror")));
  EXPECT_TRUE(rig.isShown(QStringLiteral("cameraStuck")));

  // The webcam lists neither hidden action, yet both keys must stay in the stored set.
  rig.useBooth("webcam", false, false);
  EXPECT_FALSE(RecoveryCardRig::keys(rig.card.standardActions()).contains(QStringLiteral("openMirror")));
  // Both switch positions are written, so a save that dropped the keys not listed at the moment
  // would show in the set.
  rig.card.setShowRecoveryButton(true);
  rig.card.setShowRecoveryButton(false);
  const QSet<QString> hidden{QStringLiteral("openMirror"), QStringLiteral("rebootCamera")};
  EXPECT_EQ(rig.menu().hiddenActions, hidden);

  rig.useBooth("canon", true, false);
  EXPECT_FALSE(rig.isShown(QStringLiteral("openMirror")));
  EXPECT_FALSE(rig.isShown(QStringLiteral("rebootCamera")));
  ASSERT_TRUE(rig.card.setShown(QStringLiteral("openMirror"), true));
  // Showing an action again takes out its own key and no other.
  EXPECT_EQ(rig.menu().hiddenActions, QSet<QString>{QStringLiteral("rebootCamera")});
}

TEST(AdminRecoveryMenuCardModelTest, HidingEveryListedActionWarnsThatTheButtonGoes) {
  RecoveryCardRig rig;
  rig.useBooth("webcam", false, false);
  EXPECT_FALSE(rig.card.nothingShown());
  // A webcam without monitoring lists just these two actions, so hiding both empties the menu.
  rig.card.setShown(QStringLiteral("reconnectCamera"), false);
  rig.card.setShown(QStringLiteral("restartLiveView"), false);
  EXPECT_TRUE(rig.card.nothingShown());
  rig.card.setShown(QStringLiteral("restartLiveView"), true);
  EXPECT_FALSE(rig.card.nothingShown());
}

TEST(AdminRecoveryMenuCardModelTest, ACodeCanBeRemovedAndAnOddStoredOneIsFlaggedUntouched) {
  RecoveryCardRig rig;
  EXPECT_FALSE(rig.card.code()->isSet());
  EXPECT_EQ(rig.card.code()->warning(), QString());
  // Goes straight to the store, past the code's own entry: "12a" has three characters and one is a
  // letter, so it breaks the four digit rule.
  rig.settings.updateActiveEvent([](BoothEvent& e) { e.config.recoveryMenu.pinCode = QStringLiteral("12a"); });
  EXPECT_TRUE(rig.card.code()->isSet());
  EXPECT_EQ(rig.card.code()->warning(), QStringLiteral("Le code doit comporter 4 chiffres."));
  // Asking for the warning must not repair or erase the stored value; only clear() below does.
  EXPECT_EQ(rig.menu().pinCode, QStringLiteral("12a"));
  rig.card.code()->clear();
  EXPECT_EQ(rig.menu().pinCode, QString());
  EXPECT_FALSE(rig.card.code()->isSet());
}

}  // namespace
}  // namespace lumora
