#pragma once

#include <QObject>
#include <QSizeF>
#include <QVariantMap>

namespace lumora {

// The sizes of the guestbook's preparation step, worked out from the area it
// is given so that the microphone, the card and its meter fit a screen of any
// height. Lengths in points.
class GuestbookPrepLayout : public QObject {
  Q_OBJECT

 public:
  struct Metrics {
    double micZoneSize = 0;
    double cardMaxHeight = 0;
    double textSize = 0;
    double cardSpacing = 0;
    double meterHeight = 0;
    double startButtonFontSize = 0;
    double cardHorizontalInset = 0;
    double cardVerticalInset = 0;
    double startButtonHorizontalInset = 0;
    double startButtonVerticalInset = 0;
  };

  using QObject::QObject;

  static Metrics forArea(QSizeF area);

  // The metrics as a map keyed by their field names.
  Q_INVOKABLE QVariantMap metrics(double width, double height) const;
};

}  // namespace lumora
