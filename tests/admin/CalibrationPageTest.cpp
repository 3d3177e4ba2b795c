/*
 * Generates calibration pages for three built-in formats and one custom size, then samples single
 * pixels to prove that the drawing landed where it should. Each case lists probes, a point with
 * the mark expected there, and shows() turns the pixel's colour into a yes or no. Coordinates are
 * pixels at 300 dpi from the top left corner, so 100 mm is about 1181 px.
 */
#include "admin/CalibrationPage.h"
#include "photo/ImageFiles.h"

#include <QColor>

#include <gtest/gtest.h>

namespace lumora {
namespace {

enum class Mark { grayBand, red, blue, tick, white };

// Compares by range, so a slightly blended pixel still matches. Ticks are judged by darkness
// alone: pure red has a qGray of 87 and pure blue 39, both under 110, so a tick probe has to sit
// away from the coloured lines.
bool shows(const QImage& page, QPoint at, Mark mark) {
  const QColor c = page.pixelColor(at);
  switch (mark) {
    case Mark::grayBand:
      return c.red() > 185 && c.red() < 220 && std::abs(c.red() - c.blue()) < 6 && std::abs(c.red() - c.green()) < 6;
    case Mark::red:
      return c.red() > 200 && c.green() < 70 && c.blue() < 70;
    case Mark::blue:
      return c.blue() > 200 && c.red() < 70 && c.green() < 70;
    case Mark::tick:
      return qGray(c.rgb()) < 110;
    case Mark::white:
      return c.red() > 245 && c.green() > 245 && c.blue() > 245;
  }
  return false;
}

TEST(CalibrationPageTest, PagesCarryTheirBandSafeAreaCrossAndRulerEnds) {
  struct Probe {
    QPoint at;
    Mark mark;
    const char* what;
  };
  struct Case {
    const char* name;
    PrintFormat format;
    std::optional<QSizeF> override;
    QSize size;
    QList<Probe> probes;
  };
  // Ruler positions follow from the page size. On the 1240 px wide page the centre is 620 and 50
  // mm is 590.55 px, giving ticks at 1210 and 29. The left ruler counts from the bottom, so 155 mm
  // (1831 px) lies at 1843 - 1831 = 12.
  const Case cases[] = {
      {"10x15",
       PrintFormat::portrait10x15,
       std::nullopt,
       {1240, 1843},
       {{{5, 1813}, Mark::grayBand, "12 px band inside the edge"},
        {{20, 1813}, Mark::white, "nothing past the band"},
        {{62, 55}, Mark::red, "safe area at 55, first dash"},
        {{75, 55}, Mark::white, "gap of the dash"},
        {{620, 302}, Mark::blue, "vertical centre line"},
        {{1181, 1835}, Mark::tick, "bottom ruler ends at 100 mm"},
        {{1210, 15}, Mark::tick, "top ruler reaches 50 mm right of the centre"},
        {{29, 15}, Mark::tick, "and 50 mm left of it"},
        {{1236, 36}, Mark::tick, "right ruler reaches 75 mm above the centre"},
        {{1236, 66}, Mark::grayBand, "nothing further up"},
        {{8, 12}, Mark::tick, "left ruler reaches 155 mm"}}},
      {"strip",
       PrintFormat::strip5x15,
       std::nullopt,
       {620, 1843},
       {{{42, 35}, Mark::red, "safe area at 35"},
        {{55, 35}, Mark::white, "gap of the dash"},
        {{310, 302}, Mark::blue, "vertical centre line"},
        {{590, 1838}, Mark::tick, "bottom ruler ends at 50 mm, 16 px tick"},
        {{590, 1824}, Mark::white, "which is shorter than a 22 px one"},
        {{605, 4}, Mark::tick, "top ruler reaches 25 mm each way"}}},
      {"landscape strip",
       PrintFormat::landscape5x15,
       std::nullopt,
       {1843, 620},
       {{{62, 55}, Mark::red, "safe area at 55 like the other formats"},
        {{1181, 600}, Mark::tick, "bottom ruler tick of 100 mm is 22 px"},
        {{1181, 602}, Mark::tick, ""},
        {{921, 102}, Mark::blue, "vertical centre line"}}},
      {"50 x 150 mm override",
       PrintFormat::custom,
       QSizeF(pixelsAt300Dpi(50), pixelsAt300Dpi(150)),
       {591, 1772},
       {{{62, 55}, Mark::red, "safe area at 55"},
        {{531, 1766}, Mark::tick, "bottom ruler at 45 mm"},
        {{8, 118}, Mark::tick, "left ruler at 140 mm"},
        {{295, 302}, Mark::blue, "vertical centre line"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QImage> page = generateCalibrationGabarit(c.format, c.override);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size(), c.size);
    EXPECT_EQ(embeddedDPI(*page, 0), 300);
    for (const Probe& probe : c.probes)
      EXPECT_TRUE(shows(*page, probe.at, probe.mark))
          << probe.what << " at " << probe.at.x() << "," << probe.at.y() << ": "
          << page->pixelColor(probe.at).name().toStdString();
  }
}

// The result must be an empty optional: one holding a null image would count as true and fail
// here.
TEST(CalibrationPageTest, APageTooLargeForAnyBitmapIsNone) {
  EXPECT_FALSE(generateCalibrationGabarit(PrintFormat::custom, QSizeF(1e6, 1e6)));
}

}  // namespace
}  // namespace lumora
