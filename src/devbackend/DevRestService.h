#pragma once

#include "devbackend/DevBackendSettings.h"
#include "devbackend/DevBackendStore.h"
#include "devbackend/DevHttp.h"

#include <QHash>

#include <functional>
#include <optional>

namespace lumora::dev {

// /rest/v1: the tables and procedures, with the hosted service's query
// language, preferences and error bodies ({code, details, hint, message}).
// Each row is seen only by the account that wrote it, but the leads of one
// session by anyone who asks for that session's; the public key alone may only
// upsert booth_heartbeat and insert leads.
class DevRestService {
 public:
  // Answers a procedure's value, or none for a procedure that returns nothing.
  using Procedure = std::function<std::optional<QJsonValue>(const DevCaller& caller)>;

  explicit DevRestService(DevBackendStore& store);

  DevResponse handle(const DevRequest& request, const DevCaller& caller);

  // A table and the columns of its primary key.
  void addTable(const QString& name, const QStringList& primaryKey);
  void addProcedure(const QString& name, Procedure procedure) { procedures_.insert(name, std::move(procedure)); }
  // Writes a row as `owner` would, past every rule (as the dashboard does); returns it with its defaults.
  QJsonObject insertRowAs(const QString& owner, const QString& table, const QJsonObject& values);

 private:
  struct Filter {
    QString column;
    QString op;
    QString argument;
  };
  struct Parsed {
    QList<Filter> filters;
    QString error;
  };

  DevResponse read(const DevRequest& request, const DevCaller& caller, const QString& table);
  DevResponse write(const DevRequest& request, const DevCaller& caller, const QString& table);
  DevResponse change(const DevRequest& request, const DevCaller& caller, const QString& table);
  DevResponse call(const DevCaller& caller, const QString& name);
  QList<DevBackendStore::Row> matching(const DevRequest& request, const DevCaller& caller, const QString& table,
                                       QString& error) const;
  QJsonObject withDefaults(const QString& table, QJsonObject values) const;

  DevBackendStore& store_;
  QHash<QString, QStringList> primaryKeys_;
  QHash<QString, Procedure> procedures_;
};

}  // namespace lumora::dev
