#pragma once

#include "admin/KeyboardReveal.h"

#include <QtQml/qqml.h>
#include <QObject>

namespace lumora {

// The on-screen keyboard's measures, for the window's keyboard to bind to.
class KeyboardFit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE double revealShift(double fieldTop, double fieldBottom, double viewTop, double keyboardTop) const {
    return keyboardRevealShift({fieldTop, fieldBottom, viewTop, keyboardTop});
  }
  Q_INVOKABLE double lift(double fieldTop, double fieldBottom, double keyboardTop) const {
    return keyboardLift(fieldTop, fieldBottom, keyboardTop);
  }
  Q_INVOKABLE double width(double windowWidth, double windowHeight) const {
    return keyboardWidth(windowWidth, windowHeight);
  }
};

}  // namespace lumora
