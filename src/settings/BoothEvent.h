#pragma once

#include "core/Instant.h"
#include "core/JsonCoding.h"
#include "core/ValueSources.h"
#include "settings/EventConfig.h"

namespace lumora {

// One event the booth can run, with its whole configuration.
struct BoothEvent {
  QString id;  // events made by the booth use an upper-case UUID text
  QString name;
  Instant date;
  EventConfig config;

  // The event a booth starts with when it has none: "Mon Premier Événement", today.
  static BoothEvent makeFallback(ValueSources sources = ValueSources::system());

  // Name of the event's media folder: "<yyyy-MM-dd>_<name>_<id>", the date in
  // local time, the name folded to ASCII letters, digits and underscores, the
  // first six letters or digits of the id. Nothing else can reach the path.
  QString safeFolderName() const;

  bool operator==(const BoothEvent&) const = default;

  // The fields read strictly; the configuration is read on its own terms.
  static constexpr auto identityFields() {
    return std::tuple{
        JsonField{"id", &BoothEvent::id},
        JsonField{"name", &BoothEvent::name},
        JsonField{"date", &BoothEvent::date},
    };
  }
};

// "id", "name" and "date" are read strictly; "config" is read tolerantly, with
// its dates as seconds since 2001 whatever the surrounding form, and an absent
// or null "config" gives the default configuration.
template <>
struct JsonCoding<BoothEvent> {
  static QJsonValue encode(const BoothEvent& event, const CodingContext& context);
  static BoothEvent decode(const QJsonValue& value, const CodingContext& context);
};

}  // namespace lumora
