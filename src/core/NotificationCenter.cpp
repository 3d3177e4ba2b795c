/*
 * Delivers named notifications to registered handlers on the thread the center lives on. A post
 * from that thread runs the handlers directly; one from another thread is queued with copies of
 * its name and payload. The observer table has no lock, so observers are added and removed on the
 * center's thread.
 */
#include "core/NotificationCenter.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <vector>

namespace lumora {

NotificationCenter& NotificationCenter::shared() {
  static NotificationCenter center;
  return center;
}

NotificationCenter::ObserverId NotificationCenter::addObserver(const QString& name, QObject* context, Handler handler) {
  const ObserverId id = nextId_++;
  observers_.insert(id, Observer{name, context, std::move(handler)});
  // Without a context, the observer stays until removeObserver is called.
  if (context)
    connect(context, &QObject::destroyed, this, [this, id] { observers_.remove(id); });
  return id;
}

void NotificationCenter::removeObserver(ObserverId id) {
  observers_.remove(id);
}

void NotificationCenter::post(const QString& name, const QVariantMap& payload) {
  if (QThread::currentThread() == thread()) {
    deliver(name, payload);
    return;
  }
  QMetaObject::invokeMethod(this, [this, name, payload] { deliver(name, payload); }, Qt::QueuedConnection);
}

void NotificationCenter::deliver(const QString& name, const QVariantMap& payload) {
  // Handlers may add or remove observers: walk a snapshot in registration order
  // and skip the ones removed meanwhile.
  std::vector<ObserverId> ids;
  for (auto it = observers_.cbegin(); it != observers_.cend(); ++it)
    if (it->name == name) ids.push_back(it.key());
  // The hash has no useful order, but ids grow with each registration.
  std::sort(ids.begin(), ids.end());
  for (ObserverId id : ids) {
    const auto it = observers_.constFind(id);
    if (it == observers_.cend()) continue;
    // The copy keeps the function alive if the handler removes its own observer while it runs.
    const Handler handler = it->handler;
    handler(payload);
  }
}

}  // namespace lumora

#include "moc_NotificationCenter.cpp"
