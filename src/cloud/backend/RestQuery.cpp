/*
 * Collects the parts of a table query through chained calls and renders them as a percent-encoded
 * query string. The setters keep plain text, and encoding waits until append(), so nothing is
 * encoded twice. encodedRead() places the output of encodedFilters() between the columns and the
 * order and limit.
 */
#include "cloud/backend/RestQuery.h"

namespace lumora {

namespace {

// A list item holding one of the list's own delimiters travels in double
// quotes, with quotes and backslashes escaped.
QString listItem(QString value) {
  static const QString delimiters = QStringLiteral(",()\"\\");
  if (std::none_of(value.cbegin(), value.cend(), [](QChar c) { return delimiters.contains(c); })) return value;
  // Backslashes go first; otherwise those added before quotes would be doubled. The value a"b
  // becomes "a\"b".
  value.replace(u'\\', QStringLiteral("\\\\"));
  value.replace(u'"', QStringLiteral("\\\""));
  return u'"' + value + u'"';
}

void append(QByteArray& query, const QString& key, const QString& value) {
  if (!query.isEmpty()) query += '&';
  query += RestQuery::encode(key) + '=' + RestQuery::encode(value);
}

}  // namespace

RestQuery& RestQuery::select(QString columns) {
  columns_ = std::move(columns);
  return *this;
}

RestQuery& RestQuery::eq(const QString& column, const QString& value) {
  filters_.append({column, QStringLiteral("eq.") + value});
  return *this;
}

// The values a and b,c give in.(a,"b,c"); an empty list gives in.().
RestQuery& RestQuery::in(const QString& column, const QStringList& values) {
  QStringList items;
  for (const QString& value : values) items.append(listItem(value));
  filters_.append({column, QStringLiteral("in.(") + items.join(u',') + u')'});
  return *this;
}

RestQuery& RestQuery::is(const QString& column, const QString& value) {
  filters_.append({column, QStringLiteral("is.") + value});
  return *this;
}

// Repeated calls add terms in call order, such as name.asc,age.desc.nullslast.
RestQuery& RestQuery::order(const QString& column, bool ascending, Nulls nulls) {
  QString term = column + (ascending ? QStringLiteral(".asc") : QStringLiteral(".desc"));
  if (nulls == Nulls::first) term += QStringLiteral(".nullsfirst");
  if (nulls == Nulls::last) term += QStringLiteral(".nullslast");
  orders_.append(term);
  return *this;
}

RestQuery& RestQuery::limit(int rows) {
  limit_ = rows;
  return *this;
}

// Sets a flag only; it leaves both encoded strings unchanged, so the caller has to read
// isSingle().
RestQuery& RestQuery::single() {
  single_ = true;
  return *this;
}

QByteArray RestQuery::encodedFilters() const {
  QByteArray query;
  for (const auto& [column, condition] : filters_) append(query, column, condition);
  return query;
}

QByteArray RestQuery::encodedRead() const {
  QByteArray query;
  append(query, QStringLiteral("select"), columns_);
  const QByteArray filters = encodedFilters();
  // The filters are already encoded, so they bypass append().
  if (!filters.isEmpty()) query += '&' + filters;
  if (!orders_.isEmpty()) append(query, QStringLiteral("order"), orders_.join(u','));
  // Tests whether a limit was set, not its value: limit(0) is sent as limit=0.
  if (limit_) append(query, QStringLiteral("limit"), QString::number(*limit_));
  return query;
}

QByteArray RestQuery::encode(const QString& text) {
  return text.toUtf8().toPercentEncoding();
}

}  // namespace lumora
