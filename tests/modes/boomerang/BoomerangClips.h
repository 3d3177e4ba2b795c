#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace lumora::test {

// Clips whose pictures say where they come from: four coloured quarters
// (red top left, green top right, blue bottom left, yellow bottom right) and
// a centre patch carrying the picture's number.
struct NumberedClip {
  QSize size{480, 270};
  // Picture times in 1/600 s; picture n carries number n.
  QList<qint64> ticks;
  int rotationDegrees = 0;
  // The clip lasts until here: its last picture is held to this time.
  qint64 endTick = 0;

  // Pictures every 1/fps s for `seconds`.
  static NumberedClip steady(double seconds, int fps = 12, QSize size = {480, 270});
};

QImage numberedPicture(QSize size, int number);
// Writes the clip through the encoder; false when it could not.
bool writeNumberedClip(const QString& path, const NumberedClip& clip);
// The number a picture carries in its centre; -1 when it carries none.
int pictureNumber(const QImage& image);
// The colour names of a picture's quarters: top left, top right, bottom left, bottom right.
QStringList quarterColours(const QImage& image);

}  // namespace lumora::test
