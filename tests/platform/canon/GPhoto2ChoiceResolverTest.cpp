/*
 * Checks how setting codes and label texts translate into each other. Two tests go over the shared
 * label table, through gphoto2LabelVariants and codeOfGPhoto2Label; the last one looks at what a
 * resolver keeps of a body's own choices. A resolver has to learn a property before it can name a
 * choice for it, and clear makes it forget. A miss depends on the direction: choiceFor gives
 * nullopt, codeFor gives value::unknown.
 */
#include "platform/canon/GPhoto2ChoiceResolver.h"

#include "devices/canon/CanonSetting.h"

#include <gtest/gtest.h>

namespace lumora::canon::test {
namespace {

TEST(GPhoto2LabelVariants, EveryCodeTheControllerLabelsHasAnEnglishLabel) {
  struct Table {
    PropertyId property;
    const QList<CanonSetting>& rows;
  };
  const Table tables[] = {
      {property::isoSpeed, CanonSettingMapper::isoValues()},
      {property::tv, CanonSettingMapper::tvValues()},
      {property::av, CanonSettingMapper::avValues()},
      {property::whiteBalance, CanonSettingMapper::wbValues()},
  };
  for (const Table& table : tables) {
    for (const CanonSetting& setting : table.rows) {
      SCOPED_TRACE(setting.label.toStdString());
      GPhoto2ChoiceResolver resolver;
      QStringList spellings;
      for (const GPhoto2LabelVariants& row : gphoto2LabelVariants())
        if (row.property == table.property && row.code == setting.hex) spellings = row.labels;
      // Stops at the first code that has no row, and keeps first() below from being called on an
      // empty list.
      ASSERT_FALSE(spellings.isEmpty());
      resolver.learn(table.property, spellings);
      // All the spellings learned stand for one code, so the first one in the row has to win, and
      // that text has to lead back to the same code.
      EXPECT_EQ(resolver.choiceFor(table.property, setting.hex), spellings.first());
      EXPECT_EQ(resolver.codeFor(table.property, spellings.first()), setting.hex);
    }
  }
}

TEST(GPhoto2LabelVariants, SpellingsAcrossLibraryVersionsMeetOnOneCode) {
  struct Case {
    PropertyId property;
    const char* label;
    // Left empty for a label that must not map to a code, as bulb and 30 must not for tv.
    std::optional<quint32> code;
  };
  const Case cases[] = {
      {property::av, "5.6", 0x30},
      {property::av, "f/5.6", 0x30},
      {property::av, "F5.6", 0x30},
      {property::av, "8", 0x38},
      {property::av, "8.0", 0x38},
      {property::av, "f/8.0", 0x38},
      {property::av, "4.0", 0x28},
      {property::tv, "1/125", 0x70},
      {property::tv, "1/125s", 0x70},
      {property::tv, " 1/125 ", 0x70},
      {property::tv, "bulb", std::nullopt},
      {property::tv, "30", std::nullopt},
      {property::isoSpeed, "Auto", 0x00},
      {property::isoSpeed, "auto", 0x00},
      {property::isoSpeed, "Auto ISO", 0x00},
      {property::isoSpeed, "3200", 0x70},
      {property::isoSpeed, "125", 0x4B},
      {property::whiteBalance, "Shadow", 8},
      {property::whiteBalance, "Shade", 8},
      {property::whiteBalance, "Manual", 6},
      {property::whiteBalance, "Custom", 6},
      {property::whiteBalance, "Color Temperature", std::nullopt},
      {property::saveTo, "Internal RAM", 2},
      {property::saveTo, "Memory card", 1},
      {property::evfOutputDevice, "PC", 2},
      {property::evfMode, "1", 1},
      // Each property in its own table: 0x70 is 3200 as an ISO and 1/125 as a speed.
      {property::isoSpeed, "1/125", std::nullopt},
      // The French texts a French locale gives: no table holds them, hence the English library.
      {property::isoSpeed, "Automatique", std::nullopt},
      {property::whiteBalance, "Ombre", std::nullopt},
      {property::saveTo, "Mémoire interne", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The labels are UTF-8 bytes; decoding them as such keeps the accent of "Mémoire interne", so
    // the miss is that of the real French text.
    EXPECT_EQ(codeOfGPhoto2Label(c.property, QString::fromUtf8(c.label)), c.code);
  }
}

TEST(GPhoto2ChoiceResolver, WritesTheBodysOwnSpellingAndOnlyWhatItOffers) {
  GPhoto2ChoiceResolver resolver;
  resolver.learn(property::av, {"f/4", "f/5.6", "f/8"});
  // An empty list still counts as learned: evfMode then falls back on the table's text, while tv,
  // which was never learned, has no choice at all.
  resolver.learn(property::evfMode, {});
  // The table also reads 8, 8.0 and f/8.0 as 0x38, but the answer has to be the text learned from
  // the body.
  EXPECT_EQ(resolver.choiceFor(property::av, 0x38), QStringLiteral("f/8"));
  EXPECT_EQ(resolver.choiceFor(property::av, 0x40), std::nullopt) << "f/11 is not on this lens";
  EXPECT_EQ(resolver.codeFor(property::av, QStringLiteral("f/5.6")), 0x30u);
  EXPECT_EQ(resolver.codeFor(property::av, QStringLiteral("f/1.2")), value::unknown);
  EXPECT_EQ(resolver.choiceFor(property::evfMode, value::evfModeOn), QStringLiteral("1")) << "a plain text widget";
  EXPECT_EQ(resolver.choiceFor(property::tv, 0x70), std::nullopt) << "never learned";
  resolver.clear();
  // The same code gave f/8 before clear, so nothing learned may outlive it.
  EXPECT_EQ(resolver.choiceFor(property::av, 0x38), std::nullopt);
}

}  // namespace
}  // namespace lumora::canon::test
