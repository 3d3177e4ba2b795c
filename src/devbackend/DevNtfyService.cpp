/*
 * Accepts a message posted to a topic, prints it as one formatted text and answers with JSON
 * describing it. handle() checks path and method first, then reads title, priority and tags from
 * headers that each have several accepted names. Title and tags pass through headerText(), which
 * decodes encoded words with the help of decodedWord(). No message is stored here.
 */
#include "devbackend/DevNtfyService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

namespace lumora::dev {

namespace {

// ntfy's own rule for topic names.
const QRegularExpression topicPattern(QStringLiteral("^[-_A-Za-z0-9]{1,64}$"));

// The order of `names` is the order of precedence, and an empty header is passed over like a
// missing one. Names must be in lower case, as DevRequest keeps them.
QByteArray firstHeader(const DevRequest& request, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (const QByteArray value = request.header(name); !value.isEmpty()) return value;
  return {};
}

QString messageID() {
  static const QLatin1String alphabet("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  QString id;
  // bounded() leaves its upper limit out, so the index stays within the 62 letters and digits.
  for (int i = 0; i < 12; ++i) id += alphabet[QRandomGenerator::global()->bounded(int(alphabet.size()))];
  return id;
}

std::optional<QByteArray> decodedWord(const QByteArray& encoding, const QByteArray& text) {
  if (encoding.compare("B", Qt::CaseInsensitive) == 0) {
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
  }
  QByteArray quoted = text;
  // Underscores become spaces before the escapes are decoded, so that "=5F" still gives a real
  // underscore.
  quoted.replace('_', ' ');
  return QByteArray::fromPercentEncoding(quoted, '=');
}

}  // namespace

// "Hi =?UTF-8?Q?Bob?=" gives "Hi Bob", and "=?UTF-8?Q?a?= =?UTF-8?Q?b?=" gives "ab".
QString DevNtfyService::headerText(const QByteArray& value) {
  static const QRegularExpression word(QStringLiteral(R"(=\?([^?]+)\?([BbQq])\?([^?]*)\?=)"));
  const QString text = QString::fromUtf8(value);
  QString result;
  qsizetype position = 0;
  for (auto match = word.globalMatch(text); match.hasNext();) {
    const auto found = match.next();
    const auto bytes = decodedWord(found.captured(2).toLatin1(), found.captured(3).toLatin1());
    QStringDecoder decoder(found.captured(1).toLatin1().constData());
    // `position` stays where it was, so a word with bad base64 or an unknown charset is later
    // copied as it was sent.
    if (!bytes || !decoder.isValid()) continue;
    const QString between = text.mid(position, found.capturedStart() - position);
    // White space between two encoded words is not part of the text.
    if (position == 0 || !between.trimmed().isEmpty()) result += between;
    result += decoder.decode(*bytes);
    position = found.capturedEnd();
  }
  return result + text.mid(position);
}

std::optional<DevResponse> DevNtfyService::handle(const DevRequest& request) {
  if (request.segments.value(0) != QLatin1String("ntfy")) return std::nullopt;
  // value() gives an empty string when the segment is missing, and the topic pattern refuses that.
  const QString topic = request.segments.value(1);
  if (request.segments.size() != 2 || !topicPattern.match(topic).hasMatch() ||
      (request.method != "POST" && request.method != "PUT"))
    return DevResponse::json(404, QJsonObject{{QStringLiteral("code"), 40401},
                                              {QStringLiteral("http"), 404},
                                              {QStringLiteral("error"), QStringLiteral("page not found")}});
  const QString title = headerText(firstHeader(request, {"x-title", "title", "t"}));
  const QString priorityText = QString::fromUtf8(firstHeader(request, {"x-priority", "priority", "prio", "p"}));
  // No priority means 3, and numbers are held within 1 to 5, so 9 becomes 5.
  const int priority = priorityText.isEmpty() ? 3 : std::clamp(priorityText.toInt(), 1, 5);
  const QStringList tags =
      headerText(firstHeader(request, {"x-tags", "tags", "tag", "ta"})).split(u',', Qt::SkipEmptyParts);
  const QString body = QString::fromUtf8(request.body);
  // One arg() call fills all five places in a single pass, so a "%2" inside a title or body is
  // printed as it is.
  print_(QStringLiteral("ntfy %1 | %2 | priority %3 | tags %4 | %5")
             .arg(topic, title, QString::number(priority), tags.join(u','), body));

  const qint64 now = QDateTime::currentSecsSinceEpoch();
  QJsonObject message{{QStringLiteral("id"), messageID()},      {QStringLiteral("time"), now},
                      {QStringLiteral("expires"), now + 43200}, {QStringLiteral("event"), QStringLiteral("message")},
                      {QStringLiteral("topic"), topic},         {QStringLiteral("message"), body}};
  // Title and tags are left out when empty and priority when it is 3, so an explicit 3 is answered
  // like none at all.
  if (!title.isEmpty()) message.insert(QStringLiteral("title"), title);
  if (priority != 3) message.insert(QStringLiteral("priority"), priority);
  if (!tags.isEmpty()) message.insert(QStringLiteral("tags"), QJsonArray::fromStringList(tags));
  return DevResponse::json(200, message);
}

}  // namespace lumora::dev
