/*
 * Answers table reads, table writes and procedure calls in the manner of PostgREST, over rows held
 * in a DevBackendStore. A request enters at handle(), which settles token, schema, route and query
 * syntax and then passes it to read(), write(), change() or a procedure; those lean on what
 * handle() has checked. Rights come from each table's rules and from the owner kept with a row.
 * write() and the PATCH half of change() plan their rows against a KeyIndex before the first one
 * goes to the store, so a refusal during planning leaves the store as it was.
 */
#include "devbackend/DevRestService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace lumora::dev {

// The HTTP status goes to the response, while the body's code is a PostgreSQL SQLSTATE or a PGRST
// code. The code tells apart refusals that share a status: a 400 carries PGRST100 for an
// unreadable filter and 42703 for an unknown column.
DevResponse restError(int status, const QString& code, const QString& message, const QJsonValue& details,
                      const QJsonValue& hint) {
  return DevResponse::json(status, QJsonObject{{QStringLiteral("code"), code},
                                               {QStringLiteral("details"), details},
                                               {QStringLiteral("hint"), hint},
                                               {QStringLiteral("message"), message}});
}

namespace {

// Query names that steer a request. queryRefusal, readRefusal and matching take any other name for
// a column filter, so a new parameter has to be added here or it would be read as a filter on a
// column of that name.
const QStringList reservedKeys = {QStringLiteral("select"), QStringLiteral("order"),       QStringLiteral("limit"),
                                  QStringLiteral("offset"), QStringLiteral("on_conflict"), QStringLiteral("columns"),
                                  QStringLiteral("apikey")};

// The status depends on the caller: 403 for a signed-in user, 401 for anyone else, for whom
// signing in might still help.
DevResponse securityRefusal(const DevCaller& caller, const QString& table) {
  return restError(caller.isUser() ? 403 : 401, QStringLiteral("42501"),
                   QStringLiteral("new row violates row-level security policy for table \"%1\"").arg(table));
}

// The refusal for a missing grant, on a whole table or on one of its columns. It shares code 42501
// and the split between 401 and 403 with securityRefusal, so only the message tells the two apart.
DevResponse permissionDenied(const DevCaller& caller, const QString& table) {
  return restError(caller.isUser() ? 403 : 401, QStringLiteral("42501"),
                   QStringLiteral("permission denied for table %1").arg(table));
}

// A uuid column compares values, not texts: any case names the same account.
bool namesAccount(const QJsonValue& value, const QString& userID) {
  // Text that is no uuid gives a null QUuid. Without the isNull test two different unparsable
  // texts would both turn null and count as one account; as it stands they match only when they
  // are equal to the letter.
  const QUuid named = QUuid::fromString(value.toString());
  return value.isString() && (value.toString() == userID || (!named.isNull() && named == QUuid::fromString(userID)));
}

// PostgreSQL keeps no NUL in a text, nor in a JSON document's strings.
bool holdsNul(const QJsonValue& value) {
  if (value.isString()) return value.toString().contains(QChar(0));
  if (value.isArray()) {
    const QJsonArray array = value.toArray();
    return std::any_of(array.begin(), array.end(), [](const QJsonValue& item) { return holdsNul(item); });
  }
  // A number, bool or null gives an empty object here, so the loop is skipped and the answer is
  // false. In an object the keys are searched as well as the values.
  const QJsonObject object = value.toObject();
  for (auto it = object.begin(); it != object.end(); ++it)
    if (it.key().contains(QChar(0)) || holdsNul(it.value())) return true;
  return false;
}

// For a table t the primary key is named t_pkey, and a unique key over a and b is named t_a_b_key,
// as PostgreSQL names them by default.
QString constraintName(const QString& table, const QStringList& key, bool primary) {
  return primary ? table + QStringLiteral("_pkey") : table + u'_' + key.join(u'_') + QStringLiteral("_key");
}

// "a,b" or "\"a\",\"b\"": column names may come double-quoted.
QStringList columnList(const QString& text) {
  QStringList columns;
  for (QString column : text.split(u',', Qt::SkipEmptyParts)) {
    // Trimming comes before the look for quotes, so a quoted name is recognised after a comma and
    // a blank too.
    column = column.trimmed();
    if (column.size() >= 2 && column.startsWith(u'"') && column.endsWith(u'"'))
      column = column.mid(1, column.size() - 2);
    columns.append(column);
  }
  return columns;
}

// Splits the Prefer header at its commas: "return=representation, resolution=merge-duplicates"
// gives two tokens. Callers compare whole tokens, and case counts.
QStringList preferences(const DevRequest& request) {
  QStringList tokens;
  for (const QString& token : QString::fromUtf8(request.header("prefer")).split(u',', Qt::SkipEmptyParts))
    tokens.append(token.trimmed());
  return tokens;
}

// Searches within the header, so the type is found among others and with parameters behind it.
bool wantsSingle(const DevRequest& request) {
  return request.header("accept").contains("application/vnd.pgrst.object+json");
}

// The text of a value as the database would compare it with a filter's.
std::optional<QString> textOf(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::String:
      return value.toString();
    case QJsonValue::Bool:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
      // Seventeen significant digits are enough to tell any two doubles apart; a whole number such
      // as 42 stays "42".
      return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::Array:
      return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
      return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // Null and undefined have no text. Callers take the missing text as the sign that there is
    // nothing to compare.
    default:
      return std::nullopt;
  }
}

