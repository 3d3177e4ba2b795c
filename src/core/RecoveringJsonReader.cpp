/*
 * Salvages what it can from JSON that Qt refuses as a whole. The full text is tried first; on
 * failure, value tries each piece with Qt's parser and opens only the objects and arrays that
 * fail, so intact branches are taken in one go. The scanner finds where members end by tracking
 * strings and brackets, and leaves the judging of values to Qt. Paths of unreadable pieces collect
 * in dropped along the way.
 */
#include "core/RecoveringJsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumora {

namespace {

// Far deeper than any stored setting; a hostile file nested deeper is refused
// instead of exhausting the stack.
constexpr int maxDepth = 64;

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The brackets let a bare value such as 12 be parsed as a one-item array. The size check refuses
// an empty text (no items) and a text such as 1,2 (two items).
std::optional<QJsonValue> parseWhole(const QByteArray& valueText) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson('[' + valueText + ']', &error);
  if (error.error != QJsonParseError::NoError || document.array().size() != 1) return std::nullopt;
  return document.array().first();
}

class Recovery {
 public:
  explicit Recovery(const QByteArray& text) : t_(text) {}

  // Depth is 0 for the outermost value and grows by one for each container opened; a value at
  // maxDepth that does not parse whole is dropped without being opened.
  std::optional<QJsonValue> value(qsizetype begin, qsizetype end, const QStringList& path, int depth) {
    if (const auto whole = parseWhole(t_.mid(begin, end - begin))) return whole;
    if (depth < maxDepth && begin < end) {
      if (t_[begin] == '{') return object(begin, end, path, depth + 1);
      if (t_[begin] == '[') return array(begin, end, path, depth + 1);
    }
    dropped.append(path);
    return std::nullopt;
  }

  QList<QStringList> dropped;

 private:
  qsizetype skipSpace(qsizetype i, qsizetype end) const {
    while (i < end && isSpace(t_[i])) ++i;
    return i;
  }

  // The end of the string starting at the quote at `i` (past its closing quote), or -1.
  qsizetype stringEnd(qsizetype i, qsizetype end) const {
    for (++i; i < end; ++i) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (t_[i] == '\\')
        ++i;
      else if (t_[i] == '"')
        return i + 1;
    }
    return -1;
  }

  // The end of the member value starting at `i`: the comma or closing bracket
  // that follows it at its own level, or -1 when brackets do not balance.
  qsizetype valueEnd(qsizetype i, qsizetype end) const {
    int depth = 0;
    for (; i < end; ++i) {
      const char c = t_[i];
      if (c == '"') {
        i = stringEnd(i, end);
        if (i < 0) return -1;
        // stringEnd gives the position past the quote, and the loop adds one again.
        --i;
      } else if (c == '{' || c == '[') {
        // Both kinds of bracket share one count; a mismatched pair is caught later, when the piece
        // is parsed or its closing bracket is checked.
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) return i;
        --depth;
      } else if (c == ',' && depth == 0) {
        return i;
      }
    }
    // The last member has no comma after it, so reaching the end at depth 0 is a normal stop.
    return depth == 0 ? i : -1;
  }

  // members expects the closing bracket at end - 1, so spaces before a comma must not count as
  // part of the value.
  qsizetype trimmedEnd(qsizetype begin, qsizetype end) const {
    while (end > begin && isSpace(t_[end - 1])) --end;
    return end;
  }

  // Reads the members between the brackets at `begin` and `end - 1`; `member`
  // reads one member from `i` and returns where it ends, or -1.
  template <class ReadMember>
  bool members(qsizetype begin, qsizetype end, char closing, ReadMember member) {
    const qsizetype last = end - 1;
    // This also refuses a lone opening bracket, where last equals begin.
    if (t_[last] != closing) return false;
    qsizetype i = skipSpace(begin + 1, last);
    if (i == last) return true;
    for (;;) {
      i = member(i, last);
      if (i < 0) return false;
      i = skipSpace(i, last);
      if (i == last) return true;
      if (t_[i] != ',') return false;
      // A member must follow a comma: in [1,] the next one would start at last, so the reader
      // returns -1 and the container is dropped.
      i = skipSpace(i + 1, last);
    }
  }

  std::optional<QJsonValue> object(qsizetype begin, qsizetype end, const QStringList& path, int depth) {
    QJsonObject result;
    const bool read = members(begin, end, '}', [&](qsizetype i, qsizetype last) -> qsizetype {
      if (t_[i] != '"') return -1;
      const qsizetype keyEnd = stringEnd(i, last);
      if (keyEnd < 0) return -1;
      // Qt decodes the key, so escapes in it are resolved before it names a member or a path.
      const auto key = parseWhole(t_.mid(i, keyEnd - i));
      if (!key) return -1;
      qsizetype j = skipSpace(keyEnd, last);
      if (j == last || t_[j] != ':') return -1;
      j = skipSpace(j + 1, last);
      const qsizetype valueStop = valueEnd(j, last);
      if (valueStop < 0 || valueStop == j) return -1;
      // A member without a value has already had its path recorded by value. From {"a":NaN,"b":2}
      // the result keeps b, and dropped holds the path of a.
      if (const auto member = value(j, trimmedEnd(j, valueStop), path + QStringList{key->toString()}, depth))
        result.insert(key->toString(), *member);
      return valueStop;
    });
    if (read) return result;
    dropped.append(path);
    return std::nullopt;
  }

  std::optional<QJsonValue> array(qsizetype begin, qsizetype end, const QStringList& path, int depth) {
    QJsonArray result;
    const bool read = members(begin, end, ']', [&](qsizetype i, qsizetype last) -> qsizetype {
      const qsizetype valueStop = valueEnd(i, last);
      if (valueStop < 0 || valueStop == i) return -1;
      // Each earlier item appended one entry, a null if unreadable, so the size is this item's
      // index: in [1,NaN,3] the dropped path is [1].
      const QStringList itemPath = path + QStringList{QStringLiteral("[%1]").arg(result.size())};
      result.append(value(i, trimmedEnd(i, valueStop), itemPath, depth).value_or(QJsonValue::Null));
      return valueStop;
    });
    if (read) return result;
    dropped.append(path);
    return std::nullopt;
  }

  // Held by reference, so the text must outlive this object.
  const QByteArray& t_;
};

}  // namespace

RecoveredJson readJsonRecovering(const QByteArray& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error == QJsonParseError::NoError)
    return {document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), {}};

  Recovery recovery(text);
  qsizetype begin = 0;
  while (begin < text.size() && isSpace(text[begin])) ++begin;
  qsizetype end = text.size();
  while (end > begin && isSpace(text[end - 1])) --end;
  const bool container = begin < end && (text[begin] == '{' || text[begin] == '[');
  // The single empty path stands for the document itself; an empty text ends here too.
  if (!container) return {std::nullopt, {QStringList{}}};
  RecoveredJson result;
  result.value = recovery.value(begin, end, {}, 0);
  // Read only after value has run, as that call fills the list.
  result.droppedPaths = recovery.dropped;
  return result;
}

}  // namespace lumora
