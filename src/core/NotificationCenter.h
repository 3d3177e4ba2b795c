#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace lumora {

// Process-wide named notifications with a payload. A post from any thread is
// delivered to the observers on the main thread; a post made on the main thread
// is delivered before `post` returns.
class NotificationCenter : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const QVariantMap& payload)>;
  using ObserverId = quint64;

  NotificationCenter() = default;

  static NotificationCenter& shared();

  // The observer is dropped when `context` is destroyed, or by removeObserver.
  ObserverId addObserver(const QString& name, QObject* context, Handler handler);
  void removeObserver(ObserverId id);
  void post(const QString& name, const QVariantMap& payload = {});

 private:
  struct Observer {
    QString name;
    QPointer<QObject> context;
    Handler handler;
  };

  void deliver(const QString& name, const QVariantMap& payload);

  QHash<ObserverId, Observer> observers_;
  ObserverId nextId_ = 1;
};

}  // namespace lumora