// Negative, zero or positive as `value` sorts before, with or after `argument`.
std::optional<int> compareWith(const QJsonValue& value, const QString& argument) {
  // Numbers compare as numbers: 10 against "9" gives 1, where their texts would give -1. An
  // argument that is no number gives none, which filterMatches turns into a plain mismatch rather
  // than an error.
  if (value.isDouble()) {
    bool ok = false;
    const double number = argument.toDouble(&ok);
    if (!ok) return std::nullopt;
    return value.toDouble() < number ? -1 : value.toDouble() > number ? 1 : 0;
  }
  const auto text = textOf(value);
  if (!text) return std::nullopt;
  return text->compare(argument);
}

// The items of "(a,"b,c",d)"; none when the list is malformed.
std::optional<QStringList> listItems(const QString& argument) {
  if (!argument.startsWith(u'(') || !argument.endsWith(u')')) return std::nullopt;
  const QString inner = argument.mid(1, argument.size() - 2);
  QStringList items;
  QString current;
  bool quoted = false, wasQuoted = false;
  for (qsizetype i = 0; i < inner.size(); ++i) {
    const QChar c = inner[i];
    // Inside quotes a comma is ordinary text and a backslash takes the next character as it
    // stands. So (a,"b,c",d) gives three items, the second being b,c with its comma.
    if (quoted) {
      if (c == u'\\' && i + 1 < inner.size())
        current += inner[++i];
      else if (c == u'"')
        quoted = false;
      else
        current += c;
    } else if (c == u'"') {
      quoted = wasQuoted = true;
    } else if (c == u',') {
      items.append(current);
      current.clear();
      wasQuoted = false;
    } else {
      current += c;
    }
  }
  // A quote still open at the end makes the whole list malformed.
  if (quoted) return std::nullopt;
  // The last item has no comma behind it and is added here. The list () has no items, while (a,)
  // has two, the second one empty.
  if (!inner.isEmpty() || wasQuoted) items.append(current);
  return items;
}

// Builds an expression that has to match the whole text: ab* matches "abc" but not "xab". Both *
// and % stand for any run of characters and _ for a single one. The rest is escaped, so a dot in
// the pattern matches only a dot.
QRegularExpression likePattern(const QString& pattern, bool caseInsensitive) {
  QString expression;
  for (const QChar c : pattern) {
    if (c == u'*' || c == u'%')
      expression += QStringLiteral(".*");
    else if (c == u'_')
      expression += u'.';
    else
      expression += QRegularExpression::escape(QString(c));
  }
  return QRegularExpression(
      QRegularExpression::anchoredPattern(expression),
      caseInsensitive ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption);
}

// There are three outcomes: true or false for the value, and none when the filter cannot be read.
// None depends on op and argument alone, never on the value, and queryRefusal relies on that when
// it tries a filter before looking at a row. A new operator has to keep to it.
std::optional<bool> filterMatches(const QJsonValue& value, const QString& op, const QString& argument) {
  if (op == QLatin1String("is")) {
    if (argument == QLatin1String("null")) return value.isNull() || value.isUndefined();
    if (argument == QLatin1String("true")) return value.isBool() && value.toBool();
    if (argument == QLatin1String("false")) return value.isBool() && !value.toBool();
    return std::nullopt;
  }
  if (op == QLatin1String("in")) {
    const auto items = listItems(argument);
    if (!items) return std::nullopt;
    // compareWith gives none for a null value, and none is not equal to 0, so a null is in no
    // list.
    return std::any_of(items->cbegin(), items->cend(),
                       [&](const QString& item) { return compareWith(value, item) == 0; });
  }
  if (op == QLatin1String("like") || op == QLatin1String("ilike")) {
    const auto text = textOf(value);
    return text && likePattern(argument, op == QLatin1String("ilike")).match(*text).hasMatch();
  }
  static const QStringList comparisons = {QStringLiteral("eq"),  QStringLiteral("neq"), QStringLiteral("gt"),
                                          QStringLiteral("gte"), QStringLiteral("lt"),  QStringLiteral("lte")};
  if (!comparisons.contains(op)) return std::nullopt;
  const auto order = compareWith(value, argument);
  if (!order) return false;  // a null compares with nothing
  if (op == QLatin1String("eq")) return *order == 0;
  if (op == QLatin1String("neq")) return *order != 0;
  if (op == QLatin1String("gt")) return *order > 0;
  if (op == QLatin1String("gte")) return *order >= 0;
  if (op == QLatin1String("lt")) return *order < 0;
  return *order <= 0;
}

// One term of the order parameter. Both flags describe the finished order: nullsLast puts nulls at
// the end whatever the direction, and a descending term does not turn it round.
struct OrderTerm {
  QString column;
  bool ascending = true;
  bool nullsLast = true;
};

// Reads "a.desc,b" as a descending with nulls first, then b ascending with nulls last. The default
// for nulls is settled after all modifiers of a term, so they may come in either order. One
// unknown modifier makes the whole parameter unreadable; an empty text gives an empty list.
std::optional<QList<OrderTerm>> orderTerms(const QString& text) {
  QList<OrderTerm> terms;
  for (const QString& term : text.split(u',', Qt::SkipEmptyParts)) {
    const QStringList parts = term.trimmed().split(u'.');
    OrderTerm order{parts[0], true, true};
    std::optional<bool> nullsLast;
    for (const QString& modifier : parts.mid(1)) {
      if (modifier == QLatin1String("asc"))
        order.ascending = true;
      else if (modifier == QLatin1String("desc"))
        order.ascending = false;
      else if (modifier == QLatin1String("nullsfirst"))
        nullsLast = false;
      else if (modifier == QLatin1String("nullslast"))
        nullsLast = true;
      else
        return std::nullopt;
    }
    // As in SQL: nulls sort as the largest value.
    order.nullsLast = nullsLast.value_or(order.ascending);
    terms.append(order);
  }
  return terms;
}

