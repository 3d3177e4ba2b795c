#include "settings/BoothEvent.h"

#include "core/Localization.h"

#include <algorithm>

namespace lumora {

namespace {

bool isAsciiLetterOrDigit(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// File systems take 255 bytes a name: the longest event name still gets its
// folder, with room for the date and the id. The name part is ASCII, so one
// character is one byte and the cut falls between characters.
constexpr qsizetype maxNamePartBytes = 180;

// Diacritics folded away (É → E, ç → c), spaces to "_", every other character
// outside ASCII letters, digits and "_" dropped. Qt's normalisation takes time
// that grows with the square of the text, so the name is folded in short
// pieces, each cut before a character that starts afresh; only as much of the
// name is read as the folder can hold.
QString folderNamePart(const QString& name) {
  constexpr qsizetype piece = 256;
  QString result;
  qsizetype start = 0;
  while (start < name.size() && result.size() < maxNamePartBytes) {
    qsizetype end = std::min(start + piece, name.size());
    const qsizetype latestEnd = std::min(end + piece / 8, name.size());
    while (end < latestEnd && (name[end].combiningClass() != 0 || name[end].isLowSurrogate())) ++end;
    for (QChar c : name.sliced(start, end - start).normalized(QString::NormalizationForm_D)) {
      if (c == u' ')
        result += u'_';
      else if (isAsciiLetterOrDigit(c) || c == u'_')
        result += c;
      if (result.size() == maxNamePartBytes) break;
    }
    start = end;
  }
  return result;
}

QString folderIdPart(const QString& id) {
  QString result;
  for (QChar c : id) {
    if (isAsciiLetterOrDigit(c)) result += c;
    if (result.size() == 6) break;
  }
  return result;
}

}  // namespace

BoothEvent BoothEvent::makeFallback(ValueSources sources) {
  return {uuidText(sources.uuids.next()), Lumora::tr("Mon Premier Événement"), sources.clock.now(),
          EventConfig::makeDefault(sources)};
}

QJsonValue JsonCoding<BoothEvent>::encode(const BoothEvent& event, const CodingContext& context) {
  QJsonObject object;
  encodeFields(object, event, BoothEvent::identityFields(), context);
  encodeField(object, "config", event.config, context);
  return object;
}

BoothEvent JsonCoding<BoothEvent>::decode(const QJsonValue& value, const CodingContext& context) {
  const QJsonObject object = requireObject(value, context);
  BoothEvent event;
  decodeFields(object, event, BoothEvent::identityFields(), context);
  if (context.notes) context.notes->record = event.id;
  const QJsonValue config = object.value(QStringLiteral("config"));
  if (config.isUndefined() || config.isNull()) {
    event.config = EventConfig::makeDefault();
  } else {
    CodingContext configContext = context.key(QStringLiteral("config"));
    configContext.dates = DateCoding::ReferenceSeconds;
    event.config = EventConfig::tolerantlyDecoded(config, configContext);
  }
  return event;
}

QString BoothEvent::safeFolderName() const {
  // Stored dates stay within years 1 to 9999; a local time zone can still push
  // the first or last day over the edge, where the UTC date is used.
  const QDateTime utc = date.toDateTime();
  const QDateTime local = utc.toLocalTime();
  const bool localInRange = local.date().year() >= 1 && local.date().year() <= 9999;
  const QString datePart = (localInRange ? local : utc).toString(QStringLiteral("yyyy-MM-dd"));
  return datePart + u'_' + folderNamePart(name) + u'_' + folderIdPart(id);
}

}  // namespace lumora
