/*
 * Checks the lookups between camera codes and the labels shown for them, in both directions, and
 * the size and end rows of the tables. A code means something only together with its table: 0x70
 * is "3200" as an ISO speed but "1/125" as a shutter speed.
 */
#include "devices/canon/CanonSetting.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace CanonSettingMapper;

TEST(CanonSettingMapperTest, LooksUpEachPropertyInItsOwnTable) {
  struct Case {
    const char* shows;
    quint32 code;
    const QList<CanonSetting>& table;
    QString label;
  };
  const Case cases[] = {
      {"0x70 is an ISO speed", 0x70, isoValues(), "3200"},
      {"the same code is a shutter speed", 0x70, tvValues(), "1/125"},
      {"aperture", 0x30, avValues(), "5.6"},
      {"white balance has no code 7", 7, wbValues(), "Inconnu"},
      {"the last white balance row", 8, wbValues(), "Ombre"},
  };
  for (const Case& c : cases) EXPECT_EQ(label(c.code, c.table), c.label) << c.shows;
}

TEST(CanonSettingMapperTest, FindsCodesByExactLabel) {
  EXPECT_EQ(hex("1/15", tvValues()), 0x58u);
  // Labels are not trimmed: "1/15" gives 0x58, but a trailing space gives nullopt.
  EXPECT_EQ(hex("1/15 ", tvValues()), std::nullopt);
  EXPECT_EQ(hex("auto", isoValues()), std::nullopt);
  EXPECT_EQ(hex("Tungstène", wbValues()), 3u);
}

TEST(CanonSettingMapperTest, TablesHoldEveryRowInOrder) {
  EXPECT_EQ(isoValues().size(), 10);
  EXPECT_EQ(tvValues().size(), 28);
  EXPECT_EQ(avValues().size(), 25);
  EXPECT_EQ(wbValues().size(), 8);
  EXPECT_EQ(tvValues().first(), (CanonSetting{0x48, "1/4"}));
  EXPECT_EQ(tvValues().last(), (CanonSetting{0x90, "1/2000"}));
  EXPECT_EQ(avValues().last(), (CanonSetting{0x50, "22"}));
}

}  // namespace
}  // namespace lumora