// Two numbers or two bools compare by value, false before true; other pairs, mixed kinds included,
// compare by text. The caller has to deal with nulls first, because a missing text would count as
// an empty string here.
int compareValues(const QJsonValue& a, const QJsonValue& b) {
  if (a.isDouble() && b.isDouble()) return a.toDouble() < b.toDouble() ? -1 : a.toDouble() > b.toDouble() ? 1 : 0;
  if (a.isBool() && b.isBool()) return int(a.toBool()) - int(b.toBool());
  return textOf(a).value_or(QString()).compare(textOf(b).value_or(QString()));
}

// A named column that the row lacks is answered as null instead of being left out, so the answer
// has a field for each name asked for.
QJsonObject selected(const QJsonObject& row, const QString& columns) {
  if (columns.isEmpty() || columns.trimmed() == QLatin1String("*")) return row;
  QJsonObject picked;
  for (const QString& name : columnList(columns)) {
    picked.insert(name, row.value(name).isUndefined() ? QJsonValue() : row.value(name));
  }
  return picked;
}

// A client that accepts a single object gets the row itself, or a 406 when there is none or more
// than one. The rows counted are those about to be answered, so a read with limit=1 passes even
// where several rows matched.
DevResponse rowsAnswer(const DevRequest& request, int status, const QJsonArray& rows) {
  if (!wantsSingle(request)) return DevResponse::json(status, rows);
  if (rows.size() != 1)
    return restError(406, QStringLiteral("PGRST116"),
                     QStringLiteral("Cannot coerce the result to a single JSON object"),
                     QStringLiteral("The result contains %1 rows").arg(rows.size()));
  return DevResponse::json(status, rows.first());
}

}  // namespace

// A table's unique keys over its rows, found by their values' texts, so that
// a write of n rows costs n look-ups rather than n passes over the table.
class KeyIndex {
 public:
  // The given rows only fill the index at the start. It does not follow the store afterwards, so
  // each planned write has to be mirrored through remove() and add().
  KeyIndex(QList<QStringList> keys, const QList<DevBackendStore::Row>& rows)
      : keys_(std::move(keys)), holders_(keys_.size()) {
    for (const DevBackendStore::Row& row : rows) add(row.key, row.values);
  }

  const QList<QStringList>& keys() const { return keys_; }
  // The row holding the values of key `i` that `values` hold; none when one of them is null.
  std::optional<qint64> holder(qsizetype i, const QJsonObject& values) const {
    const auto text = textOf(keys_[i], values);
    if (!text) return std::nullopt;
    const auto found = holders_[i].constFind(*text);
    return found == holders_[i].cend() ? std::nullopt : std::optional<qint64>(*found);
  }
  // A key text that is already present passes to the new row, so callers rule out a clash before
  // they add. A key with a null column is left out.
  void add(qint64 row, const QJsonObject& values) {
    for (qsizetype i = 0; i < keys_.size(); ++i)
      if (const auto text = textOf(keys_[i], values)) holders_[i].insert(*text, row);
  }
  // Drops whichever row holds these key texts. For a row being replaced it must therefore run
  // before add(): the other way round, a key the change left alone would be added and then lost.
  void remove(const QJsonObject& values) {
    for (qsizetype i = 0; i < keys_.size(); ++i)
      if (const auto text = textOf(keys_[i], values)) holders_[i].remove(*text);
  }

 private:
  static std::optional<QString> textOf(const QStringList& key, const QJsonObject& values) {
    QString text;
    for (const QString& column : key) {
      const QJsonValue value = values.value(column);
      // As in SQL, a null in any column frees the row from that unique key: it can neither hold
      // the key nor clash over it.
      if (value.isNull() || value.isUndefined()) return std::nullopt;
      // Wrapping each value in an array keeps its kind: the number 1 gives [1] and the string
      // gives ["1"], so they stay different keys. The NUL ends each column; JSON writes a NUL
      // inside a string as an escape, so values of neighbouring columns cannot run together.
      text += QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)) + QChar(0);
    }
    return text;
  }

  QList<QStringList> keys_;
  // One map per key, at the same position as in keys_, from the key's text to the number of the
  // row holding it. Writes planned but not yet stored are in here too.
  QList<QHash<QString, qint64>> holders_;
};

DevRestService::DevRestService(DevBackendStore& store) : store_(store) {}

void DevRestService::addTable(const QString& name, Table table) {
  tables_.insert(name, std::move(table));
}

// Turns a procedure that returns a value into one that returns a response: no value gives 204
// without a body, an array or object goes out as it is.
void DevRestService::addProcedure(const QString& name, Procedure procedure) {
  addAnsweringProcedure(name, [procedure = std::move(procedure)](const DevCaller& caller) {
    const auto value = procedure(caller);
    if (!value) return DevResponse::empty(204);
    if (value->isArray() || value->isObject()) return DevResponse::json(200, *value);
    // QJsonDocument takes only an array or object at its top, so a scalar is written as a one-item
    // array and the brackets are cut off again: true becomes [true] and then true.
    const QByteArray scalar = QJsonDocument(QJsonArray{*value}).toJson(QJsonDocument::Compact);
    return DevResponse{200, {{"Content-Type", "application/json; charset=utf-8"}}, scalar.mid(1, scalar.size() - 2)};
  });
}

