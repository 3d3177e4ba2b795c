#pragma once

#include "QmlInstances.h"
#include "core/UserDefaults.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace lumora {

// The admin panel's motion: the press feedback of its buttons, and whether
// the operator asked for less motion. The desktop offers no such setting to
// read, so the booth keeps its own, off unless set.
class AdminMotion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
  Q_PROPERTY(int pressFeedbackDuration MEMBER pressFeedbackDuration CONSTANT)
  Q_PROPERTY(double pressedScale MEMBER pressedScale CONSTANT)
  Q_PROPERTY(int scrollPressDelay MEMBER scrollPressDelay CONSTANT)

 public:
  static inline const QString reduceMotionKey = QStringLiteral("adminReduceMotion");
  // Ease-out over 0.16 s.
  static constexpr int pressFeedbackDuration = 160;
  static constexpr double pressedScale = 0.97;
  // How long a press rests in a scrolling column before the control under it
  // takes it: a finger that moves sooner scrolls the column, and leaves the
  // field, slider or button it started on as it was.
  static constexpr int scrollPressDelay = 120;

  using QObject::QObject;

  bool reduceMotion() const {
    return QmlInstances::defaults && QmlInstances::defaults->boolValue(reduceMotionKey, false);
  }
};

}  // namespace lumora
