/*
 * Codes an event in which two date forms meet: the identity fields follow the caller's context,
 * while the nested configuration gets a copy switched to ISO-8601. Both directions take that copy
 * from configContext, so dates are read in the form they were written.
 */
#include "settings/EventBundle.h"

namespace lumora {

namespace {

CodingContext configContext(const CodingContext& context) {
  CodingContext result = context.key(QStringLiteral("config"));
  result.dates = DateCoding::Iso8601;
  return result;
}

}  // namespace

QJsonValue JsonCoding<EventBundle>::encode(const EventBundle& bundle, const CodingContext& context) {
  QJsonObject object;
  encodeFields(object, bundle, EventBundle::identityFields(), context);
  object.insert(QStringLiteral("config"), encodeJson(bundle.config, configContext(context)));
  return object;
}

EventBundle JsonCoding<EventBundle>::decode(const QJsonValue& value, const CodingContext& context) {
  const QJsonObject object = requireObject(value, context);
  EventBundle bundle;
  decodeFields(object, bundle, EventBundle::identityFields(), context);
  const auto config = object.constFind(QStringLiteral("config"));
  // Absence must be caught before the iterator is dereferenced; the tolerant decoder could not
  // tell it from a null.
  if (config == object.constEnd())
    context.key(QStringLiteral("config"))
        .fail(DecodeErrorKind::KeyNotFound, QStringLiteral("No value associated with key \"config\"."));
  bundle.config = EventConfig::tolerantlyDecoded(*config, configContext(context));
  return bundle;
}

}  // namespace lumora