// Adds a fresh uuid only where id alone is the primary key and the values have none; other keys
// have to come with the row.
QJsonObject DevRestService::withDefaults(const QString& table, QJsonObject values) const {
  if (tables_.value(table).primaryKey == QStringList{QStringLiteral("id")} && !values.contains(QLatin1String("id")))
    values.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
  return values;
}

// Goes to the store past the grants, row checks and unique keys that write() applies, so the
// caller has to see to them. The returned row carries the id made for it.
QJsonObject DevRestService::insertRowAs(const QString& owner, const QString& table, const QJsonObject& values) {
  const QJsonObject row = withDefaults(table, values);
  store_.insertRow(table, owner, row);
  return row;
}

DevResponse DevRestService::handle(const DevRequest& request, const DevCaller& caller) {
  // A bad token is refused before anything else is looked at, so it does not get through to public
  // procedures or to tables readable by all either.
  if (caller.token == DevCaller::Token::expired)
    return restError(401, QStringLiteral("PGRST303"), QStringLiteral("JWT expired"));
  if (caller.token == DevCaller::Token::invalid)
    return restError(401, QStringLiteral("PGRST301"), QStringLiteral("JWSError JWSInvalidSignature"));
  const bool reads = request.method == "GET" || request.method == "HEAD";
  // Reads name their schema in one header, all other methods in another. Without the header the
  // schema is public.
  const QByteArray profile = request.header(reads ? "accept-profile" : "content-profile");
  if (!profile.isEmpty() && profile != "public")
    return restError(406, QStringLiteral("PGRST106"),
                     QStringLiteral("The schema must be one of the following: public"));

  // Routing starts behind the first two path segments; what is left is either rpc and a name, or a
  // table.
  const QStringList route = request.segments.mid(2);
  // Public procedures are looked up first and get the body without the caller, while the others
  // get the caller without the body. Any other method on an rpc path falls through to the 404
  // below.
  if (route.size() == 2 && route[0] == QLatin1String("rpc") && request.method == "POST")
    return publicProcedures_.contains(route[1]) ? callPublic(request, route[1]) : call(caller, route[1]);
  if (route.size() != 1)
    return restError(404, QStringLiteral("PGRST125"), QStringLiteral("Invalid path specified in request URL"));
  const QString& table = route[0];
  if (!tables_.contains(table))
    return restError(404, QStringLiteral("42P01"), QStringLiteral("relation \"public.%1\" does not exist").arg(table));
  // Runs for every method, so the functions below can count on a known table and on filters and an
  // order that can be read. It also goes ahead of the method check: a PUT with a bad filter gets
  // 400, not 405.
  if (auto refusal = queryRefusal(request, table)) return *refusal;
  if (reads) return read(request, caller, table);
  if (request.method == "POST") return write(request, caller, table);
  if (request.method == "PATCH" || request.method == "DELETE") return change(request, caller, table);
  return restError(405, QStringLiteral("PGRST117"),
                   QStringLiteral("Unsupported HTTP method: %1").arg(QString::fromLatin1(request.method)));
}

// Finds the rows the request may touch and that pass all filters. An unreadable filter sets
// `error` and returns an empty list, so callers have to look at `error` before they take an empty
// list for no match.
QList<DevBackendStore::Row> DevRestService::matching(const DevRequest& request, const DevCaller& caller,
                                                     const QString& table, QString& error) const {
  QList<Filter> filters;
  for (const auto& [key, value] : request.query) {
    if (reservedKeys.contains(key)) continue;
    const qsizetype dot = value.indexOf(u'.');
    if (dot < 0) {
      error = QStringLiteral("\"failed to parse filter (%1)\" (line 1, column 1)").arg(value);
      return {};
    }
    // Only the first dot splits, so eq.a.b looks for the text a.b. Filters on the same column add
    // up: gte.5 together with lt.9 makes a range.
    filters.append({key, value.left(dot), value.mid(dot + 1)});
  }
  // readByAll opens a table for reading alone. PATCH and DELETE come through here as well and stay
  // with the caller's own rows.
  const bool everyRow = tables_.value(table).readByAll && (request.method == "GET" || request.method == "HEAD");
  QList<DevBackendStore::Row> found;
  for (const auto& row : store_.rows(table)) {
    // Rows of other accounts are passed over without an error, as row-level security does, so an
    // answer does not show that they exist.
    if (!everyRow && (!caller.isUser() || row.owner != caller.userID)) continue;
    bool keep = true;
    for (const Filter& filter : filters) {
      const auto matches = filterMatches(row.values.value(filter.column), filter.op, filter.argument);
      if (!matches) {
        error = QStringLiteral("\"failed to parse filter (%1.%2)\" (line 1, column 1)").arg(filter.op, filter.argument);
        return {};
      }
      keep = keep && *matches;
    }
    if (keep) found.append(row);
  }
  return found;
}

