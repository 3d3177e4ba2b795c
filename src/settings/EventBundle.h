#pragma once

#include "core/Instant.h"
#include "core/JsonCoding.h"
#include "settings/EventConfig.h"

namespace lumora {

// An event as it travels through the cloud exchange, with ISO-8601 dates in its
// configuration.
struct EventBundle {
  QString id;
  QString name;
  Instant date;
  Instant modifiedDate;
  EventConfig config;

  bool operator==(const EventBundle&) const = default;

  // The fields read strictly, in the bundle's own date form.
  static constexpr auto identityFields() {
    return std::tuple{
        JsonField{"id", &EventBundle::id},
        JsonField{"name", &EventBundle::name},
        JsonField{"date", &EventBundle::date},
        JsonField{"modifiedDate", &EventBundle::modifiedDate},
    };
  }
};

// The bundle's own dates follow the reader's form; "config" is required and
// read tolerantly with ISO-8601 dates (a null or non-object "config" gives the
// default configuration).
template <>
struct JsonCoding<EventBundle> {
  static QJsonValue encode(const EventBundle& bundle, const CodingContext& context);
  static EventBundle decode(const QJsonValue& value, const CodingContext& context);
};

}  // namespace lumora
