/*
 * Holds one print design as an editable copy with undo history, and turns selection, layer,
 * alignment, background and photo slot commands into changes of it. A command looks up its
 * element, changes `design_` in place and then stores the whole design through `saveSnapshot()`.
 * Streams of small changes go through `editDesign()` instead, which folds changes with the same
 * key into one undo step. The selection is kept as an identifier outside the history, so undo and
 * redo leave it alone. Locked elements refuse edits here, apart from the lock switch itself and
 * the renumbering of photos.
 */
#include "editor/TemplateEditorViewModel.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <set>

namespace lumora {

// The history starts with the design as opened, so undo can return to that state. `history_`
// copies `design_`, which therefore has to be initialised first.
TemplateEditorViewModel::TemplateEditorViewModel(PrintDesign design, UuidSource& uuids, QObject* parent)
    : QObject(parent), design_(std::move(design)), history_{design_}, uuids_(uuids) {}

QList<CanvasElement> TemplateEditorViewModel::sortedElements() const {
  return design_.elementsInDrawingOrder();
}

// The pointer leads into the design's own list, so it must not be kept across a change to that
// list. Null when no element has the identifier.
const CanvasElement* TemplateEditorViewModel::element(const QUuid& id) const {
  const auto found = std::find_if(design_.elements.cbegin(), design_.elements.cend(),
                                  [&](const CanvasElement& e) { return e.id == id; });
  return found == design_.elements.cend() ? nullptr : &*found;
}

// Null also when the selected identifier is not in the design, for example after undoing the step
// that added the element.
const CanvasElement* TemplateEditorViewModel::selectedElement() const {
  return selectedElementID_ ? element(*selectedElementID_) : nullptr;
}

CanvasElement* TemplateEditorViewModel::findElement(const std::optional<QUuid>& id) {
  if (!id) return nullptr;
  // The non-const `begin()` detaches the list from the copies held in `history_`, so writing
  // through the result leaves stored snapshots unchanged. Look the element up again after a
  // snapshot, because the list is then shared once more.
  const auto found = std::find_if(design_.elements.begin(), design_.elements.end(),
                                  [&](const CanvasElement& e) { return e.id == *id; });
  return found == design_.elements.end() ? nullptr : &*found;
}

CanvasElement* TemplateEditorViewModel::findUnlocked(const std::optional<QUuid>& id) {
  CanvasElement* found = findElement(id);
  return found && !found->isLocked ? found : nullptr;
}

bool TemplateEditorViewModel::isLocked(const QUuid& id) const {
  const CanvasElement* found = element(id);
  return found && found->isLocked;
}

// ---------------------------------------------------------------- history

void TemplateEditorViewModel::saveSnapshot() {
  // A new edit discards whatever could still be redone: with three entries and the index back at
  // 0, entries 1 and 2 go and the new state becomes entry 1.
  history_.erase(history_.begin() + historyIndex_ + 1, history_.end());
  history_.append(design_);
  // Past the limit the oldest state is dropped, which shifts the others down, so the index is
  // taken from the size afterwards.
  if (history_.size() > maxHistory) history_.removeFirst();
  historyIndex_ = history_.size() - 1;
  // Any separate edit ends a running gesture: a nudge, a rotation and another nudge make three
  // undo steps.
  openGesture_.reset();
  emit designChanged();
}

void TemplateEditorViewModel::restore(qsizetype index) {
  historyIndex_ = index;
  design_ = history_[index];
  // Without this, the next change with the same key would overwrite the restored entry instead of
  // adding a step after it.
  openGesture_.reset();
  emit designChanged();
}

void TemplateEditorViewModel::undo() {
  if (canUndo()) restore(historyIndex_ - 1);
}

void TemplateEditorViewModel::redo() {
  if (canRedo()) restore(historyIndex_ + 1);
}

// The first change of a gesture adds a history entry, and later ones with the same key replace
// that entry. Undo therefore goes back to the state before the gesture, not to its last
// intermediate value.
void TemplateEditorViewModel::editDesign(const QString& gesture, const std::function<void(PrintDesign&)>& change) {
  change(design_);
  if (openGesture_ == gesture) {
    history_[historyIndex_] = design_;
    emit designChanged();
    return;
  }
  saveSnapshot();
  // Has to come after `saveSnapshot()`, which clears the key.
  openGesture_ = gesture;
}

void TemplateEditorViewModel::endEditGesture() {
  openGesture_.reset();
}

void TemplateEditorViewModel::editElement(const QUuid& id, const QString& field,
                                          const std::function<void(CanvasElement&)>& change) {
  // Checked before `editDesign()`, which would otherwise record an undo step with nothing changed.
  if (!element(id) || isLocked(id)) return;
  // The key joins field and identifier, so the same kind of change on another element starts a new
  // undo step.
  editDesign(field + u':' + id.toString(), [&](PrintDesign& design) {
    for (CanvasElement& e : design.elements) {
      if (e.id != id) continue;
      change(e);
      return;
    }
  });
}

// ---------------------------------------------------------------- selection and elements

void TemplateEditorViewModel::selectElement(const std::optional<QUuid>& id) {
  if (selectedElementID_ == id) return;
  selectedElementID_ = id;
  emit selectionChanged();
}

void TemplateEditorViewModel::updateElement(const CanvasElement& element) {
  // The lock that counts is the one on the stored element, not the one in the passed value, which
  // replaces every field.
  CanvasElement* target = findUnlocked(element.id);
  if (!target) return;
  *target = element;
  saveSnapshot();
}

void TemplateEditorViewModel::toggleLock(const QUuid& id) {
  // Uses the lookup that ignores the lock, as a locked element could not be unlocked otherwise.
  CanvasElement* target = findElement(id);
  if (!target) return;
  target->isLocked = !target->isLocked;
  saveSnapshot();
}

// An identifier no longer in the design has no row to grey.
bool TemplateEditorViewModel::canMoveUp(const QUuid& id) const {
  return !element(id) || neighbourLayer(id, 1) != nullptr;
}

bool TemplateEditorViewModel::canMoveDown(const QUuid& id) const {
  return !element(id) || neighbourLayer(id, -1) != nullptr;
}

// The layer the element would trade places with; none at either end, and none
// when either of the two is locked, as a move changes both layer numbers.
const CanvasElement* TemplateEditorViewModel::neighbourLayer(const QUuid& id, int step) const {
  const QList<CanvasElement> sorted = sortedElements();
  const auto position =
      std::find_if(sorted.cbegin(), sorted.cend(), [&](const CanvasElement& e) { return e.id == id; });
  if (position == sorted.cend() || position->isLocked) return nullptr;
  const qsizetype neighbourIndex = (position - sorted.cbegin()) + step;
  if (neighbourIndex < 0 || neighbourIndex >= sorted.size() || sorted[neighbourIndex].isLocked) return nullptr;
  // `sorted` is a local copy, so the neighbour is looked up again in the design to return a
  // pointer that outlives this call.
  return element(sorted[neighbourIndex].id);
}

void TemplateEditorViewModel::moveLayerUp(const QUuid& id) {
  swapWithNeighbourLayer(id, 1);
}

void TemplateEditorViewModel::moveLayerDown(const QUuid& id) {
  swapWithNeighbourLayer(id, -1);
}

// Gaps between layer numbers stay: only the two values change places.
void TemplateEditorViewModel::swapWithNeighbourLayer(const QUuid& id, int step) {
  const CanvasElement* neighbour = neighbourLayer(id, step);
  if (!neighbour) return;
  // Layers 2 and 7 become 7 and 2, and no other element is renumbered.
  std::swap(findElement(id)->zIndex, findElement(neighbour->id)->zIndex);
  saveSnapshot();
}

void TemplateEditorViewModel::alignSelectedElement(const QString& alignment) {
  CanvasElement* target = findUnlocked(selectedElementID_);
  if (!target) return;
  const QSizeF canvas = design_.canvasSizeInPixels();
  const double w = target->width;
  const double h = target->height;
  const double r = qDegreesToRadians(target->rotation);
  // Width and height of the upright box around the rotated element. `x` and `y` describe the
  // unrotated frame, which turns about its centre, so edges are aligned by this box. A 600 by 400
  // element at 90 degrees has a 400 by 600 box: `left` is -100 and `top` is 100, which puts the
  // visible corner at 0,0. On a canvas 1200 wide `right` is 700, so the box ends at 1200.
  const double bw = std::abs(w * std::cos(r)) + std::abs(h * std::sin(r));
  const double bh = std::abs(w * std::sin(r)) + std::abs(h * std::cos(r));
  const double left = (bw - w) / 2;
  const double top = (bh - h) / 2;
  const double right = canvas.width() - (w + bw) / 2;
  const double bottom = canvas.height() - (h + bh) / 2;
  // Rotation about the centre does not move the centre, so the box is not needed here.
  const double centreX = (canvas.width() - w) / 2;
  const double centreY = (canvas.height() - h) / 2;

  // An empty coordinate leaves that axis as it is.
  struct Placement {
    const char* name;
    std::optional<double> x;
    std::optional<double> y;
  };
  const Placement placements[] = {
      {"topLeft", left, top},
      {"topRight", right, top},
      {"bottomLeft", left, bottom},
      {"bottomRight", right, bottom},
      {"center", centreX, centreY},
      {"centerHorizontal", centreX, std::nullopt},
      {"centerVertical", std::nullopt, centreY},
  };
  // An unknown name matches nothing, so neither the design nor the history changes.
  for (const Placement& placement : placements) {
    if (alignment != QLatin1String(placement.name)) continue;
    if (placement.x) target->x = *placement.x;
    if (placement.y) target->y = *placement.y;
    saveSnapshot();
    return;
  }
}

void TemplateEditorViewModel::setRotation(double degrees) {
  CanvasElement* target = findUnlocked(selectedElementID_);
  if (!target) return;
  target->rotation = degrees;
  saveSnapshot();
}

// Works on whichever unlocked element is selected, whatever its type. The rotation is cleared as
// well, since a turned frame of canvas size would not cover the canvas.
void TemplateEditorViewModel::fitBackgroundToCanvas() {
  CanvasElement* target = findUnlocked(selectedElementID_);
  if (!target) return;
  const QSizeF canvas = design_.canvasSizeInPixels();
  target->x = 0;
  target->y = 0;
  target->width = canvas.width();
  target->height = canvas.height();
  target->rotation = 0;
  saveSnapshot();
}

// ---------------------------------------------------------------- background

bool TemplateEditorViewModel::backgroundIsLocked() const {
  const CanvasElement* target = targetBackground();
  return target && target->isLocked;
}

// A selected background comes first, otherwise the first one in list order, which need not be the
// lowest layer. The result always holds `ElementType::Background`, which the `std::get` calls of
// its users rely on.
const CanvasElement* TemplateEditorViewModel::targetBackground() const {
  const CanvasElement* selected = selectedElement();
  if (selected && std::holds_alternative<ElementType::Background>(selected->type.content)) return selected;
  for (const CanvasElement& e : design_.elements)
    if (std::holds_alternative<ElementType::Background>(e.type.content)) return &e;
  return nullptr;
}

// Each call is an undo step of its own. Without a background, or with a locked one, nothing
// happens.
void TemplateEditorViewModel::changeBackground(const std::function<void(ElementType::Background&)>& change) {
  const CanvasElement* background = targetBackground();
  CanvasElement* target = background ? findUnlocked(background->id) : nullptr;
  if (!target) return;
  change(std::get<ElementType::Background>(target->type.content));
  saveSnapshot();
}

void TemplateEditorViewModel::setBackgroundColor(const QString& hex) {
  changeBackground([&](ElementType::Background& background) { background.colorHex = hex; });
}

void TemplateEditorViewModel::toggleBackgroundTransparency() {
  changeBackground([](ElementType::Background& background) {
    // The former colour is not remembered: 336699 turns to "clear", and the next toggle gives
    // FFFFFF. Only undo brings 336699 back.
    background.colorHex =
        background.colorHex == QStringLiteral("clear") ? QStringLiteral("FFFFFF") : QStringLiteral("clear");
  });
}

void TemplateEditorViewModel::setBackgroundImage(const QString& path) {
  changeBackground([&](ElementType::Background& background) { background.imagePath = path; });
}

// Goes through `editElement()`, so the many values of one pick become a single undo step, unlike
// `setBackgroundColor()`.
void TemplateEditorViewModel::pickBackgroundColor(const QString& hex) {
  const CanvasElement* target = targetBackground();
  if (!target) return;
  editElement(target->id, QStringLiteral("backgroundColorPick"),
              [&](CanvasElement& e) { std::get<ElementType::Background>(e.type.content).colorHex = hex; });
}

// ---------------------------------------------------------------- nudges, creation, deletion

void TemplateEditorViewModel::moveSelected(double dx, double dy) {
  const CanvasElement* target = selectedElement();
  if (!target || target->isLocked) return;
  editElement(target->id, QStringLiteral("nudge"), [&](CanvasElement& e) {
    e.x += dx;
    e.y += dy;
  });
}

// The smallest free number from 1 up: 2 when 1 and 3 are taken, 1 when there are no photos.
qint64 TemplateEditorViewModel::unusedPhotoIndex() const {
  std::set<qint64> used;
  for (const CanvasElement& e : design_.elements)
    if (const auto* photo = std::get_if<ElementType::Photo>(&e.type.content)) used.insert(photo->index);
  qint64 index = 1;
  while (used.contains(index)) ++index;
  return index;
}

void TemplateEditorViewModel::addElement(ElementType type, double width, double height) {
  const auto top = std::max_element(design_.elements.cbegin(), design_.elements.cend(),
                                    [](const CanvasElement& a, const CanvasElement& b) { return a.zIndex < b.zIndex; });
  // The new element goes above the highest layer; in an empty design it gets layer 1.
  const qint64 topLayer = top == design_.elements.cend() ? 0 : top->zIndex;
  CanvasElement added;
  added.id = uuids_.next();
  added.type = std::move(type);
  added.x = 100;
  added.y = 100;
  added.width = width;
  added.height = height;
  added.zIndex = topLayer + 1;
  design_.elements.append(added);
  // Selected only once it is in the list, so listeners of `selectionChanged` can already find it.
  selectElement(added.id);
  saveSnapshot();
}

void TemplateEditorViewModel::addPhotoSlot() {
  addElement(ElementType::photo(unusedPhotoIndex()), 600, 400);
}

void TemplateEditorViewModel::addCustomImage(const QString& path) {
  addElement(ElementType::image(path), 400, 400);
}

void TemplateEditorViewModel::addQRCode() {
  addElement(ElementType::qrCode(), 200, 200);
}

// Numbers photos 1, 2, 3 in list order, not layer order, and includes locked ones.
void TemplateEditorViewModel::recalculatePhotoIndices() {
  qint64 next = 1;
  for (CanvasElement& e : design_.elements)
    if (auto* photo = std::get_if<ElementType::Photo>(&e.type.content)) photo->index = next++;
}

void TemplateEditorViewModel::deleteSelectedElement() {
  if (!selectedElementID_) return;
  if (const CanvasElement* selected = selectedElement(); selected && selected->isLocked) return;
  // Copied, because `selectElement()` clears the stored identifier further down.
  const QUuid id = *selectedElementID_;
  design_.elements.removeIf([&](const CanvasElement& e) { return e.id == id; });
  selectElement(std::nullopt);
  // Closes the gap before the snapshot is taken, so one undo brings back both the element and the
  // old numbers. Deleting photo 2 of three turns photo 3 into 2 when the list runs in number
  // order.
  recalculatePhotoIndices();
  saveSnapshot();
}

}  // namespace lumora

#include "moc_TemplateEditorViewModel.cpp"