// Checks names and syntax without touching a row, so a bad filter is refused on an empty table
// too. A table whose `columns` list is empty accepts any name.
std::optional<DevResponse> DevRestService::queryRefusal(const DevRequest& request, const QString& table) const {
  const QStringList& columns = tables_[table].columns;
  const auto unknown = [&](const QString& column) -> std::optional<DevResponse> {
    if (columns.isEmpty() || columns.contains(column)) return std::nullopt;
    return restError(400, QStringLiteral("42703"), QStringLiteral("column %1.%2 does not exist").arg(table, column));
  };
  static const QStringList operators = {QStringLiteral("eq"),   QStringLiteral("neq"),   QStringLiteral("gt"),
                                        QStringLiteral("gte"),  QStringLiteral("lt"),    QStringLiteral("lte"),
                                        QStringLiteral("like"), QStringLiteral("ilike"), QStringLiteral("in"),
                                        QStringLiteral("is")};
  for (const auto& [key, value] : request.query) {
    if (reservedKeys.contains(key)) continue;
    if (auto refusal = unknown(key)) return refusal;
    // Splits at the first dot, as matching() does, so both judge the same operator and argument.
    const QString op = value.section(u'.', 0, 0), argument = value.section(u'.', 1);
    // Whether the argument reads, on a value of each kind a column holds.
    const bool readable = value.contains(u'.') && operators.contains(op) &&
                          filterMatches(QJsonValue(QString()), op, argument).has_value();
    if (!readable)
      return restError(400, QStringLiteral("PGRST100"),
                       QStringLiteral("\"failed to parse filter (%1)\" (line 1, column 1)").arg(value));
  }
  // A parenthesis means an embedded table, whose parts are no columns of this one. Such a select
  // skips the name check; for reads, readRefusal answers it.
  const QString select = request.queryValue(QStringLiteral("select"));
  if (!select.contains(u'('))
    for (const QString& column : columnList(select))
      if (column != QLatin1String("*"))
        if (auto refusal = unknown(column)) return refusal;
  const auto terms = orderTerms(request.queryValue(QStringLiteral("order")));
  if (!terms) return restError(400, QStringLiteral("PGRST100"), QStringLiteral("\"failed to parse order\""));
  for (const OrderTerm& term : *terms)
    if (auto refusal = unknown(term.column)) return refusal;
  return std::nullopt;
}

// Refuses a read for what it asks to see. An unset `readable` opens all columns. Where it is set,
// * is looked up like any name, so select=* or no select at all is refused unless the list itself
// holds *.
std::optional<DevResponse> DevRestService::readRefusal(const DevRequest& request, const DevCaller& caller,
                                                       const QString& table) const {
  // For "id,events(name)" the part before the parenthesis is "id,events", and its last item,
  // events, is the name given in the answer.
  const QString select = request.queryValue(QStringLiteral("select"));
  if (select.contains(u'('))
    return restError(400, QStringLiteral("PGRST200"),
                     QStringLiteral("Could not find a relationship between '%1' and '%2' in the schema cache")
                         .arg(table, select.section(u'(', 0, 0).section(u',', -1).trimmed()));
  const auto& readable = tables_.value(table).readable;
  if (!readable) return std::nullopt;
  // Filters and order read their columns too.
  QStringList read = select.isEmpty() ? QStringList{QStringLiteral("*")} : columnList(select);
  // A filter on a hidden column would give its value away by which rows come back, so it needs the
  // same grant as selecting it.
  for (const auto& [key, value] : request.query)
    if (!reservedKeys.contains(key)) read.append(key);
  // queryRefusal has already turned away an unreadable order; the fallback only unwraps the
  // optional.
  for (const OrderTerm& term : orderTerms(request.queryValue(QStringLiteral("order"))).value_or(QList<OrderTerm>()))
    read.append(term.column);
  for (const QString& column : read)
    if (!readable->contains(column)) return permissionDenied(caller, table);
  return std::nullopt;
}

// Judges only the columns the client sent. write() therefore calls it before filling in an id and
// an owner, which could otherwise fail a grant the client never tried to use. An unset `granted`
// allows every column, and the first offence found decides the answer.
std::optional<DevResponse> DevRestService::valueRefusal(const DevCaller& caller, const QString& table,
                                                        const QJsonObject& values,
                                                        const std::optional<QStringList>& granted) const {
  const Table& rules = tables_[table];
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (granted && !granted->contains(it.key())) return permissionDenied(caller, table);
    if (holdsNul(it.value()) || it.key().contains(QChar(0)))
      return restError(400, QStringLiteral("22P05"), QStringLiteral("unsupported Unicode escape sequence"),
                       QStringLiteral("\\u0000 cannot be converted to text."));
    // -1 stands for no limit. Length and pattern apply to strings alone, so a null or a number
    // passes both. match() searches anywhere in the text, so a pattern meant for the whole of it
    // needs its own anchors.
    const int longest = rules.maxLengths.value(it.key(), -1);
    const auto pattern = rules.patterns.constFind(it.key());
    const bool unmatched = pattern != rules.patterns.cend() && it.value().isString() &&
                           !pattern->match(it.value().toString()).hasMatch();
    if (unmatched || (it.value().isString() && longest >= 0 && it.value().toString().size() > longest))
      return restError(
          400, QStringLiteral("23514"),
          QStringLiteral("new row for relation \"%1\" violates check constraint \"%1_%2_check\"").arg(table, it.key()));
  }
  // An owner that is sent has to be the caller, which keeps a client from creating rows for
  // another account or handing rows over. A missing owner is no offence: write() fills it in, and
  // a PATCH leaves the stored one.
  if (!rules.ownerColumn.isEmpty() && values.contains(rules.ownerColumn) &&
      !(caller.isUser() && namesAccount(values.value(rules.ownerColumn), caller.userID)))
    return securityRefusal(caller, table);
  return std::nullopt;
}

