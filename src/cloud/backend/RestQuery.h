#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

// The rows of one table a call is about, in the tables service's query
// language: `select` columns, filters, ordering, a row limit, and whether one
// row is wanted as an object. Values are sent as given, whatever they hold.
class RestQuery {
 public:
  enum class Nulls { unspecified, first, last };

  explicit RestQuery(QString table) : table_(std::move(table)) {}

  RestQuery& select(QString columns);
  RestQuery& eq(const QString& column, const QString& value);
  RestQuery& in(const QString& column, const QStringList& values);
  // `value` is "null", "true" or "false".
  RestQuery& is(const QString& column, const QString& value);
  RestQuery& order(const QString& column, bool ascending, Nulls nulls = Nulls::unspecified);
  RestQuery& limit(int rows);
  // Exactly one row, answered as an object; none or several is an error.
  RestQuery& single();

  const QString& table() const { return table_; }
  bool isSingle() const { return single_; }

  // The percent-encoded query string: the filters, and for a read also the
  // columns, the order and the limit.
  QByteArray encodedFilters() const;
  QByteArray encodedRead() const;

  // Percent-encodes everything but the unreserved characters.
  static QByteArray encode(const QString& text);

 private:
  QString table_;
  QString columns_ = QStringLiteral("*");
  QList<std::pair<QString, QString>> filters_;
  QStringList orders_;
  std::optional<int> limit_;
  bool single_ = false;
};

}  // namespace lumora
