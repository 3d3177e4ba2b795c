#pragma once

#include "core/Instant.h"
#include "core/JsonCoding.h"
#include "core/Localization.h"
#include "core/ValueSources.h"
#include "settings/KeyboardLayout.h"
#include "settings/PauseMode.h"
#include "settings/ScreensaverMode.h"
#include "settings/ScreensaverTransition.h"
#include "settings/TemplateLayoutMode.h"
#include "settings/CustomPaperFormat.h"
#include "settings/EventConfigFields.h"
#include "settings/LeadCaptureConfig.h"
#include "settings/LockscreenConfig.h"
#include "settings/PrintDesign.h"
#include "settings/PrintFormat.h"
#include "settings/PrintFormatSettings.h"
#include "settings/PrinterBrand.h"
#include "settings/RecoveryMenuConfig.h"
#include "settings/ScheduledPause.h"

#include <map>

namespace lumora {

using FormatSettingsMap = std::map<PrintFormat, PrintFormatSettings>;
using CustomFormatSettingsMap = std::map<QString, PrintFormatSettings>;

// The two templates every new event starts with.
QList<PrintDesign> defaultDesigns(ValueSources sources = ValueSources::system());

// Everything the operator sets for one event. A plain value; its fields are
// declared once in EventConfigFields.h. A default-constructed value is empty:
// makeDefault() gives the configuration of a new event.
struct EventConfig {
#define LUMORA_DECLARE_FIELD(type, name, defaultValue) type name{};
  LUMORA_EVENT_CONFIG_FIELDS(LUMORA_DECLARE_FIELD)
#undef LUMORA_DECLARE_FIELD

  static constexpr int fieldCount = 104;

  // Reads the clock once, makes fresh template identifiers and looks the
  // localized default texts up in the current interface language.
  static EventConfig makeDefault(ValueSources sources = ValueSources::system());

  // Reads a stored configuration of any age: the stored tree is laid over the
  // defaults, and each top-level key that still cannot be read goes back to its
  // default with a log line. Throws only what cannot be tied to one key.
  static EventConfig tolerantlyDecoded(const QJsonValue& stored, const CodingContext& context = {},
                                       ValueSources sources = ValueSources::system());

  // Printer name, print scale and margins of a paper format: the custom
  // format's own entry, the 5x15 or 10x15 fields, or the per-format entry.
  QString printerName(PrintFormat format, const std::optional<QString>& customFormatID = std::nullopt) const;
  double scale(PrintFormat format, const std::optional<QString>& customFormatID = std::nullopt) const;
  QList<double> margins(PrintFormat format, const std::optional<QString>& customFormatID = std::nullopt) const;
  void setPrinterName(const QString& name, PrintFormat format,
                      const std::optional<QString>& customFormatID = std::nullopt);
  void setScale(double scale, PrintFormat format, const std::optional<QString>& customFormatID = std::nullopt);
  void setMargins(const QList<double>& margins, PrintFormat format,
                  const std::optional<QString>& customFormatID = std::nullopt);

  // A stored 0 means unlimited.
  qint64 effectivePrintLimit() const;
  qint64 effectiveMaxPrintsPerSession() const;

  bool operator==(const EventConfig&) const = default;

  static constexpr auto jsonFields() {
#define LUMORA_JSON_FIELD(type, name, defaultValue) JsonField{#name, &EventConfig::name},
    return std::tuple{LUMORA_EVENT_CONFIG_FIELDS(LUMORA_JSON_FIELD)};
#undef LUMORA_JSON_FIELD
  }

 private:
  PrintFormatSettings printSettings(PrintFormat format, const std::optional<QString>& customFormatID) const;
  template <class Edit>
  void editPrintSettings(PrintFormat format, const std::optional<QString>& customFormatID, Edit edit);
};

static_assert(std::tuple_size_v<decltype(EventConfig::jsonFields())> == EventConfig::fieldCount);

}  // namespace lumora