// Judges a row as it would be stored, since these rules tie one column to another or to a second
// table. Callers pass it after defaults or a merge, not as the bare values sent.
std::optional<DevResponse> DevRestService::rowRefusal(const DevCaller& caller, const QString& table,
                                                      const QJsonObject& row) const {
  const Table& rules = tables_[table];
  // With "a1/photo.png" in the folder column, a1 has to name the account in the owner column. A
  // text without a slash is taken whole.
  if (!rules.folderColumn.isEmpty() && row.contains(rules.folderColumn) &&
      !namesAccount(QJsonValue(row.value(rules.folderColumn).toString().section(u'/', 0, 0)),
                    row.value(rules.ownerColumn).toString()))
    return restError(400, QStringLiteral("23514"),
                     QStringLiteral("new row for relation \"%1\" violates check constraint \"%1_check\"").arg(table));
  for (auto it = rules.ownedReferences.cbegin(); it != rules.ownedReferences.cend(); ++it) {
    const QJsonValue named = row.value(it.key());
    if (named.isNull() || named.isUndefined()) continue;
    // The row a reference names must not belong to someone else. Its owner is compared with the
    // caller, not with the owner column of the row being checked.
    const auto rows = store_.rows(it.value());
    const bool foreign = std::any_of(rows.cbegin(), rows.cend(), [&](const DevBackendStore::Row& referenced) {
      return referenced.values.value(QLatin1String("id")) == named && referenced.owner != caller.userID;
    });
    if (foreign) return securityRefusal(caller, table);
  }
  return std::nullopt;
}

// `replacing` is the row about to be rewritten, whose own hold on a key is no clash; without it
// any holder is one. Keys are tried in index order, and position 0 is reported as the primary key,
// so the index has to be built with that key first.
std::optional<DevResponse> DevRestService::duplicateRefusal(const QString& table, const KeyIndex& index,
                                                            const QJsonObject& values,
                                                            std::optional<qint64> replacing) const {
  for (qsizetype i = 0; i < index.keys().size(); ++i) {
    const auto holder = index.holder(i, values);
    if (!holder || holder == replacing) continue;
    const QStringList& key = index.keys()[i];
    QStringList texts;
    for (const QString& column : key) texts.append(textOf(values.value(column)).value_or(QStringLiteral("null")));
    return restError(409, QStringLiteral("23505"),
                     QStringLiteral("duplicate key value violates unique constraint \"%1\"")
                         .arg(constraintName(table, key, i == 0)),
                     QStringLiteral("Key (%1)=(%2) already exists.")
                         .arg(key.join(QStringLiteral(", ")), texts.join(QStringLiteral(", "))));
  }
  return std::nullopt;
}

// A lead belongs to the owner of its event, whoever sent it.
QString DevRestService::ownerOf(const QString& table, const QJsonObject& values, const DevCaller& caller) const {
  if (table == QLatin1String("leads")) {
    for (const DevBackendStore::Row& event : store_.rows(QStringLiteral("events")))
      if (event.values.value(QLatin1String("id")) == values.value(QLatin1String("event_id"))) return event.owner;
    // Without a matching event the row has no owner. write() hands this empty owner to the table's
    // rowCheck, if there is one.
    return {};
  }
  return caller.isUser() ? caller.userID : QString();
}

DevResponse DevRestService::read(const DevRequest& request, const DevCaller& caller, const QString& table) {
  if (auto refusal = readRefusal(request, caller, table)) return *refusal;
  QString error;
  QList<DevBackendStore::Row> rows = matching(request, caller, table, error);
  if (!error.isEmpty()) return restError(400, QStringLiteral("PGRST100"), error);

  const auto terms = orderTerms(request.queryValue(QStringLiteral("order")));
  if (!terms) return restError(400, QStringLiteral("PGRST100"), QStringLiteral("\"failed to parse order\""));
  // The sort is stable, so rows equal in all terms keep the order they came in. It works on whole
  // rows, before selected() drops columns, so a read may be ordered by a column it does not
  // answer.
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    for (const OrderTerm& term : *terms) {
      const QJsonValue left = a.values.value(term.column), right = b.values.value(term.column);
      const bool leftNull = left.isNull() || left.isUndefined(), rightNull = right.isNull() || right.isUndefined();
      // When just one side is null, nullsLast alone decides and the direction plays no part. When
      // both are null, the next term decides.
      if (leftNull != rightNull) return term.nullsLast ? rightNull : leftNull;
      if (leftNull) continue;
      const int order = compareValues(left, right);
      if (order != 0) return term.ascending ? order < 0 : order > 0;
    }
    return false;
  });

  // A missing or unreadable offset reads as 0. A limit counts only when it parses, so limit=0
  // answers no rows and a missing one answers all. With offset=2 and limit=2 over five rows,
  // positions 2 and 3 are answered, counting from 0.
  const qsizetype offset = request.queryValue(QStringLiteral("offset")).toLongLong();
  bool limited = false;
  const qsizetype limit = request.queryValue(QStringLiteral("limit")).toLongLong(&limited);
  QJsonArray answer;
  for (qsizetype i = std::max<qsizetype>(offset, 0); i < rows.size(); ++i) {
    if (limited && answer.size() >= limit) break;
    answer.append(selected(rows[i].values, request.queryValue(QStringLiteral("select"))));
  }
  return rowsAnswer(request, 200, answer);
}

