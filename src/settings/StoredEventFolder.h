#pragma once

#include "core/UserDefaults.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace lumora {

// One account's events as documents of the settings store: a file per event
// and the list's order in a file of its own, so that a change writes only the
// files of what changed, whatever the number of events.
class StoredEventFolder {
 public:
  StoredEventFolder(UserDefaults& defaults, QString folder) : defaults_(&defaults), folder_(std::move(folder)) {}

  // The folder of an account's events, or of the events made before any sign-in.
  static QString forAccount(const QString& accountID);
  static QString forNoAccount();

  struct File {
    QString name;
    std::optional<QByteArray> bytes;  // none: it could not be read
  };
  QList<File> eventFiles() const;
  // The stored order of the events' ids; empty when there is none to read.
  QStringList order() const;
  bool isEmpty() const { return eventFiles().isEmpty(); }
  const QString& folder() const { return folder_; }

  // Notes that the file read for `id` already holds `json`: it is not written again.
  void remember(const QString& id, const QByteArray& json);
  void rememberOrder(const QStringList& ids);
  // The whole list, each event's id with its JSON (none: it could not be
  // encoded, its file stays as it is): writes what differs from the files and
  // removes the files of the events no longer listed.
  void store(const QList<std::pair<QString, std::optional<QByteArray>>>& events);
  void storeEvent(const QString& id, const QByteArray& json);
  void removeFile(const QString& name);
  void removeAll();

  static QString fileName(const QString& eventID);

 private:
  UserDefaults* defaults_;
  QString folder_;
  // What the files hold (or will at the end of the turn), by event id.
  QHash<QString, QByteArray> stored_;
  QStringList storedOrder_;
};

}  // namespace lumora
