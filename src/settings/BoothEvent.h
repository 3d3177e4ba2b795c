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

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"id", &BoothEvent::id},
        JsonField{"name", &BoothEvent::name},
        JsonField{"date", &BoothEvent::date},
        JsonField{"config", &BoothEvent::config},
    };
  }
};

}  // namespace lumora
