/*
 * Presents the view model's sorted elements as rows of a Qt list model. Design and selection
 * signals both lead to refresh, which takes a fresh copy of the elements and either resets the
 * model or reports changed data. The data method answers from that copy, except for the selection
 * and move roles, which ask the view model at the time of the call. The view model is held by
 * reference, so it must stay alive as long as rows are read.
 */
#include "editor/EditorElementListModel.h"

#include "core/Localization.h"
#include "editor/EditorGeometry.h"
#include "settings/Color.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace lumora {

namespace {

// The QR code is the fallback: a kind that none of the tests above it catches gets that name, so a
// new kind needs a test of its own.
QString kindOf(const ElementType& type) {
  if (type.isPhoto()) return QStringLiteral("photo");
  if (std::holds_alternative<ElementType::Image>(type.content)) return QStringLiteral("image");
  if (std::holds_alternative<ElementType::Background>(type.content)) return QStringLiteral("background");
  return QStringLiteral("qrCode");
}

QString labelOf(const ElementType& type) {
  if (const auto* photo = std::get_if<ElementType::Photo>(&type.content))
    return Lumora::tr("Photo %1").arg(photo->index);
  if (std::holds_alternative<ElementType::Image>(type.content)) return Lumora::tr("Image");
  // Only the presence of an image path counts here, so even an empty path names the layer as an
  // image background.
  if (const auto* background = std::get_if<ElementType::Background>(&type.content))
    return background->imagePath ? Lumora::tr("Image Fond") : Lumora::tr("Fond Uni");
  return Lumora::tr("QR Code");
}

}  // namespace

EditorElementListModel::EditorElementListModel(TemplateEditorViewModel& model, bool topLayerFirst, QObject* parent)
    : QAbstractListModel(parent), model_(model), topLayerFirst_(topLayerFirst) {
  connect(&model_, &TemplateEditorViewModel::designChanged, this, &EditorElementListModel::refresh);
  // When only the selection moved, the rows compare equal and refresh ends in dataChanged, which
  // makes views read isSelectedRole again.
  connect(&model_, &TemplateEditorViewModel::selectionChanged, this, &EditorElementListModel::refresh);
  refresh();
}

void EditorElementListModel::refresh() {
  // Copied in reverse rather than reversed in place: swapping elements makes
  // gcc read their optional and variant members as possibly uninitialised.
  const QList<CanvasElement> sorted = model_.sortedElements();
  QList<CanvasElement> rows = topLayerFirst_ ? QList<CanvasElement>(sorted.crbegin(), sorted.crend()) : sorted;
  // Only ids and their order are compared. Moving an element from x 10 to x 20 keeps the rows the
  // same; adding one or swapping two layers does not.
  const bool sameRows = std::equal(rows.cbegin(), rows.cend(), rows_.cbegin(), rows_.cend(),
                                   [](const CanvasElement& a, const CanvasElement& b) { return a.id == b.id; });
  if (!sameRows) {
    beginResetModel();
    // The rows must change between the begin and end calls, since views read the model afresh when
    // the reset ends.
    rows_ = std::move(rows);
    endResetModel();
    return;
  }
  rows_ = std::move(rows);
  // No roles are named, so views take all of them as changed. An empty list has no valid index to
  // report.
  if (!rows_.isEmpty()) emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1));
}

int EditorElementListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent is itself a row, and rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant EditorElementListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const CanvasElement& e = rows_[index.row()];
  const auto* photo = std::get_if<ElementType::Photo>(&e.type.content);
  const auto* image = std::get_if<ElementType::Image>(&e.type.content);
  const auto* background = std::get_if<ElementType::Background>(&e.type.content);
  switch (role) {
    case elementIdRole: return e.id.toString(QUuid::WithoutBraces);
    case kindRole: return kindOf(e.type);
    case photoIndexRole: return photo ? photo->index : 0;
    case imagePathRole:
      if (image) return image->path;
      return background ? background->imagePath.value_or(QString()) : QString();
    case imageUrlRole: {
      // Asking for imagePathRole lets images and backgrounds share one check. An empty path is not
      // readable and so gives an empty URL.
      const QString path = data(index, imagePathRole).toString();
      return QFileInfo(path).isReadable() ? QUrl::fromLocalFile(path) : QUrl();
    }
    case colorHexRole: return background ? background->colorHex : QString();
    case fillColorRole: return background ? colorFromHex(background->colorHex) : QColor(Qt::transparent);
    case xRole: return e.x;
    case yRole: return e.y;
    case widthRole: return e.width;
    case heightRole: return e.height;
    case rotationRole: return e.rotation;
    case zIndexRole: return e.zIndex;
    case isLockedRole: return e.isLocked;
    // The selected id is optional, and an absent one equals no element's id.
    case isSelectedRole: return model_.selectedElementID() == e.id;
    case expectedOrientationRole: return e.expectedOrientation.value_or(QString());
    case labelRole: return labelOf(e.type);
    // Elements that are not photos get the colour of photo 1.
    case photoColorRole: return editor::photoColor(photo ? photo->index : 1);
    case cameraIconRotationRole: return editor::cameraIconRotation(e.expectedOrientation);
    case orientationLabelRole: return localized(editor::orientationShortLabel(e.expectedOrientation));
    case canMoveUpRole: return model_.canMoveUp(e.id);
    case canMoveDownRole: return model_.canMoveDown(e.id);
    default: return {};
  }
}

// These are the names QML binds to. The geometry roles carry a prefix that keeps them apart from
// the x, y, width and height every QML Item already has.
QHash<int, QByteArray> EditorElementListModel::roleNames() const {
  return {
      {elementIdRole, "elementId"},
      {kindRole, "kind"},
      {photoIndexRole, "photoIndex"},
      {imagePathRole, "imagePath"},
      {imageUrlRole, "imageUrl"},
      {colorHexRole, "colorHex"},
      {fillColorRole, "fillColor"},
      {xRole, "elementX"},
      {yRole, "elementY"},
      {widthRole, "elementWidth"},
      {heightRole, "elementHeight"},
      {rotationRole, "elementRotation"},
      {zIndexRole, "stackOrder"},
      {isLockedRole, "isLocked"},
      {isSelectedRole, "isSelected"},
      {expectedOrientationRole, "expectedOrientation"},
      {labelRole, "label"},
      {photoColorRole, "photoColor"},
      {cameraIconRotationRole, "cameraIconRotation"},
      {orientationLabelRole, "orientationLabel"},
      {canMoveUpRole, "canMoveUp"},
      {canMoveDownRole, "canMoveDown"},
  };
}

}  // namespace lumora

#include "moc_EditorElementListModel.cpp"
