/*
 * Builds the configuration of a new event with its starter templates, and gives uniform access to
 * print settings that live in separate fields and two maps. Getters read through printSettings and
 * setters write through editPrintSettings; both must pick the same store for the same format, or a
 * value just set would not be the one read back. The limit getters replace a stored 0 by a large
 * number.
 */
#include "settings/EventConfig.h"

namespace lumora {

namespace {

constexpr qint64 unlimited = 1'000'000;

CanvasElement element(UuidSource& uuids, ElementType type, double x, double y, double width, double height,
                      qint64 zIndex, bool isLocked) {
  CanvasElement result;
  result.id = uuids.next();
  result.type = std::move(type);
  result.x = x;
  result.y = y;
  result.width = width;
  result.height = height;
  result.zIndex = zIndex;
  result.isLocked = isLocked;
  return result;
}

// Translates the name at once, so the design keeps the text of the language in use when it was
// made.
PrintDesign design(UuidSource& uuids, const char* name, PrintFormat format, const char* colorHex) {
  PrintDesign result;
  result.id = uuidText(uuids.next());
  result.name = localized(name);
  result.isEnabled = true;
  result.colorHex = QString::fromLatin1(colorHex);
  result.format = format;
  result.resolution = PrintResolution::standard300;
  return result;
}

// Both formats share one set of fields: a scale set for strip5x15 is also the one read for
// landscape5x15. The 10x15 pair works likewise.
bool isStrip(PrintFormat format) {
  return format == PrintFormat::strip5x15 || format == PrintFormat::landscape5x15;
}

bool is10x15(PrintFormat format) {
  return format == PrintFormat::landscape10x15 || format == PrintFormat::portrait10x15;
}

// The 5x15 and 10x15 formats keep their settings in three fields of their own.
template <class Edit>
void editFields(QString& printer, double& scale, QList<double>& margins, Edit edit) {
  // Gathers the fields into a temporary so that an edit written for PrintFormatSettings works on
  // them too; the values it leaves alone are copied back unchanged.
  PrintFormatSettings settings{printer, scale, margins};
  edit(settings);
  printer = settings.printerName;
  scale = settings.scale;
  margins = settings.margins;
}

}  // namespace

QList<PrintDesign> defaultDesigns(ValueSources sources) {
  UuidSource& uuids = sources.uuids;
  // QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens in
  // `design`.
  PrintDesign single =
      design(uuids, QT_TRANSLATE_NOOP("Lumora", "Classique 1 Pose"), PrintFormat::portrait10x15, "3498db");
  // The photo sits centred on the 1200 by 1800 background: 100 + 1000 + 100 across and 150 + 1500
  // + 150 down. The background is locked and has the lowest zIndex.
  single.elements = {
      element(uuids, ElementType::background(QStringLiteral("ffffff")), 0, 0, 1200, 1800, 0, true),
      element(uuids, ElementType::photo(1), 100, 150, 1000, 1500, 1, false),
  };
  PrintDesign strip =
      design(uuids, QT_TRANSLATE_NOOP("Lumora", "Bandelette 3 Poses"), PrintFormat::strip5x15, "e74c3c");
  // Photos start 383 apart, 333 of height plus a gap of 50, giving 50, 433 and 816. The last ends
  // at 1149, which leaves the lower 651 of the strip to the background.
  strip.elements = {
      element(uuids, ElementType::background(QStringLiteral("ffffff")), 0, 0, 600, 1800, 0, true),
      element(uuids, ElementType::photo(1), 50, 50, 500, 333, 1, false),
      element(uuids, ElementType::photo(2), 50, 433, 500, 333, 2, false),
      element(uuids, ElementType::photo(3), 50, 816, 500, 333, 3, false),
  };
  return {single, strip};
}

EventConfig EventConfig::makeDefault(ValueSources sources) {
  EventConfig config;
// Default expressions in the field list refer to `sources` by name, so the parameter of this
// function must keep that name.
#define LUMORA_SET_DEFAULT(type, name, defaultValue) config.name = defaultValue;
  LUMORA_EVENT_CONFIG_FIELDS(LUMORA_SET_DEFAULT)
#undef LUMORA_SET_DEFAULT
  return config;
}

PrintFormatSettings EventConfig::printSettings(PrintFormat format, const std::optional<QString>& customFormatID) const {
  // A custom format without an id falls through to the formatSettings entry for
  // PrintFormat::custom. An id passed with another format is ignored.
  if (format == PrintFormat::custom && customFormatID) {
    const auto it = customFormatSettings.find(*customFormatID);
    // An unknown id reads as default settings, and reading adds no entry to the map.
    return it != customFormatSettings.end() ? it->second : PrintFormatSettings{};
  }
  if (isStrip(format)) return {printer5x15, scale5x15, margins5x15};
  if (is10x15(format)) return {printer10x15, scale10x15, margins10x15};
  const auto it = formatSettings.find(format);
  return it != formatSettings.end() ? it->second : PrintFormatSettings{};
}

// Routes a write like printSettings routes a read; a missing map entry is
// created with the defaults before `edit` changes one of its values.
template <class Edit>
void EventConfig::editPrintSettings(PrintFormat format, const std::optional<QString>& customFormatID, Edit edit) {
  // The tests must stay in step with printSettings, including the fall-through for a custom format
  // without an id.
  if (format == PrintFormat::custom && customFormatID) {
    edit(customFormatSettings[*customFormatID]);
  } else if (isStrip(format)) {
    editFields(printer5x15, scale5x15, margins5x15, edit);
  } else if (is10x15(format)) {
    editFields(printer10x15, scale10x15, margins10x15, edit);
  } else {
    edit(formatSettings[format]);
  }
}

QString EventConfig::printerName(PrintFormat format, const std::optional<QString>& customFormatID) const {
  return printSettings(format, customFormatID).printerName;
}

double EventConfig::scale(PrintFormat format, const std::optional<QString>& customFormatID) const {
  return printSettings(format, customFormatID).scale;
}

QList<double> EventConfig::margins(PrintFormat format, const std::optional<QString>& customFormatID) const {
  return printSettings(format, customFormatID).margins;
}

void EventConfig::setPrinterName(const QString& name, PrintFormat format,
                                 const std::optional<QString>& customFormatID) {
  // Capturing by reference works because `edit` runs before this call returns.
  editPrintSettings(format, customFormatID, [&](PrintFormatSettings& settings) { settings.printerName = name; });
}

void EventConfig::setScale(double scale, PrintFormat format, const std::optional<QString>& customFormatID) {
  editPrintSettings(format, customFormatID, [&](PrintFormatSettings& settings) { settings.scale = scale; });
}

void EventConfig::setMargins(const QList<double>& margins, PrintFormat format,
                             const std::optional<QString>& customFormatID) {
  editPrintSettings(format, customFormatID, [&](PrintFormatSettings& settings) { settings.margins = margins; });
}

qint64 EventConfig::effectivePrintLimit() const {
  // With 0 stored the result is 1000000; the default of 400 comes back as 400, and a negative
  // value would pass through unchanged.
  return printLimit == 0 ? unlimited : printLimit;
}

qint64 EventConfig::effectiveMaxPrintsPerSession() const {
  return maxPrintsPerSession == 0 ? unlimited : maxPrintsPerSession;
}

}  // namespace lumora
