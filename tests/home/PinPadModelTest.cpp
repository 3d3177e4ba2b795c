/*
 * Types on a PIN pad model key by key and checks what it judges, shows and calls back. PadRig
 * joins a pad to a virtual clock, a code the test can change, and counters raised by the pad's
 * dismissal and success callbacks. An entry is judged while its last digit is being added, so
 * results can be read straight after typing. Only the wiping of a wrong entry needs the clock to
 * move on.
 */
#include "home/PinPadModel.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using Kind = PinPadModel::Kind;

// The pad is declared last because its callbacks read and write the fields above it: they are
// built before it and destroyed after it.
struct PadRig {
  test::VirtualScheduler scheduler;
  QString expected;
  int dismissals = 0;
  int successes = 0;
  // What the pad had done when its success ran: the entry already cleared?
  int entryAtSuccess = -1;
  PinPadModel pad;

  PadRig(Kind kind, QString code)
      : expected(std::move(code)),
        pad(kind, {scheduler, [this] { return expected; }, [this] { ++dismissals; },
                   [this] {
                     ++successes;
                     // Stays at -1 when no success runs, so a 0 can only come from a pad emptied
                     // beforehand.
                     entryAtSuccess = pad.entryLength();
                   }}) {}

  // Sends one character per call, because the pad refuses a key text of two digits.
  void type(const QString& digits) {
    for (const QChar digit : digits) pad.addDigit(QString(digit));
  }
};