DevResponse DevRestService::write(const DevRequest& request, const DevCaller& caller, const QString& table) {
  const Table& rules = tables_[table];
  const QStringList prefer = preferences(request);
  const bool merge = prefer.contains(QLatin1String("resolution=merge-duplicates"));
  const bool ignore = prefer.contains(QLatin1String("resolution=ignore-duplicates"));
  const bool representation = prefer.contains(QLatin1String("return=representation"));
  // Without a user only a plain insert into leads passes; asking for either kind of conflict
  // handling closes that way too.
  const bool allowed = caller.isUser() || (table == QLatin1String("leads") && !merge && !ignore);
  if (!allowed) return securityRefusal(caller, table);
  // An unset grant allows every column, an empty one none. The empty grant is refused here because
  // a row of {} names no column at which valueRefusal could stop.
  if (rules.insertable && rules.insertable->isEmpty()) return permissionDenied(caller, table);
  if (merge && rules.updatable && rules.updatable->isEmpty()) return permissionDenied(caller, table);
  // The rows answered back are read: every column answered must be readable.
  if (representation && rules.readable) {
    // This has to be settled before the store is touched: a refusal afterwards would report
    // failure for rows already written.
    const QString select = request.queryValue(QStringLiteral("select"));
    const QStringList answered = select.isEmpty() ? QStringList{QStringLiteral("*")} : columnList(select);
    for (const QString& column : answered)
      if (!rules.readable->contains(column)) return permissionDenied(caller, table);
  }

  const QJsonDocument document = QJsonDocument::fromJson(request.body);
  QJsonArray input;
  if (document.isObject())
    input.append(document.object());
  else if (document.isArray())
    input = document.array();
  else
    return restError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));

  if (input.size() > mostRowsPerWrite)
    return restError(413, QStringLiteral("54000"),
                     QStringLiteral("a request writes at most %1 rows").arg(mostRowsPerWrite));

  const QString columnsParameter = request.queryValue(QStringLiteral("columns"));
  const QString conflictParameter = request.queryValue(QStringLiteral("on_conflict"));
  // Without on_conflict the primary key is used. Keys are compared as sets, so on_conflict=b,a
  // finds a key over a and b. The look-up runs for plain inserts as well, so a name that fits no
  // key is refused there too.
  const QStringList conflict = conflictParameter.isEmpty() ? rules.primaryKey : columnList(conflictParameter);
  const QList<QStringList> keys = QList<QStringList>{rules.primaryKey} + rules.uniqueKeys;
  const auto conflictKey = std::find_if(keys.cbegin(), keys.cend(), [&](const QStringList& key) {
    return QSet<QString>(key.cbegin(), key.cend()) == QSet<QString>(conflict.cbegin(), conflict.cend());
  });
  if (conflictKey == keys.cend())
    return restError(
        400, QStringLiteral("42P10"),
        QStringLiteral("there is no unique or exclusion constraint matching the ON CONFLICT specification"));

  // The table is read once: each row written is found again through the index.
  QHash<qint64, DevBackendStore::Row> stored;
  const QList<DevBackendStore::Row> rows = store_.rows(table);
  for (const DevBackendStore::Row& row : rows) stored.insert(row.key, row);
  KeyIndex index(keys, rows);
  // Every row is checked before any is written: a refused write keeps none, as one statement.
  struct Planned {
    // The store's number of the row to update, or none for a row to insert.
    std::optional<qint64> replacing;
    QString owner;
    QJsonObject values;
  };
  QList<Planned> planned;
  // The merge step below recognises rows planned in this request by their negative numbers, so
  // this counter must never meet a number the store gives out.
  qint64 nextKey = -1;  // the planned rows' own keys, until the store gives theirs
  QSet<qint64> replaced;
  for (const QJsonValue& item : input) {
    if (!item.isObject()) return restError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
    QJsonObject values = item.toObject();
    // Columns not listed are dropped before any check, so they cannot cause a refusal.
    if (!columnsParameter.isEmpty()) {
      QJsonObject kept;
      for (const QString& column : columnList(columnsParameter))
        if (values.contains(column)) kept.insert(column, values.value(column));
      values = kept;
    }
    if (auto refusal = valueRefusal(caller, table, values, rules.insertable)) return *refusal;
    values = withDefaults(table, values);
    if (!rules.ownerColumn.isEmpty() && !values.contains(rules.ownerColumn))
      values.insert(rules.ownerColumn, caller.userID);
    const QString owner = ownerOf(table, values, caller);
    if (rules.rowCheck)
      if (auto refusal = rules.rowCheck(values, owner)) return *refusal;
    if (auto refusal = rowRefusal(caller, table, values)) return *refusal;
    // The position in `keys` is also the position in the index, as both come from the same list. A
    // row with a null or missing value in the conflict key has no holder and is planned as an
    // insert.
    const auto existing = index.holder(conflictKey - keys.cbegin(), values);
    if (!existing) {
      // The row may still clash on a key other than the chosen one. Neither merge nor ignore
      // covers that, so it is a 409 for them as well.
      if (auto duplicate = duplicateRefusal(table, index, values, std::nullopt)) return *duplicate;
      const qint64 key = nextKey--;
      // Later rows of the same request have to meet this one. Of two new rows with the same id,
      // the second finds the first under -1: a plain insert then gets 409, ignore skips it, and
      // merge is refused below.
      stored.insert(key, {key, owner, values});
      index.add(key, values);
      planned.append({std::nullopt, owner, values});
      continue;
    }
    if (ignore) continue;
    if (!merge)
      return duplicateRefusal(table, index, values, std::nullopt)
          .value_or(restError(409, QStringLiteral("23505"), QStringLiteral("duplicate key value")));
    DevBackendStore::Row& row = stored[*existing];
    // As in PostgreSQL, one statement may not merge into a row twice, whether that row was planned
    // by this request, and so has a negative number, or was stored and has already been replaced.
    if (row.key < 0 || replaced.contains(row.key))
      return restError(500, QStringLiteral("21000"),
                       QStringLiteral("ON CONFLICT DO UPDATE command cannot affect row a second time"));
    // Without this check a merge could overwrite another account's row just by naming its key.
    if (row.owner != owner)
      return restError(
          caller.isUser() ? 403 : 401, QStringLiteral("42501"),
          QStringLiteral("new row violates row-level security policy (USING expression) for table \"%1\"").arg(table));
    QJsonObject merged = row.values;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) merged.insert(it.key(), it.value());
    // The sent values have passed this check already, but together with the stored columns they
    // can still break a rule.
    if (auto refusal = rowRefusal(caller, table, merged)) return *refusal;
    // Passing the row's own number lets it keep its keys; only another holder is a clash.
    if (auto duplicate = duplicateRefusal(table, index, merged, row.key)) return *duplicate;
    // The old keys go first: in the other order, keys the merge left unchanged would vanish from
    // the index and a later duplicate would pass.
    index.remove(row.values);
    index.add(row.key, merged);
    row.values = merged;
    planned.append({row.key, owner, merged});
    replaced.insert(row.key);
  }
  // Planning is done, and the store is written in the order of the request. Rows skipped under
  // ignore-duplicates are not in the plan, so they are missing from the answer too.
  QJsonArray written;
  for (const Planned& plan : planned) {
    if (plan.replacing)
      store_.updateRow(table, *plan.replacing, plan.values);
    else
      store_.insertRow(table, plan.owner, plan.values);
    written.append(plan.values);
  }
  if (!representation) return DevResponse::empty(201);
  QJsonArray answer;
  for (const QJsonValue& row : written)
    answer.append(selected(row.toObject(), request.queryValue(QStringLiteral("select"))));
  return rowsAnswer(request, 201, answer);
}

