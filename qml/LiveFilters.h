#pragma once

#include "app/LiveFilter.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora {

// The capture filters a live view can be seen through, for the screens that
// place a live view of their own.
class LiveFilters : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // The live look of the shot a template slot will keep: black and white when
  // the event keeps its shots so, unfiltered otherwise.
  Q_INVOKABLE lumora::LiveFilterEffects captureFilter(bool blackAndWhite) const {
    return liveFilterEffects(blackAndWhite ? PhotoFilterType::bw : PhotoFilterType::normal, blackAndWhite);
  }
};

}  // namespace lumora