TEST(PinPadModelTest, EachPadTakesItsDigitsChecksAndActsOnAMatch) {
  struct Case {
    const char* what;
    Kind kind;
    QString code;
    QString typed;
    int successes;
    int dismissals;
    int entryAfter;  // digits still shown right after typing
  };
  // Nothing here moves the clock, so a refused entry is still on the pad: of 13579 the first four
  // digits are judged, the 9 is dropped, and four remain. The three digits of 246 are never
  // judged, since the admin pad waits for four.
  const Case cases[] = {
      {"admin pad opens on its four digits", Kind::admin, "2468", "2468", 1, 1, 0},
      {"admin pad ignores a fifth digit", Kind::admin, "2468", "13579", 0, 0, 4},
      {"admin pad never matches a code of another length", Kind::admin, "246", "246", 0, 0, 3},
      {"admin pad with no code rejects everything", Kind::admin, "", "0000", 0, 0, 4},
      {"bypass pad matches at once", Kind::bypass, "8574", "8574", 1, 1, 0},
      {"recovery pad stays up after its code", Kind::recovery, "1357", "1357", 1, 0, 0},
      {"recovery pad with no code rejects everything", Kind::recovery, "", "1357", 0, 0, 4},
      {"lock-screen pad opens on its six digits", Kind::lockscreen, "123456", "123456", 1, 1, 0},
      {"lock-screen pad takes no more digits than its code", Kind::lockscreen, "123456", "9999999", 0, 0, 6},
      {"lock-screen pad judges only a full entry", Kind::lockscreen, "123456", "12345", 0, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PadRig rig(c.kind, c.code);
    rig.type(c.typed);
    EXPECT_EQ(rig.successes, c.successes);
    EXPECT_EQ(rig.dismissals, c.dismissals);
    EXPECT_EQ(rig.pad.entryLength(), c.entryAfter);
    if (c.successes > 0) {
      EXPECT_EQ(rig.entryAtSuccess, 0) << "the entry is cleared before the success runs";
    }
  }
}

TEST(PinPadModelTest, TitlesColoursAndDots) {
  struct Case {
    Kind kind;
    const char* title;
    const char* dot;
    const char* cancel;
    int dots;
  };
  const Case cases[] = {
      {Kind::admin, "Accès Administrateur", "blue", "red", 4},
      {Kind::bypass, "Code de déblocage", "blue", "red", 4},
      {Kind::recovery, "Code de dépannage", "orange", "red", 4},
      {Kind::lockscreen, "Code PIN", "red", "grey", 6},
  };
  for (const Case& c : cases) {
    // With the same six-digit code for each kind, the first three still show four dots, so their
    // length does not come from the code.
    PadRig rig(c.kind, QStringLiteral("123456"));
    EXPECT_EQ(rig.pad.title(), QString::fromUtf8(c.title));
    EXPECT_EQ(rig.pad.dotColor(), QLatin1String(c.dot));
    EXPECT_EQ(rig.pad.cancelColor(), QLatin1String(c.cancel));
    EXPECT_EQ(rig.pad.dotCount(), c.dots) << c.title;
  }
}

TEST(PinPadModelTest, AWrongEntryIsClearedAfterThreeTenthsOfASecond) {
  for (const Kind kind : {Kind::admin, Kind::bypass, Kind::recovery, Kind::lockscreen}) {
    // Four digits fill the lock-screen pad here too, since its length follows the code it was
    // given.
    PadRig rig(kind, QStringLiteral("8574"));
    rig.type(QStringLiteral("1111"));
    EXPECT_EQ(rig.pad.entryLength(), 4);
    rig.pad.addDigit(QStringLiteral("2"));  // ignored: the entry is full
    rig.pad.deleteDigit();                  // taken, and wiped with the rest
    rig.scheduler.advance(Scheduler::Duration(299));
    // Four digits less the deleted one leave three at 299 ms. Deleting neither cancels nor delays
    // the wipe due at 300 ms.
    EXPECT_EQ(rig.pad.entryLength(), 3);
    rig.scheduler.advance(Scheduler::Duration(1));
    EXPECT_EQ(rig.pad.entryLength(), 0);
    EXPECT_EQ(rig.successes, 0);
    EXPECT_EQ(rig.dismissals, 0) << "a wrong code leaves the pad up";
  }
}

// "Code incorrect" stays on the emptied pad until the next key, or the pad's next showing.
TEST(PinPadModelTest, AWrongCodeSaysSoUntilTheNextKey) {
  PadRig rig(Kind::admin, QStringLiteral("2468"));
  rig.type(QStringLiteral("246"));
  EXPECT_FALSE(rig.pad.refused()) << "not judged before four digits";
  rig.type(QStringLiteral("9"));
  EXPECT_TRUE(rig.pad.refused());
  rig.scheduler.advance(PinPadModel::wrongEntryClearedAfter);
  EXPECT_EQ(rig.pad.entryLength(), 0);
  EXPECT_TRUE(rig.pad.refused()) << "the emptied pad still says why";
  rig.type(QStringLiteral("2"));
  EXPECT_FALSE(rig.pad.refused()) << "the next try starts";
  rig.type(QStringLiteral("000"));
  EXPECT_TRUE(rig.pad.refused());
  // No time has passed since the refusal, so prepare has to empty the pad itself; a full entry
  // would swallow the digits typed next.
  rig.pad.prepare();
  EXPECT_FALSE(rig.pad.refused()) << "a pad shown again says nothing";
  rig.type(QStringLiteral("2468"));
  EXPECT_FALSE(rig.pad.refused());
  EXPECT_EQ(rig.successes, 1);
}

TEST(PinPadModelTest, CancelClosesAndKeepsTheEntryDeleteOnEmptyDoesNothing) {
  PadRig rig(Kind::admin, QStringLiteral("2468"));
  rig.pad.deleteDigit();
  EXPECT_EQ(rig.pad.entryLength(), 0);
  rig.type(QStringLiteral("24"));
  rig.pad.cancel();
  EXPECT_EQ(rig.dismissals, 1);
  EXPECT_EQ(rig.pad.entryLength(), 2);
  rig.pad.prepare();
  EXPECT_EQ(rig.pad.entryLength(), 0) << "a pad shown again starts empty";
}

TEST(PinPadModelTest, OnlyDigitKeysAreTaken) {
  PadRig rig(Kind::bypass, QStringLiteral("8574"));
  // The Arabic-Indic three counts as a digit in Unicode, so a check such as QChar::isDigit would
  // let it in; the pad must be stricter.
  for (const char* key : {"a", "12", "", "٣", "-"}) rig.pad.addDigit(QString::fromUtf8(key));
  EXPECT_EQ(rig.pad.entryLength(), 0);
}

TEST(PinPadModelTest, LockscreenPadChecksTheCodeItWasShownWith) {
  PadRig rig(Kind::lockscreen, QStringLiteral("7518"));
  rig.expected = QStringLiteral("9999");  // changed by the admin panel while the pad is up
  // The code source would answer 9999 by now, so a match on 7518 shows that the pad read its code
  // before the first key.
  rig.type(QStringLiteral("7518"));
  EXPECT_EQ(rig.successes, 1);
}

}  // namespace
}  // namespace lumora
