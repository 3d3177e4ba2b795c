#include "settings/BoothEvent.h"

#include "core/Localization.h"

namespace lumora {

namespace {

bool isAsciiLetterOrDigit(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Diacritics folded away (É → E, ç → c), spaces to "_", every other character
// outside ASCII letters, digits and "_" dropped.
QString folderNamePart(const QString& name) {
  QString result;
  for (QChar c : name.normalized(QString::NormalizationForm_D)) {
    if (c == u' ')
      result += u'_';
    else if (isAsciiLetterOrDigit(c) || c == u'_')
      result += c;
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
  return {uuidText(sources.uuids.next()), localized("Mon Premier Événement"), sources.clock.now(),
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
  const QString datePart = date.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
  return datePart + u'_' + folderNamePart(name) + u'_' + folderIdPart(id);
}

}  // namespace lumora
