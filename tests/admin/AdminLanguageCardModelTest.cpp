/*
 * Checks the choice of interface language: picking a row asks for a restart only if it differs
 * from the language in force, and confirming hands the choice to a relaunch callback. The rig
 * joins the card to a real defaults file and to a list that records relaunches, so nothing is
 * restarted. Each test seeds the store, calls choose() and then cancel() or confirm(), and looks
 * at selection, question and list.
 */
#include "admin/AdminLanguageCardModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The card over a real store of the language override, with the relaunch recorded.
struct LanguageRig {
  // The card is a member and is built before this body runs, when the store is still empty;
  // reset() comes after the write so that it starts from the seeded language. With nullopt the key
  // stays unset.
  explicit LanguageRig(std::optional<QStringList> stored) {
    if (stored) defaults.setValue(appleLanguagesKey, *stored);
    card.reset();
  }
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  QList<AppLanguage> relaunches;
  // Both callbacks capture `this`, so a rig must stay where it was built. The store and the list
  // are declared earlier because the card uses them.
  AdminLanguageCardModel card{[this] { return currentAppLanguage(defaults); },
                              [this](AppLanguage language) { relaunches << language; }};
};

// Positions in the list that rows() returns; a change of order there has to be made here too.
constexpr int systemRow = 0, frRow = 1, enRow = 2, deRow = 3;

TEST(AdminLanguageCardModelTest, AChoiceAsksOnlyWhenItDiffersFromTheLanguageInForce) {
  struct Case {
    const char* what;
    std::optional<QStringList> stored;
    int shown;
    int chosen;
    bool asks;
  };
  const Case cases[] = {
      {"no override, system again", std::nullopt, systemRow, systemRow, false},
      {"no override, German", std::nullopt, systemRow, deRow, true},
      {"French in force, French again", QStringList{QStringLiteral("fr")}, frRow, frRow, false},
      {"French in force, system", QStringList{QStringLiteral("fr")}, frRow, systemRow, true},
      // A region code is not one of the three: it reads as the system's and stays.
      {"region code, system", QStringList{QStringLiteral("fr-CA")}, systemRow, systemRow, false},
      {"region code, English", QStringList{QStringLiteral("fr-CA")}, systemRow, enRow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LanguageRig rig(c.stored);
    EXPECT_EQ(rig.card.selection(), c.shown);
    rig.card.choose(c.chosen);
    EXPECT_EQ(rig.card.showRestartConfirm(), c.asks);
    EXPECT_EQ(rig.card.selection(), c.chosen);
    // Choosing alone never relaunches, even where the question is shown.
    EXPECT_TRUE(rig.relaunches.isEmpty());
  }
}

TEST(AdminLanguageCardModelTest, CancelShowsTheLanguageInForceAgainAndAsksNoMore) {
  LanguageRig rig(QStringList{QStringLiteral("en")});
  QSignalSpy asks(&rig.card, &AdminLanguageCardModel::showRestartConfirmChanged);
  rig.card.choose(deRow);
  rig.card.cancel();
  EXPECT_EQ(rig.card.selection(), enRow);
  EXPECT_FALSE(rig.card.showRestartConfirm());
  EXPECT_EQ(asks.count(), 2);  // shown, then closed
  // Once cancelled, a confirm has no pending choice to act on: no relaunch is recorded and the
  // stored override stays.
  rig.card.confirm();
  EXPECT_TRUE(rig.relaunches.isEmpty());
  EXPECT_EQ(rig.defaults.value(appleLanguagesKey).toStringList(), QStringList{QStringLiteral("en")});
}

TEST(AdminLanguageCardModelTest, RestartAsksTheRelaunchOnceWithTheChoice) {
  LanguageRig rig(QStringList{QStringLiteral("de")});
  rig.card.choose(systemRow);
  rig.card.confirm();
  // The second call stands for a double tap and must not add a second relaunch.
  rig.card.confirm();
  EXPECT_EQ(rig.relaunches, QList<AppLanguage>{AppLanguage::system});
  EXPECT_FALSE(rig.card.showRestartConfirm());
}

TEST(AdminLanguageCardModelTest, RowsListTheLanguagesInTheirOwnNames) {
  LanguageRig rig(std::nullopt);
  EXPECT_EQ(rig.card.rows(), (QStringList{QStringLiteral("Langue du système"), QStringLiteral("Français"),
                                          QStringLiteral("English"), QStringLiteral("Deutsch")}));
  // The last row is 3, so 7 is out of range and is ignored: the selection stays and no question
  // appears.
  rig.card.choose(7);
  EXPECT_EQ(rig.card.selection(), systemRow);
  EXPECT_FALSE(rig.card.showRestartConfirm());
}

}  // namespace
}  // namespace lumora
