/*
 * Converts a page set-up between a Qt page layout, a compact JSON record and a user defaults
 * entry. Saving runs from fromLayout through store, which encodes the record under a key built
 * from printer and format; load builds the same key and decodes what it finds. Paper size is held
 * as the page lies, so it is turned upright only when a layout is rebuilt.
 */
#include "photo/PageSetup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace lumora {

namespace {

const QString recordKind = QStringLiteral("lumoraPageSetup");

bool isPositive(const QJsonValue& value) {
  return value.isDouble() && value.toDouble() > 0;
}

}  // namespace

QPageLayout PageSetup::pageLayout() const {
  // A page size is described upright; the orientation turns it.
  const QSizeF upright = orientation == QPageLayout::Landscape ? paperSize.transposed() : paperSize;
  // ExactMatch keeps the given dimensions; a looser policy could replace them with a nearby
  // standard size.
  const QPageSize page(upright, QPageSize::Point, QString(), QPageSize::ExactMatch);
  return QPageLayout(page, orientation, margins, QPageLayout::Point, QMarginsF());
}

PageSetup PageSetup::fromLayout(const QString& printerName, const QPageLayout& layout) {
  // fullRect follows the orientation, so a landscape page gives its longer side as width, which
  // pageLayout later turns back.
  return {printerName, layout.fullRect(QPageLayout::Point).size(), layout.orientation(),
          layout.margins(QPageLayout::Point)};
}

QByteArray PageSetup::encoded() const {
  // The margins array is ordered top, bottom, left, right, and decoded relies on that order.
  const QJsonObject record{
      {QStringLiteral("kind"), recordKind},
      {QStringLiteral("printerName"), printerName},
      {QStringLiteral("paperWidth"), paperSize.width()},
      {QStringLiteral("paperHeight"), paperSize.height()},
      {QStringLiteral("orientation"),
       orientation == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")},
      {QStringLiteral("margins"), QJsonArray{margins.top(), margins.bottom(), margins.left(), margins.right()}},
  };
  return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

std::optional<PageSetup> PageSetup::decoded(const QByteArray& data) {
  // Unparsable or missing data gives an empty object, whose absent kind fails the next check.
  const QJsonObject record = QJsonDocument::fromJson(data).object();
  if (record.value(QStringLiteral("kind")).toString() != recordKind) return std::nullopt;
  const QJsonValue width = record.value(QStringLiteral("paperWidth"));
  const QJsonValue height = record.value(QStringLiteral("paperHeight"));
  const QString orientation = record.value(QStringLiteral("orientation")).toString();
  const QJsonArray margins = record.value(QStringLiteral("margins")).toArray();
  if (!isPositive(width) || !isPositive(height) || margins.size() != 4) return std::nullopt;
  if (orientation != u"landscape" && orientation != u"portrait") return std::nullopt;
  for (const QJsonValue& margin : margins)
    if (!margin.isDouble() || margin.toDouble() < 0) return std::nullopt;
  // QMarginsF takes left, top, right, bottom, hence the indices 2, 0, 3, 1 into the stored array.
  return PageSetup{
      record.value(QStringLiteral("printerName")).toString(), QSizeF(width.toDouble(), height.toDouble()),
      orientation == u"landscape" ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(margins[2].toDouble(), margins[0].toDouble(), margins[3].toDouble(), margins[1].toDouble())};
}

QString PageSetup::key(const QString& printerName, PrintFormat format, const std::optional<QString>& customFormatID) {
  if (customFormatID)
    return QStringLiteral("customPrintInfo_") + printerName + QStringLiteral("_customFormat_") + *customFormatID;
  return QStringLiteral("customPrintInfo_") + printerName + u'_' + rawValue(format);
}

std::optional<PageSetup> PageSetup::load(const UserDefaults& defaults, const QString& printerName, PrintFormat format,
                                         const std::optional<QString>& customFormatID) {
  return decoded(defaults.data(key(printerName, format, customFormatID)));
}

void PageSetup::store(UserDefaults& defaults, const QString& printerName, PrintFormat format,
                      const std::optional<QString>& customFormatID) const {
  defaults.setValue(key(printerName, format, customFormatID), encoded());
}

QString PageSetup::paperSizeDescription() const {
  // A point is 1/72 inch and an inch is 25.4 mm, so 442 points become 155.9 and round to 156.
  const auto millimetres = [](double points) { return std::round(points / 72.0 * 25.4); };
  return QStringLiteral("%1×%2mm").arg(millimetres(paperSize.width())).arg(millimetres(paperSize.height()));
}

}  // namespace lumora
