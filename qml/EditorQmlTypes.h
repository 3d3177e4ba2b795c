/*
 * Registers the template editor's C++ classes with QML: one shared screen model, an unnamed list
 * model and three items that screens create for themselves. The empty wrapper structs exist for
 * Qt's type registration, and create fetches the shared model from QmlInstances.
 */
#pragma once

// The template editor's C++ types as the screens see them.

#include "QmlInstances.h"
#include "editor/CheckerboardBackgroundView.h"
#include "editor/EditorElementListModel.h"
#include "editor/GridShape.h"
#include "editor/SheetImageView.h"
#include "editor/TemplateEditorScreenModel.h"

#include <QtQml/qqml.h>

namespace lumora {

struct TemplateEditorSingleton {
  Q_GADGET
  QML_FOREIGN(lumora::TemplateEditorScreenModel)
  QML_NAMED_ELEMENT(TemplateEditor)
  QML_SINGLETON

 public:
  static TemplateEditorScreenModel* create(QQmlEngine*, QJSEngine*) {
    // QML gets null unless templateEditor was set before this engine first used TemplateEditor.
    return static_cast<TemplateEditorScreenModel*>(QmlInstances::expose(QmlInstances::templateEditor));
  }
};

struct EditorElementListModelType {
  Q_GADGET
  QML_FOREIGN(lumora::EditorElementListModel)
  QML_ANONYMOUS
};

struct CheckerboardBackgroundViewItem {
  Q_GADGET
  QML_FOREIGN(lumora::CheckerboardBackgroundView)
  QML_NAMED_ELEMENT(CheckerboardBackgroundView)
};

struct GridShapeItem {
  Q_GADGET
  QML_FOREIGN(lumora::GridShape)
  QML_NAMED_ELEMENT(GridShape)
};

struct SheetImageViewItem {
  Q_GADGET
  QML_FOREIGN(lumora::SheetImageView)
  QML_NAMED_ELEMENT(SheetImageView)
};

}  // namespace lumora
