#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace lumora {

// Watches every touch of the keyboard's window, before any control takes it
// (a sheet's shade included), and says when one puts the keyboard away.
class KeyboardTouches : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The keyboard as drawn; touches count only while it shows.
  Q_PROPERTY(QQuickItem* keyboard READ keyboard WRITE setKeyboard NOTIFY keyboardChanged)
  // The field being typed in, or null.
  Q_PROPERTY(QQuickItem* field READ field WRITE setField NOTIFY fieldChanged)

 public:
  using QObject::QObject;

  QQuickItem* keyboard() const { return keyboard_; }
  void setKeyboard(QQuickItem* keyboard);
  QQuickItem* field() const { return field_; }
  void setField(QQuickItem* field);

 signals:
  void keyboardChanged();
  void fieldChanged();
  void tappedAway();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QQuickWindow* window);
  void pressed(QPointF at);
  void lifted(QPointF at);

  QPointer<QQuickItem> keyboard_;
  QPointer<QQuickItem> field_;
  QPointer<QQuickWindow> window_;
  // Where the finger pressed, the field then typed in and where it stood.
  std::optional<QPointF> pressed_;
  QPointer<QQuickItem> pressedField_;
  QRectF pressedFieldArea_;
};

}  // namespace lumora
