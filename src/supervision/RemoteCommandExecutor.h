#pragma once

#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "devices/canon/CanonSetting.h"
#include "settings/AppSettings.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace lumora {

class ArduinoController;
class LeadSessionManager;

// Turns one operator command into an action on this booth. Most commands only
// post a notification that the root view, the home screen or the Canon
// controller carries out; the others change one field of the active event per
// write or call the hardware directly. Nothing is reported back: the channel
// marks the row executed whatever the command did.
class RemoteCommandExecutor : public QObject {
  Q_OBJECT

 public:
  struct Collaborators {
    Scheduler& scheduler;
    NotificationCenter& notifications;
    AppSettings& settings;
    UserDefaults& defaults;
    LeadSessionManager& leads;
    ArduinoController& arduino;
    std::function<bool()> isPaused;
    std::function<void()> endPause;
  };

  explicit RemoteCommandExecutor(Collaborators collaborators, QObject* parent = nullptr);

  // The application's services (wired where every subsystem is linked).
  static RemoteCommandExecutor& shared();

  // `payload` is the row's payload as received (a JSON null stays null), none
  // when the row had no payload. Names match exactly; an unknown one is logged.
  void execute(const QString& action, const std::optional<QJsonValue>& payload);

  // The payload's keys read loosely: a key that is missing or of another kind
  // reads as absent.
  class Payload {
   public:
    explicit Payload(const std::optional<QJsonValue>& payload);

    std::optional<int> integer(const QString& key) const;
    std::optional<double> floating(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<QString> string(const QString& key) const;

   private:
    QJsonObject map_;
  };

  // The names the executor knows, in no particular order.
  static QStringList commandNames();

 private:
  struct Call {
    QString action;
    Payload payload;
    // The value of a key the command cannot do without; when it is absent the
    // command does nothing and one line names the command and the key.
    template <class T>
    std::optional<T> require(std::optional<T> value, const QString& key) const;
  };
  using Handler = void (*)(RemoteCommandExecutor&, const Call&);
  static const QHash<QString, Handler>& commands();

  void setCameraSetting(const Call& call, int propID, const QList<CanonSetting>& table);

  // Runs `step` after the current turn of the main loop.
  void deferred(std::function<void()> step);
  void post(const QString& name, const QVariantMap& payload = {});
  void changeConfig(const std::function<void(EventConfig&)>& change);

  Collaborators c_;
};

}  // namespace lumora