// Works on the rows matching() finds, which for PATCH and DELETE are the caller's own. Without
// filters that is every row the caller has in the table, and finding none is not an error in
// itself.
DevResponse DevRestService::change(const DevRequest& request, const DevCaller& caller, const QString& table) {
  const bool representation = preferences(request).contains(QLatin1String("return=representation"));
  const Table& rules = tables_[table];
  QJsonObject values;
  if (request.method == "DELETE" && !rules.deletable) return permissionDenied(caller, table);
  // The public key changes and deletes nothing.
  if (!caller.isUser()) return permissionDenied(caller, table);
  if (request.method == "PATCH") {
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    if (!document.isObject())
      return restError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
    values = document.object();
    // An empty grant is refused here because a body of {} would give valueRefusal no column to
    // object to.
    if (rules.updatable && rules.updatable->isEmpty()) return permissionDenied(caller, table);
    if (auto refusal = valueRefusal(caller, table, values, rules.updatable)) return *refusal;
  }
  QString error;
  const QList<DevBackendStore::Row> rows = matching(request, caller, table, error);
  if (!error.isEmpty()) return restError(400, QStringLiteral("PGRST100"), error);
  QJsonArray answer;
  if (request.method == "DELETE") {
    for (const auto& row : rows) {
      store_.removeRow(table, row.key);
      // Runs after the row has been taken out of the store, so it works from the copy held in
      // `rows`. Later rows of the same request are still to be removed at that point.
      if (rules.onRemoved) rules.onRemoved(row);
      answer.append(selected(row.values, request.queryValue(QStringLiteral("select"))));
    }
    if (!representation) return DevResponse::empty(204);
    return rowsAnswer(request, 200, answer);
  }
  // Every row is checked before any is written: a refused update changes none.
  KeyIndex index(QList<QStringList>{rules.primaryKey} + rules.uniqueKeys, store_.rows(table));
  // Runs in step with `rows`: updated[i] is the new content of rows[i], and the writing loop
  // depends on that.
  QList<QJsonObject> updated;
  for (const auto& row : rows) {
    QJsonObject merged = row.values;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) merged.insert(it.key(), it.value());
    if (auto refusal = rowRefusal(caller, table, merged)) return *refusal;
    // The index covers the whole table, so a clash with another account's row is found too. A
    // PATCH that gives two rows the same unique value lets the first take it in the index; the
    // second then finds that holder and gets 409 before either is stored.
    if (auto duplicate = duplicateRefusal(table, index, merged, row.key)) return *duplicate;
    index.remove(row.values);
    index.add(row.key, merged);
    updated.append(merged);
  }
  for (qsizetype i = 0; i < rows.size(); ++i) {
    store_.updateRow(table, rows[i].key, updated[i]);
    answer.append(selected(updated[i], request.queryValue(QStringLiteral("select"))));
  }
  if (!representation) return DevResponse::empty(204);
  return rowsAnswer(request, 200, answer);
}

// An unknown name gets its 404 before the caller is looked at, so the 401 below is given only for
// procedures that exist.
DevResponse DevRestService::call(const DevCaller& caller, const QString& name) {
  const auto procedure = procedures_.constFind(name);
  if (procedure == procedures_.cend())
    return restError(
        404, QStringLiteral("PGRST202"),
        QStringLiteral("Could not find the function public.%1 without parameters in the schema cache").arg(name),
        QStringLiteral("Searched for the function public.%1 without parameters or with a single unnamed "
                       "json/jsonb parameter, but no matches were found in the schema cache.")
            .arg(name));
  if (!caller.isUser())
    return restError(401, QStringLiteral("42501"), QStringLiteral("permission denied for function %1").arg(name));
  return (*procedure)(caller);
}

// Takes the arguments from the body and needs no user. The body has to be a JSON object, so a call
// without arguments still sends {}. handle() has already found the name among the public
// procedures.
DevResponse DevRestService::callPublic(const DevRequest& request, const QString& name) {
  QJsonParseError parseError{};
  const QJsonDocument body = QJsonDocument::fromJson(request.body, &parseError);
  if (parseError.error != QJsonParseError::NoError || !body.isObject())
    return restError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
  return publicProcedures_.value(name)(body.object());
}

}  // namespace lumora::dev
