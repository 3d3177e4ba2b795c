/*
 * Draws the printer calibration sheet and a sample design picture as images meant for 300 dots per
 * inch. generateCalibrationGabarit lays down the white page, grey border, dashed red frame, blue
 * centre cross and the two words, then calls drawRulers, which puts millimetre scales over them.
 * Rulers on the bottom and left edges count from the bottom left corner; those on the top, the
 * right and the cross count from the centre. previewSample is independent of both and uses fixed
 * sizes.
 */
#include "admin/CalibrationPage.h"

#include "photo/ImageFiles.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace lumora {

namespace {

// 300 dots per inch over 25.4 mm per inch; a scale on the print is true only if the page comes out
// at that density.
constexpr double pixelsPerMM = 11.811023622047244;

// Qt's dash lengths count in pen widths; the page's are in pixels.
QPen dashedPen(QColor colour, double width, double on, double off) {
  QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  // For the red frame, 15 on and 10 off with a pen 4 wide become 3.75 and 2.5.
  pen.setDashPattern({on / width, off / width});
  return pen;
}

// Sized in pixels, not points, so the text does not grow or shrink with the resolution written
// into the image.
QFont pixelFont(int pixels, bool bold) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

std::optional<QImage> generateCalibrationGabarit(PrintFormat format, std::optional<QSizeF> sizeOverride) {
  const QSizeF size = sizeOverride.value_or(sizeInPixels(format, PrintResolution::standard300));
  // An oversized page is refused before its memory is asked for; the null test further down covers
  // a failed allocation.
  if (!fitsCanvas(size)) return std::nullopt;
  QImage page = makeCanvasImage(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())),
                                QImage::Format_RGB32);
  if (page.isNull()) return std::nullopt;
  setEmbeddedDPI(page, 300);
  const double w = size.width();
  const double h = size.height();
  const bool isStrip = format == PrintFormat::strip5x15;
  const double inset = isStrip ? 35 : 55;

  QPainter painter(&page);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(0, 0, w, h), Qt::white);

  // Centred on the edge: half of it, a 12 px band, lies on the page.
  painter.setPen(QPen(QColor::fromRgbF(0.5, 0.5, 0.5, 0.4), 24, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawRect(QRectF(0, 0, w, h));

  painter.setPen(dashedPen(Qt::red, 4, 15, 10));
  painter.drawRect(QRectF(inset, inset, w - 2 * inset, h - 2 * inset));

  QPainterPath cross;
  cross.moveTo(w / 2, 0);
  cross.lineTo(w / 2, h);
  cross.moveTo(0, h / 2);
  cross.lineTo(w, h / 2);
  painter.strokePath(cross, dashedPen(Qt::blue, 2, 5, 5));

  painter.setPen(Qt::black);
  painter.setFont(pixelFont(isStrip ? 40 : 60, true));
  painter.drawText(QRectF(0, inset + 20, w, 60), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("HAUT"));
  // The box ends 40 px above the red frame's lower side, as it starts at inset + 100 from the
  // bottom and is 60 high.
  painter.drawText(QRectF(0, h - inset - 100, w, 60), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("BAS"));

  drawRulers(painter, size, isStrip);
  return page;
}

// Collects the ticks in one path while the labels are painted directly, then strokes the path once
// at the end. Marks come every 5 mm, with longer ticks and a number at the tens. The size may be
// fractional, since positions are computed in doubles.
void drawRulers(QPainter& painter, QSizeF printSize, bool isStrip) {
  const double w = printSize.width();
  const double h = printSize.height();
  const double k = pixelsPerMM;
  const auto edgeTick = [isStrip](bool tens) { return isStrip ? (tens ? 16.0 : 8.0) : (tens ? 22.0 : 11.0); };
  const auto centreTick = [isStrip](bool tens) { return isStrip ? (tens ? 10.0 : 6.0) : (tens ? 14.0 : 14.0 * 0.6); };
  const QFont labelFont = pixelFont(isStrip ? 16 : 20, false);
  const QFontMetricsF metrics(labelFont);
  painter.setFont(labelFont);
  painter.setPen(Qt::black);

  enum class Align { centred, left, right };
  const auto drawLabel = [&](double value, QPointF at, Align alignment) {
    const QString text = QString::number(static_cast<long long>(value));
    // The text is measured so that the label can be centred on its tick, or set beside it without
    // overlapping it.
    const QSizeF size = metrics.size(Qt::TextSingleLine, text);
    double x = at.x() - size.width() / 2;
    if (alignment == Align::left) x = at.x();
    if (alignment == Align::right) x = at.x() - size.width();
    painter.drawText(QRectF(QPointF(x, at.y() - size.height() / 2), size), Qt::AlignLeft | Qt::AlignTop, text);
  };

  QPainterPath ticks;
  const auto tick = [&ticks](QPointF from, QPointF to) {
    ticks.moveTo(from);
    ticks.lineTo(to);
  };
  const auto walk = [](double limit, const std::function<void(double mm, bool tens)>& step) {
    // Multiples of 5 are exact in a double, so the loop gathers no error and the test against 0 is
    // reliable.
    for (double mm = 0; mm <= limit; mm += 5) step(mm, std::fmod(mm, 10) == 0);
  };

  // On a page 1240 px wide the limit is about 104.99 mm, so the last tick is at 100. At 10 mm a
  // full page gets a 22 px tick at x = 118.1, its number centred 34 px above the edge.
  walk(w / k, [&](double mm, bool tens) {
    const double x = mm * k;
    const double l = edgeTick(tens);
    tick({x, h}, {x, h - l});
    if (tens) drawLabel(mm, {x, h - l - 12}, Align::centred);
  });
  walk(h / k, [&](double mm, bool tens) {
    // Image y grows downwards, so the height is subtracted to make 0 mm the bottom edge.
    const double y = h - mm * k;
    const double l = edgeTick(tens);
    tick({0, y}, {l, y});
    if (tens) drawLabel(mm, {l + 14, y}, Align::left);
  });
  walk(w / k / 2, [&](double mm, bool tens) {
    const double l = edgeTick(tens);
    // Mirrored on both sides of the middle, so a sideways shift of the print can be read either
    // way. At 0 mm the two positions coincide and the mark is drawn twice in one place.
    for (const double x : {w / 2 - mm * k, w / 2 + mm * k}) {
      tick({x, 0}, {x, l});
      if (tens) drawLabel(mm, {x, l + 12}, Align::centred);
    }
  });
  walk(h / k / 2, [&](double mm, bool tens) {
    const double l = edgeTick(tens);
    for (const double y : {h / 2 - mm * k, h / 2 + mm * k}) {
      tick({w, y}, {w - l, y});
      if (tens) drawLabel(mm, {w - l - 14, y}, Align::right);
    }
  });
  // The cross is graduated on its right and lower arms, leaving the other two arms plain.
  walk(w / k / 2, [&](double mm, bool tens) {
    const double x = w / 2 + mm * k;
    const double c = centreTick(tens);
    tick({x, h / 2 - c}, {x, h / 2 + c});
    if (tens) drawLabel(mm, {x, h / 2 + c + 12}, Align::centred);
  });
  walk(h / k / 2, [&](double mm, bool tens) {
    const double y = h / 2 + mm * k;
    const double c = centreTick(tens);
    tick({w / 2 - c, y}, {w / 2 + c, y});
    if (tens) drawLabel(mm, {w / 2 + c + 14, y}, Align::left);
  });
  painter.strokePath(ticks, QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

QImage previewSample(PrintFormat format) {
  const bool strip = format == PrintFormat::strip5x15;
  QImage sample(strip ? 620 : 1240, 1843, QImage::Format_ARGB32_Premultiplied);
  setEmbeddedDPI(sample, 300);
  sample.fill(Qt::white);
  QPainter painter(&sample);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF all(0, 0, sample.width(), sample.height());
  painter.fillRect(all, QColor::fromRgbF(0.2, 0.6, 1.0, 0.3));
  // The pen is centred on the image's edge, so 7.5 of its 15 px are visible inside.
  painter.setPen(QPen(Qt::white, 15));
  painter.drawRect(all);
  const double boxHeight = strip ? 140 : 220;
  QFont font;
  font.setPixelSize(strip ? 60 : 100);
  font.setBold(true);
  painter.setFont(font);
  // The box is centred vertically, at 811.5 for a height of 220; the line break in the text is
  // kept because no single-line flag is set.
  painter.drawText(QRectF(0, (1843 - boxHeight) / 2, sample.width(), boxHeight), Qt::AlignHCenter | Qt::AlignTop,
                   strip ? QStringLiteral("ZONE\nDU DESIGN") : QStringLiteral("ZONE DU\nDESIGN"));
  return sample;
}

}  // namespace lumora
