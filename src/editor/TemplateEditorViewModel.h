#pragma once

#include "core/UuidSource.h"
#include "settings/PrintDesign.h"

#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

namespace lumora {

// The working copy of one template while the editor is open on it: the
// selection, and whole-design snapshots for undo and redo. Every structural
// edit records one snapshot; edits made straight on the design's fields (the
// properties panel's numbers, a slot's orientation, format, resolution, a
// colour being picked) record one snapshot per editing gesture, so undo never
// loses them. Main thread only; knows nothing of files or storage.
class TemplateEditorViewModel : public QObject {
  Q_OBJECT

 public:
  static constexpr int maxHistory = 50;

  explicit TemplateEditorViewModel(PrintDesign design, UuidSource& uuids = UuidSource::random(),
                                   QObject* parent = nullptr);

  const PrintDesign& design() const { return design_; }
  std::optional<QUuid> selectedElementID() const { return selectedElementID_; }
  bool canUndo() const { return historyIndex_ > 0; }
  bool canRedo() const { return historyIndex_ < history_.size() - 1; }
  // Bottom layer first; equal layers keep their order in the design.
  QList<CanvasElement> sortedElements() const;
  const CanvasElement* element(const QUuid& id) const;
  const CanvasElement* selectedElement() const;
  // A locked element is changed by nothing but `toggleLock`: every other
  // operation leaves it, its layer number included, as it is.
  bool isLocked(const QUuid& id) const;
  // The background the background operations would change is locked.
  bool backgroundIsLocked() const;
  PrintDesign getFinalDesign() const { return design_; }

  void undo();
  void redo();
  void selectElement(const std::optional<QUuid>& id);
  void updateElement(const CanvasElement& element);
  void toggleLock(const QUuid& id);
  bool canMoveUp(const QUuid& id) const;
  bool canMoveDown(const QUuid& id) const;
  void moveLayerUp(const QUuid& id);
  void moveLayerDown(const QUuid& id);
  void alignSelectedElement(const QString& alignment);
  void setRotation(double degrees);
  void fitBackgroundToCanvas();
  // The background operations act on the selected element when it is a
  // background (the one the properties panel shows), else on the first one.
  void setBackgroundColor(const QString& hex);
  void toggleBackgroundTransparency();
  void setBackgroundImage(const QString& path);
  // A colour pick still in progress: the whole pick is one snapshot, closed by `endEditGesture()`.
  void pickBackgroundColor(const QString& hex);
  void moveSelected(double dx, double dy);
  void addPhotoSlot();
  void addCustomImage(const QString& path);
  void addQRCode();
  void deleteSelectedElement();

  // A change written straight into the design. Consecutive edits with the same
  // `gesture` share one snapshot until `endEditGesture()` or any other
  // recorded edit; so a colour drag or a field edited twice is one undo step.
  void editDesign(const QString& gesture, const std::function<void(PrintDesign&)>& change);
  void endEditGesture();
  // One field of one element; a missing element drops the write.
  void editElement(const QUuid& id, const QString& field, const std::function<void(CanvasElement&)>& change);

 signals:
  void designChanged();
  void selectionChanged();

 private:
  void saveSnapshot();
  void restore(qsizetype index);
  void recalculatePhotoIndices();
  void swapWithNeighbourLayer(const QUuid& id, int step);
  void addElement(ElementType type, double width, double height);
  CanvasElement* findElement(const std::optional<QUuid>& id);
  CanvasElement* findUnlocked(const std::optional<QUuid>& id);
  const CanvasElement* neighbourLayer(const QUuid& id, int step) const;
  const CanvasElement* targetBackground() const;
  void changeBackground(const std::function<void(ElementType::Background&)>& change);
  qint64 unusedPhotoIndex() const;

  PrintDesign design_;
  std::optional<QUuid> selectedElementID_;
  QList<PrintDesign> history_;
  qsizetype historyIndex_ = 0;
  // The direct-edit gesture whose snapshot is the last one, while it lasts.
  std::optional<QString> openGesture_;
  UuidSource& uuids_;
};

}  // namespace lumora
