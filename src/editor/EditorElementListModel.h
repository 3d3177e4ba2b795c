#pragma once

#include "editor/TemplateEditorViewModel.h"

#include <QAbstractListModel>

namespace lumora {

// The working design's elements in layer order, for the canvas (bottom layer
// first) and the layer list (top layer first). Rows keep their delegates while
// the same elements stay in the same order, so a gesture in progress survives
// edits elsewhere.
class EditorElementListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    elementIdRole = Qt::UserRole + 1,
    kindRole,  // "photo", "image", "background" or "qrCode"
    photoIndexRole,
    imagePathRole,
    imageUrlRole,  // the image file as a URL, whatever its path holds; empty when it cannot be read
    colorHexRole,
    fillColorRole,  // a background's colour, transparent for "clear"
    xRole,
    yRole,
    widthRole,
    heightRole,
    rotationRole,
    zIndexRole,
    isLockedRole,
    isSelectedRole,
    expectedOrientationRole,  // empty when absent
    labelRole,                // what the layer list names the element by
    photoColorRole,
    cameraIconRotationRole,
    orientationLabelRole,
    canMoveUpRole,
    canMoveDownRole,
  };

  EditorElementListModel(TemplateEditorViewModel& model, bool topLayerFirst, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  void refresh();

  TemplateEditorViewModel& model_;
  bool topLayerFirst_;
  QList<CanvasElement> rows_;
};

}  // namespace lumora
