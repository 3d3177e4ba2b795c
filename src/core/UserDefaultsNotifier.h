#pragma once

#include <QObject>
#include <QString>

namespace lumora {

// Tells screens that stay open which key of their store another part of the
// booth just wrote or removed, so they follow it without polling.
class UserDefaultsNotifier : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void valueChanged(const QString& key);
};

}  // namespace lumora
