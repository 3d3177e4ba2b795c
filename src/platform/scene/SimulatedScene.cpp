/*
 * Paints a made-up camera picture in layers and serves it either as frames of a cached loop or as
 * a single labelled shot. draw() works in proportions of the size it is given, so the scene scales
 * with it. frame() and jpegFrame() fill the caches through drawLoop() and pick an entry by tick,
 * while shot() paints anew. The caches are filled once under drawn_ and only read afterwards.
 */
#include "platform/scene/SimulatedScene.h"

#include "core/Localization.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora {

namespace {

constexpr double floorLine = 0.7;

// Wall and floor are opaque and meet at floorLine, so together they cover the picture; the folds
// and the lamp are translucent and need them underneath.
void drawRoom(QPainter& painter, double width, double height) {
  QLinearGradient wall(0, 0, 0, height * floorLine);
  wall.setColorAt(0, QColor(34, 42, 64));
  wall.setColorAt(1, QColor(86, 78, 98));
  painter.fillRect(QRectF(0, 0, width, height * floorLine), wall);
  // Soft folds of a curtain behind the guests.
  for (int fold = 0; fold < 14; ++fold) {
    const double x = width * fold / 14.0;
    QLinearGradient shade(x, 0, x + width / 14.0, 0);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.5, QColor(0, 0, 0, 34));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(x, 0, width / 14.0, height * floorLine), shade);
  }
  QLinearGradient floor(0, height * floorLine, 0, height);
  floor.setColorAt(0, QColor(124, 88, 62));
  floor.setColorAt(1, QColor(62, 40, 30));
  painter.fillRect(QRectF(0, height * floorLine, width, height * (1 - floorLine)), floor);
  // The lamp's pool of light on the wall and the floor.
  QRadialGradient lamp(QPointF(width * 0.5, height * 0.5), std::max(width, height) * 0.5);
  lamp.setColorAt(0, QColor(255, 220, 170, 80));
  lamp.setColorAt(1, QColor(255, 220, 170, 0));
  painter.fillRect(QRectF(0, 0, width, height), lamp);
}

void drawLights(QPainter& painter, double width, double height, double phase) {
  static const QColor warm[] = {QColor(255, 214, 140), QColor(255, 176, 120), QColor(255, 236, 190),
                                QColor(250, 160, 170)};
  constexpr int bulbs = 17;
  QPainterPath wire;
  // t runs from 0 to 1 along the string: the ends hang at 0.12 of the height and the middle, at t
  // = 0.5, at 0.22.
  const auto along = [&](double t) {
    // The string sags between two hooks near the top corners.
    return QPointF(width * (0.04 + 0.92 * t), height * (0.12 + 0.1 * std::sin(std::numbers::pi * t)));
  };
  wire.moveTo(along(0));
  for (int step = 1; step <= 40; ++step) wire.lineTo(along(step / 40.0));
  painter.setPen(QPen(QColor(20, 20, 24, 160), std::max(1.0, height / 400)));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(wire);
  painter.setPen(Qt::NoPen);
  for (int bulb = 0; bulb < bulbs; ++bulb) {
    const QPointF centre = along((bulb + 0.5) / bulbs) + QPointF(0, height * 0.012);
    // phase counts whole turns, so 0 and 1 look the same and the loop closes without a jump; 0.37
    // of a turn per bulb keeps neighbours out of step.
    const double twinkle = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (phase + bulb * 0.37));
    const QColor colour = warm[bulb % 4];
    // (bulb * 5) % 3 runs 0, 2, 1, so the halos measure 0.045, 0.075 and 0.06 of the height in
    // turn.
    const double halo = height * (0.045 + 0.015 * ((bulb * 5) % 3));
    QRadialGradient glow(centre, halo);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), int(110 + 90 * twinkle)));
    glow.setColorAt(0.25, QColor(colour.red(), colour.green(), colour.blue(), int(40 + 40 * twinkle)));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setBrush(glow);
    painter.drawEllipse(centre, halo, halo);
    painter.setBrush(QColor(255, 248, 230));
    painter.drawEllipse(centre, height * 0.006, height * 0.008);
  }
}

void drawVignette(QPainter& painter, double width, double height) {
  // The radius is half the diagonal, so the full shade falls on the corners: at 1920 by 1080 it is
  // about 1101 px, and the inner 55%, some 606 px, stays clear.
  QRadialGradient vignette(QPointF(width / 2, height / 2), std::hypot(width, height) / 2);
  vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(0, 0, 0, 130));
  painter.fillRect(QRectF(0, 0, width, height), vignette);
}

// Centred across, as a screen of another shape crops the picture's sides,
// never its middle; just below the string of lights, where the screens keep
// clear: their titles and headers lie above it, the dock lower down, and the
// buttons at their foot (the photo screen's "Prendre une photo") far below.
void drawBadge(QPainter& painter, double width, double height) {
  // Text needs the GUI's fonts; a body simulated under a plain core
  // application draws its scene without the badge.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  QFont font;
  font.setPixelSize(std::max(10, int(height * 0.028)));
  font.setBold(true);
  painter.setFont(font);
  const QString text = Lumora::tr("Caméra simulée");
  const QFontMetricsF metrics(font);
  const double padding = metrics.height() * 0.45;
  const double boxWidth = metrics.horizontalAdvance(text) + 2 * padding;
  const QRectF box((width - boxWidth) / 2, height * 0.29, boxWidth, metrics.height() + 2 * padding);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 140));
  painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
  painter.setPen(QColor(255, 255, 255, 220));
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

// ticksPerFrame_ is kept at 1 or more because loopIndex() divides by it.
SimulatedScene::SimulatedScene(QSize size, int ticksPerFrame)
    : size_(size), ticksPerFrame_(std::max(1, ticksPerFrame)) {}

QImage SimulatedScene::draw(QSize size, double phase, bool labelled) {
  // A new QImage starts with undefined pixels, so drawRoom() has to paint first.
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double width = size.width();
  const double height = size.height();
  drawRoom(painter, width, height);
  drawLights(painter, width, height, phase);
  drawVignette(painter, width, height);
  if (labelled) drawBadge(painter, width, height);
  // Painting ends here because the painter itself is destroyed only after the return value is
  // made.
  painter.end();
  return image;
}

QByteArray SimulatedScene::encodeJpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 80);
  return bytes;
}

void SimulatedScene::drawLoop() const {
  // Threads that arrive during the first fill wait here until both lists are complete, with a
  // frame and its JPEG at the same index.
  std::call_once(drawn_, [this] {
    for (int index = 0; index < loopLength; ++index) {
      frames_.append(draw(size_, double(index) / loopLength, false));
      jpegs_.append(encodeJpeg(frames_.last()));
    }
  });
}

int SimulatedScene::loopIndex(quint64 tick) const {
  // With 2 ticks per frame, tick 5 gives 5 / 2 = 2, and tick 17 gives 8 % 8 = 0, the start of the
  // loop again.
  return int((tick / quint64(ticksPerFrame_)) % loopLength);
}

QImage SimulatedScene::frame(quint64 tick) const {
  drawLoop();
  return frames_.at(loopIndex(tick));
}

QImage SimulatedScene::shot(quint64 tick) const {
  // The phase is that of the live frame at this tick, so the lights match the preview.
  return draw(size_, double(loopIndex(tick)) / loopLength);
}

QByteArray SimulatedScene::jpegFrame(quint64 tick) const {
  drawLoop();
  return jpegs_.at(loopIndex(tick));
}

}  // namespace lumora
