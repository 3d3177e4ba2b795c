#include "app/KeyboardTouches.h"

#include "admin/KeyboardReveal.h"

#include <QGuiApplication>
#include <QPointerEvent>
#include <QQuickWindow>
#include <QStyleHints>

namespace lumora {

namespace {

QRectF sceneArea(const QQuickItem* item) {
  return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// A finger on a touch screen reaches the window twice, as touch points and as
// the pointer presses made of them; the touch points alone count.
bool madeFromTouch(const QEvent* event) {
  const auto* pointer = static_cast<const QPointerEvent*>(event);
  return event->type() != QEvent::TouchBegin && event->type() != QEvent::TouchEnd &&
         pointer->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

void KeyboardTouches::setKeyboard(QQuickItem* keyboard) {
  if (keyboard == keyboard_) return;
  if (keyboard_) disconnect(keyboard_, nullptr, this, nullptr);
  keyboard_ = keyboard;
  if (keyboard_) connect(keyboard_, &QQuickItem::windowChanged, this, &KeyboardTouches::watch);
  watch(keyboard_ ? keyboard_->window() : nullptr);
  emit keyboardChanged();
}

void KeyboardTouches::setField(QQuickItem* field) {
  if (field == field_) return;
  field_ = field;
  emit fieldChanged();
}

void KeyboardTouches::watch(QQuickWindow* window) {
  if (window == window_) return;
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  if (window_) window_->installEventFilter(this);
  pressed_.reset();
}

bool KeyboardTouches::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::TouchBegin || type == QEvent::MouseButtonPress;
  const bool lift = type == QEvent::TouchEnd || type == QEvent::MouseButtonRelease;
  if (!(press || lift) || madeFromTouch(event)) return QObject::eventFilter(watched, event);
  const auto* pointer = static_cast<const QPointerEvent*>(event);
  if (pointer->pointCount() == 0) return false;
  const QPointF at = pointer->points().first().scenePosition();
  if (press)
    pressed(at);
  else
    lifted(at);
  return false;
}

void KeyboardTouches::pressed(QPointF at) {
  pressed_.reset();
  if (!keyboard_ || !keyboard_->isVisible()) return;
  pressed_ = at;
  pressedField_ = field_;
  pressedFieldArea_ = sceneArea(field_);
}

void KeyboardTouches::lifted(QPointF at) {
  if (!pressed_) return;
  const QPointF pressedAt = *pressed_;
  pressed_.reset();
  // Decided once the lift has reached what lies under it: a field takes the
  // focus from a finger as it lifts, and a button there is pressed where it
  // stands, before the keyboard going moves the field's view.
  QMetaObject::invokeMethod(
      this,
      [this, pressedAt, at] {
        const bool typingMoved = field_ && field_ != pressedField_;
        const KeyboardTouch touch{pressedAt, at, sceneArea(keyboard_), pressedFieldArea_, typingMoved};
        if (keyboard_ && keyboard_->isVisible() &&
            touchPutsKeyboardAway(touch, QGuiApplication::styleHints()->startDragDistance()))
          emit tappedAway();
      },
      Qt::QueuedConnection);
}

}  // namespace lumora

#include "moc_KeyboardTouches.cpp"
