#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace lumora::test {

// A round red logo on a transparent square, as an operator's logo often is,
// saved at `path`: a frame of another shape shows at once whether it is
// stretched or fitted. True once written.
inline bool writeRoundLogo(const QString& path, int side = 600) {
  QImage logo(side, side, QImage::Format_ARGB32);
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::red);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(0, 0, side, side));
  painter.end();
  return logo.save(path);
}

// The smallest rectangle holding every pure red pixel of `image` within
// `area` (the whole image when none is given); empty when there is none.
inline QRect redBox(const QImage& image, QRect area = {}) {
  if (area.isNull()) area = image.rect();
  area &= image.rect();
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) box |= QRect(x, y, 1, 1);
    }
  return box;
}

// The pure red pixels of `area` in black on white: the logo's outline as it
// shows there, to set beside another.
inline QImage redMask(const QImage& image, QRect area) {
  QImage mask(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) {
      const QColor c = image.pixelColor(area.left() + x, area.top() + y);
      mask.setPixelColor(x, y, c.red() > 200 && c.green() < 60 && c.blue() < 60 ? Qt::black : Qt::white);
    }
  return mask;
}

}  // namespace lumora::test
