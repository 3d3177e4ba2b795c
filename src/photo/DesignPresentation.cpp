/*
 * Turns print designs, event settings and photo filters into variant maps and lists that screens
 * can read. A design becomes a map of its page facts plus one map per element, and the original
 * design travels inside it, so presentedDesign() can recover it without rebuilding it from the
 * visible fields. The filter functions share one table, which keeps a position in the displayed
 * names valid as an index for filterAt().
 */
#include "photo/DesignPresentation.h"

#include "photo/ShotOrientation.h"
#include "settings/CaptureTurn.h"
#include "settings/Color.h"
#include "settings/LocalizedRawValue.h"
#include "settings/PrintFormat.h"

#include <QVariantList>

namespace lumora {

namespace {

// Adds to an element's map the entries that depend on its kind. std::visit calls the overload for
// the content held, so a new kind of content needs an overload here. The members are references,
// so a payload must not outlive the visit.
struct ElementPayload {
  QVariantMap& map;
  bool eventCameraInverted;
  const CanvasElement& element;

  void operator()(const ElementType::Photo& photo) const {
    // The orientation depends on the element's own frame as well as the event's camera setting, so
    // two slots of one design can differ.
    const ShotOrientation orientation = slotOrientation(element, eventCameraInverted);
    map.insert(QStringLiteral("kind"), QStringLiteral("photo"));
    map.insert(QStringLiteral("index"), photo.index);
    map.insert(QStringLiteral("liveIsPortrait"), orientation.isPortrait);
    map.insert(QStringLiteral("liveIsInverted"), orientation.isCameraInverted);
  }
  void operator()(const ElementType::Image& image) const {
    map.insert(QStringLiteral("kind"), QStringLiteral("image"));
    map.insert(QStringLiteral("imageUrl"), fileUrl(image.path));
  }
  void operator()(const ElementType::Background& background) const {
    map.insert(QStringLiteral("kind"), QStringLiteral("background"));
    map.insert(QStringLiteral("color"), colorFromHex(background.colorHex));
    // The key is present even without a picture, with an empty string, so a reader can test its
    // value rather than its existence.
    map.insert(QStringLiteral("imageUrl"), background.imagePath ? fileUrl(*background.imagePath) : QString());
  }
  void operator()(const ElementType::QrCode&) const { map.insert(QStringLiteral("kind"), QStringLiteral("qrCode")); }

  static QString fileUrl(const QString& path) {
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString();
  }
};

QVariantMap presentElement(const CanvasElement& element, bool eventCameraInverted) {
  QVariantMap map{{QStringLiteral("id"), element.id.toString(QUuid::WithoutBraces)},
                  {QStringLiteral("x"), element.x},
                  {QStringLiteral("y"), element.y},
                  {QStringLiteral("width"), element.width},
                  {QStringLiteral("height"), element.height},
                  {QStringLiteral("rotation"), element.rotation}};
  // The payload writes straight into `map`, adding its keys beside the common frame entries.
  std::visit(ElementPayload{map, eventCameraInverted, element}, element.type.content);
  return map;
}

}  // namespace

QVariantMap presentDesign(const PrintDesign& design, bool eventCameraInverted) {
  QVariantList elements;
  for (const CanvasElement& element : design.elementsInDrawingOrder())
    elements.append(presentElement(element, eventCameraInverted));
  const QSizeF canvas = design.canvasSizeInPixels();
  // "value" holds the design under its exact type, which presentedDesign() insists on.
  return {{QStringLiteral("id"), design.id},
          {QStringLiteral("name"), design.name},
          {QStringLiteral("canvasWidth"), canvas.width()},
          {QStringLiteral("canvasHeight"), canvas.height()},
          {QStringLiteral("isStripLandscape"), design.format == PrintFormat::landscape5x15},
          {QStringLiteral("numberOfShots"), design.numberOfShots()},
          {QStringLiteral("elements"), elements},
          {QStringLiteral("value"), QVariant::fromValue(design)}};
}

std::optional<PrintDesign> presentedDesign(const QVariant& presented) {
  // A variant that is no map, or a map without the key, yields an invalid value here and is turned
  // down by the next check.
  const QVariant value = presented.toMap().value(QStringLiteral("value"));
  // canConvert() alone would also accept another type with a registered conversion; comparing the
  // meta types admits a real PrintDesign and nothing else.
  if (!value.canConvert<PrintDesign>() || value.metaType() != QMetaType::fromType<PrintDesign>()) return std::nullopt;
  return value.value<PrintDesign>();
}

QVariantList presentEnabledDesigns(const EventConfig& event) {
  QVariantList offered;
  // Disabled designs are skipped, so a position in this list may differ from the position in
  // event.designs.
  for (const PrintDesign& design : event.designs)
    if (design.isEnabled) offered.append(presentDesign(design, event.isCameraInverted));
  return offered;
}

QVariantMap templateScreenConfig(const EventConfig& event) {
  return {{QStringLiteral("templateLayoutMode"), rawValue(event.templateLayoutMode)},
          {QStringLiteral("enableLivePreviewInTemplates"), event.enableLivePreviewInTemplates},
          {QStringLiteral("photoSource"), event.photoSource},
          {QStringLiteral("canonEvfEnabled"), event.canonEvfEnabled},
          {QStringLiteral("liveViewZoom"), event.liveViewZoom},
          {QStringLiteral("isMirrorEffectEnabled"), event.isMirrorEffectEnabled},
          {QStringLiteral("isCameraInverted"), event.isCameraInverted},
          {QStringLiteral("isUprightSource"), isUprightSource(event.photoSource)},
          {QStringLiteral("isCaptureBlackAndWhite"), event.isCaptureBlackAndWhite}};
}

QVariantList filterDisplayNames() {
  QVariantList names;
  // Follows the table's order, which filterAt() indexes: the name at position 2 belongs to the
  // filter that filterAt(2) returns.
  for (const auto& [filter, raw] : EnumTable<PhotoFilterType>::entries) names.append(displayName(filter));
  return names;
}

std::optional<PhotoFilterType> filterAt(int index) {
  const auto& filters = EnumTable<PhotoFilterType>::entries;
  // The range is checked while the index is still signed; -1 converted to size_t would become a
  // huge position.
  if (index < 0 || index >= int(filters.size())) return std::nullopt;
  return filters[std::size_t(index)].first;
}

}  // namespace lumora
