/*
 * Checks the plain rules behind the print settings as tables of inputs and expected results: typed
 * numbers, custom paper sizes, printed dimensions, the formats in use and margin edits. The rules
 * are free functions without shared state, so the tests can run in any order. Number reading is
 * deliberately wider than the paper and margin rules, which refuse the infinities, NaN and
 * negative values that it lets through. In the table loops, SCOPED_TRACE names the failing row.
 */
#include "admin/PrintSettingsRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumora {
namespace {

TEST(PrintSettingsRulesTest, NumberRuleReadsPointOrCommaAndRejectsAnythingAround) {
  struct Case {
    const char* typed;
    std::optional<double> value;
  };
  // The whole text must be a number: a leading or trailing space or a unit makes the result empty
  // instead of being cut off. Hexadecimal floats are read too, so "0x1p3" is 1 × 2^3 = 8.
  const Case cases[] = {
      {"100", 100},
      {"10,5", 10.5},
      {"10.5", 10.5},
      {"1e2", 100},
      {"-5", -5},
      {"0", 0},
      {"-10", -10},
      {"1e300", 1e300},
      {"0x1p3", 8},
      {"", std::nullopt},
      {" 100", std::nullopt},
      {"100 ", std::nullopt},
      {"100mm", std::nullopt},
      {"abc", std::nullopt},
      {"1,2,3", std::nullopt},
      {"nan(1)", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(parsedNumber(QString::fromUtf8(c.typed)), c.value);
  }
  // Infinity and NaN count as numbers here, so a caller that needs a finite value has to check for
  // it. NaN is unequal to itself and could not be compared in the table above.
  EXPECT_TRUE(std::isinf(*parsedNumber(QStringLiteral("inf"))));
  EXPECT_TRUE(std::isinf(*parsedNumber(QStringLiteral("-Infinity"))));
  EXPECT_TRUE(std::isnan(*parsedNumber(QStringLiteral("NaN"))));
}

TEST(PrintSettingsRulesTest, CustomPaperMustBeFiniteAbove0AndWithinTheCanvasLimit) {
  struct Case {
    double width;
    double height;
    bool accepted;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Being finite and above 0 is not enough: 0.05 mm and 5000 × 5000 mm are refused too.
  const Case cases[] = {{100, 150, true},    {12.7, 17.8, true}, {0, 150, false},
                        {-10, 150, false},   {inf, 150, false},  {100, nan, false},
                        {1e300, 150, false}, {0.05, 150, false}, {5000, 5000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // The rule answers with a problem text, and an empty text means the size is accepted.
    EXPECT_EQ(customPaperProblem(c.width, c.height).isEmpty(), c.accepted);
  }
}

TEST(PrintSettingsRulesTest, HeadersAndDefaultNamesCutTowardZeroWithoutWrapping) {
  EXPECT_EQ(customFormatHeader({QStringLiteral("x"), QStringLiteral("Bannière"), 100, 150}),
            QStringLiteral("Bannière — 100×150mm"));
  // Cutting gives 12×17 where rounding would give 13×18.
  EXPECT_EQ(customFormatHeader({QStringLiteral("x"), QStringLiteral("C"), 12.7, 17.8}), QStringLiteral("C — 12×17mm"));
  EXPECT_EQ(wholeMillimetres(99.9), QStringLiteral("99"));
  EXPECT_EQ(wholeMillimetres(-10.5), QStringLiteral("-10"));
  // 1e20 is beyond a 64-bit integer, so a conversion through one could not give these digits.
  EXPECT_EQ(wholeMillimetres(1e20), QStringLiteral("100000000000000000000"));
  EXPECT_EQ(wholeMillimetres(std::numeric_limits<double>::infinity()), QStringLiteral("inf"));
}

PrintDesign designOf(PrintFormat format, bool enabled = true) {
  PrintDesign design;
  design.format = format;
  design.isEnabled = enabled;
  return design;
}

TEST(PrintSettingsRulesTest, UsedGeneralizedFormatsAreTheOtherStandardFormatsOnceInLabelOrder) {
  using F = PrintFormat;
  struct Case {
    const char* name;
    QList<F> designs;
    QList<F> expected;
  };
  // The 10x15, 5x15 and custom formats never enter the result. The other rows show that the order
  // of the designs does not matter: portrait 15x20 given first still comes out after landscape
  // 15x20.
  const Case cases[] = {
      {"none", {F::portrait10x15, F::landscape10x15, F::strip5x15, F::landscape5x15, F::custom}, {}},
      {"duplicates collapse",
       {F::portrait13x18, F::landscape20x30, F::portrait13x18},
       {F::portrait13x18, F::landscape20x30}},
      {"landscape before portrait", {F::portrait15x20, F::landscape15x20}, {F::landscape15x20, F::portrait15x20}},
      {"all",
       {F::portrait20x30, F::landscape20x25, F::portrait13x18, F::landscape13x18},
       {F::landscape13x18, F::portrait13x18, F::landscape20x25, F::portrait20x30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QList<PrintDesign> designs;
    for (F format : c.designs) designs.append(designOf(format));
    EXPECT_EQ(usedGeneralizedFormats(designs), c.expected);
  }
  EXPECT_EQ(usedGeneralizedFormats({designOf(F::portrait20x25, false)}), QList<F>{F::portrait20x25})
      << "a disabled design still needs its printer";
}

TEST(PrintSettingsRulesTest, MarginEditsStoreFourValidValuesOrSayWhy) {
  struct Case {
    const char* name;
    QList<double> stored;
    int index;
    const char* typed;
    std::optional<QList<double>> expected;
  };
  // Missing stored values count as 0, so {4} with "1" at index 3 becomes {4, 0, 0, 1}. Indexes 0
  // and 1 face each other and their sum must stay below the shorter side of 104.99: 50 + 55 = 105
  // is refused, 50 + 54.9 = 104.9 is kept.
  const Case cases[] = {
      {"comma", {0, 0, 0, 0}, 2, "2,5", QList<double>{0, 0, 2.5, 0}},
      {"point", {1, 1, 1, 1}, 0, "3.5", QList<double>{3.5, 1, 1, 1}},
      {"short list reads 0", {4}, 3, "1", QList<double>{4, 0, 0, 1}},
      {"empty list", {}, 1, "0", QList<double>{0, 0, 0, 0}},
      {"negative", {0, 0, 0, 0}, 0, "-1", std::nullopt},
      {"not finite", {0, 0, 0, 0}, 0, "inf", std::nullopt},
      {"nan", {0, 0, 0, 0}, 0, "nan", std::nullopt},
      {"text", {0, 0, 0, 0}, 0, "abc", std::nullopt},
      {"opposite pair reaches the shorter side", {50, 0, 0, 0}, 1, "55", std::nullopt},
      {"just below it", {50, 0, 0, 0}, 1, "54.9", QList<double>{50, 54.9, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MarginEdit edit = editedMargins(c.stored, c.index, QString::fromUtf8(c.typed), 104.99);
    EXPECT_EQ(edit.margins, c.expected);
    // An edit gives either four margins or a message, never both and never neither.
    EXPECT_EQ(edit.message.isEmpty(), c.expected.has_value());
  }
  EXPECT_EQ(marginText(3), QStringLiteral("3"));
  // At most one decimal is shown, rounded, and a whole value carries no ".0".
  EXPECT_EQ(marginText(2.26), QStringLiteral("2.3"));
  EXPECT_NEAR(shorterSideMM(PrintFormat::landscape10x15, std::nullopt), 104.99, 0.01);
  EXPECT_EQ(shorterSideMM(PrintFormat::custom, CustomPaperFormat{{}, {}, 50, 150}), 50);
}

TEST(PrintSettingsRulesTest, NoPrinterReadsAsAucune) {
  EXPECT_EQ(printerDisplayName(QStringLiteral("Aucune")), QStringLiteral("Aucune"));
  EXPECT_EQ(printerDisplayName(QStringLiteral("DNP_DS620")), QStringLiteral("DNP_DS620"));
}

}  // namespace
}  // namespace lumora
