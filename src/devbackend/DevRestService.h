#pragma once

#include "devbackend/DevBackendSettings.h"
#include "devbackend/DevBackendStore.h"
#include "devbackend/DevHttp.h"

#include <QHash>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace lumora::dev {

class KeyIndex;

// An error as the hosted REST layer answers it: {code, details, hint, message}.
DevResponse restError(int status, const QString& code, const QString& message, const QJsonValue& details = {},
                      const QJsonValue& hint = {});

// /rest/v1: the tables and procedures, with the hosted service's query
// language, preferences and error bodies ({code, details, hint, message}),
// and the hosted schema's rules: each row is seen and written only by the
// account that owns it, keys stay unique on every write, and a table's column
// grants hold. The public key alone may only insert leads and call the
// public procedures (the heartbeat's among them); anyone reads a lead's id and
// session, nobody its contact columns; the other procedures answer signed-in
// accounts only.
class DevRestService {
 public:
  // Answers a procedure's value, or none for a procedure that returns nothing.
  using Procedure = std::function<std::optional<QJsonValue>(const DevCaller& caller)>;
  // A procedure that answers whole, as a refusal of the hosted one would be answered.
  using AnsweringProcedure = std::function<DevResponse(const DevCaller& caller)>;
  // A procedure the public key may call too, with the named arguments of its JSON body; it answers whole.
  using PublicProcedure = std::function<DevResponse(const QJsonObject& arguments)>;

  struct Table {
    // Every column, as the schema declares them: a request naming another is refused.
    QStringList columns = {};
    QStringList primaryKey = {};
    QList<QStringList> uniqueKeys = {};  // besides the primary key
    // The column naming the owning account, which a write may set only to
    // the caller (and which it defaults to); none where no account owns rows.
    QString ownerColumn = {};
    // The columns a client may read, insert and update; none: all of them.
    std::optional<QStringList> readable = {};
    std::optional<QStringList> insertable = {};
    std::optional<QStringList> updatable = {};
    bool deletable = true;
    // Every caller sees every row (through the readable columns alone).
    bool readByAll = false;
    // The longest text of a column; longer ones break the column's check.
    QHash<QString, int> maxLengths = {};
    // A column holding a storage path, whose first folder must name the row's owner.
    QString folderColumn = {};
    // Columns that, when set, never name the `id` of another account's row of the given table.
    QHash<QString, QString> ownedReferences = {};
    // The whole text a column's value must match, as its check does.
    QHash<QString, QRegularExpression> patterns = {};
    // Refuses a row the table's triggers refuse, with the error they raise.
    std::function<std::optional<DevResponse>(const QJsonObject& row, const QString& owner)> rowCheck = {};
    // Told of each row a client deletes.
    std::function<void(const DevBackendStore::Row& row)> onRemoved = {};
  };
  // The most rows one request writes, as a statement on the hosted service
  // ends at its time limit; the development backend refuses more at once.
  static constexpr qsizetype mostRowsPerWrite = 1000;

  explicit DevRestService(DevBackendStore& store);

  DevResponse handle(const DevRequest& request, const DevCaller& caller);

  void addTable(const QString& name, Table table);
  void addProcedure(const QString& name, Procedure procedure);
  void addAnsweringProcedure(const QString& name, AnsweringProcedure procedure) {
    procedures_.insert(name, std::move(procedure));
  }
  void addPublicProcedure(const QString& name, PublicProcedure procedure) {
    publicProcedures_.insert(name, std::move(procedure));
  }
  // Writes a row as `owner` would, past every rule (as the dashboard does); returns it with its defaults.
  QJsonObject insertRowAs(const QString& owner, const QString& table, const QJsonObject& values);

 private:
  struct Filter {
    QString column;
    QString op;
    QString argument;
  };

  DevResponse read(const DevRequest& request, const DevCaller& caller, const QString& table);
  DevResponse write(const DevRequest& request, const DevCaller& caller, const QString& table);
  DevResponse change(const DevRequest& request, const DevCaller& caller, const QString& table);
  DevResponse call(const DevCaller& caller, const QString& name);
  DevResponse callPublic(const DevRequest& request, const QString& name);
  QList<DevBackendStore::Row> matching(const DevRequest& request, const DevCaller& caller, const QString& table,
                                       QString& error) const;
  // A filter, a selected column or an order the service cannot read, refused as the hosted one refuses it.
  std::optional<DevResponse> queryRefusal(const DevRequest& request, const QString& table) const;
  QJsonObject withDefaults(const QString& table, QJsonObject values) const;
  std::optional<DevResponse> readRefusal(const DevRequest& request, const DevCaller& caller,
                                         const QString& table) const;
  std::optional<DevResponse> valueRefusal(const DevCaller& caller, const QString& table, const QJsonObject& values,
                                          const std::optional<QStringList>& granted) const;
  // The row's checks and references as written: its folder, the rows it names.
  std::optional<DevResponse> rowRefusal(const DevCaller& caller, const QString& table, const QJsonObject& row) const;
  std::optional<DevResponse> duplicateRefusal(const QString& table, const KeyIndex& index, const QJsonObject& values,
                                              std::optional<qint64> replacing) const;
  QString ownerOf(const QString& table, const QJsonObject& values, const DevCaller& caller) const;

  DevBackendStore& store_;
  QHash<QString, Table> tables_;
  QHash<QString, AnsweringProcedure> procedures_;
  QHash<QString, PublicProcedure> publicProcedures_;
};

}  // namespace lumora::dev
