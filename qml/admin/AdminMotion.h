#pragma once

#include "QmlInstances.h"
#include "core/UserDefaults.h"

#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

namespace lumora {

// The admin panel's motion: the press feedback of its buttons, how long its
// scrolling columns hold a press back, and whether the operator asked for
// less motion. The desktop offers no such setting to read, so the booth keeps
// its own, off unless set.
class AdminMotion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
  Q_PROPERTY(int pressFeedbackDuration MEMBER pressFeedbackDuration CONSTANT)
  Q_PROPERTY(double pressedScale MEMBER pressedScale CONSTANT)
  Q_PROPERTY(int scrollPressDelay READ scrollPressDelay NOTIFY scrollPressDelayChanged)

 public:
  static inline const QString reduceMotionKey = QStringLiteral("adminReduceMotion");
  // Ease-out over 0.16 s.
  static constexpr int pressFeedbackDuration = 160;
  static constexpr double pressedScale = 0.97;
  // How long a press rests in a scrolling column before the control under it
  // takes it: a pointer that moves sooner scrolls the column, and leaves the
  // field or slider it started on as it was. A finger's press off a text
  // field is not held back: a column hands on a touch press it held back with
  // the release misplaced (Qt 6.4), so a box would stay unticked and a slider
  // jump; a finger that moves scrolls the column all the same.
  static constexpr int heldPressDelay = 120;

  explicit AdminMotion(QObject* parent = nullptr) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  int scrollPressDelay() const { return passesPressOn ? 0 : heldPressDelay; }

  // Notes whether the press a window is about to hand its items comes from a
  // finger or a mouse, before any column sees it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!qobject_cast<QWindow*>(watched)) return false;
    if (event->type() == QEvent::TouchBegin) setPassesPressOn(!landsOnText(watched, static_cast<QTouchEvent*>(event)));
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->source() == Qt::MouseEventNotSynthesized)
      setPassesPressOn(false);
    return false;
  }

  bool reduceMotion() const {
    return QmlInstances::defaults && QmlInstances::defaults->boolValue(reduceMotionKey, false);
  }

 signals:
  void scrollPressDelayChanged();

 private:
  // A text field takes a finger's press held back as the keyboard expects,
  // and a press on it must not enter it when the finger goes on to scroll.
  static bool landsOnText(QObject* window, const QTouchEvent* touch) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick || touch->points().isEmpty()) return false;
    const QPointF scene = touch->points().first().position();
    QQuickItem* item = quick->contentItem();
    while (QQuickItem* inner = item->childAt(item->mapFromScene(scene).x(), item->mapFromScene(scene).y()))
      item = inner;
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
  }

  void setPassesPressOn(bool passes) {
    if (passes == passesPressOn) return;
    passesPressOn = passes;
    emit scrollPressDelayChanged();
  }

  bool passesPressOn = false;
};

}  // namespace lumora
