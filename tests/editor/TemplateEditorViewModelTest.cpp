/*
 * Checks the editing model by itself, without settings or a screen: undo history, locks,
 * alignment, slot numbers, layer order and backgrounds. A test builds a design, edits it by id or
 * through the selection, and compares design() with an earlier snapshot. canUndo() tells whether a
 * call recorded anything, so operations that are refused or have no target are mostly expected to
 * leave it false. Nudges and colour picks gather into one step until endEditGesture() or an edit
 * of another kind closes it.
 */
#include "editor/TemplateEditorViewModel.h"
#include "support/DesignElements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumora {
namespace {

using test::element;

// The fixed id and format make designs from separate calls comparable; the elements are moved in,
// so an argument passed as a temporary is not copied again.
PrintDesign landscapeDesign(QList<CanvasElement> elements = {}) {
  PrintDesign design;
  design.id = QStringLiteral("design-1");
  design.format = PrintFormat::landscape10x15;  // 1843 x 1240
  design.elements = std::move(elements);
  return design;
}

// std::get throws when the element is not a photo, so a wrong type fails the test instead of
// giving a made-up index.
qint64 photoIndex(const CanvasElement& e) {
  return std::get<ElementType::Photo>(e.type.content).index;
}

QString backgroundColour(const CanvasElement& e) {
  return std::get<ElementType::Background>(e.type.content).colorHex;
}

TEST(TemplateEditorViewModelTest, AFreshModelHasNothingToUndoOrRedo) {
  const PrintDesign design = landscapeDesign({element(ElementType::photo(1), {0, 0, 600, 400})});
  TemplateEditorViewModel model(design);
  EXPECT_FALSE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
  // With no history on either side both calls must do nothing, not step outside the snapshots.
  model.undo();
  model.redo();
  EXPECT_EQ(model.design(), design);
  EXPECT_FALSE(model.selectedElementID());
}

TEST(TemplateEditorViewModelTest, AnEditAfterUndoDropsTheRedoBranch) {
  TemplateEditorViewModel model(landscapeDesign());
  const PrintDesign d0 = model.design();
  model.addPhotoSlot();
  // The snapshot includes the new element's id, so redo has to bring back the same element and not
  // create a fresh one.
  const PrintDesign d1 = model.design();
  model.undo();
  EXPECT_EQ(model.design(), d0);
  EXPECT_TRUE(model.canRedo());
  model.redo();
  EXPECT_EQ(model.design(), d1);
  model.undo();
  // A new edit from an undone state replaces the future that redo would have reached. Undoing it
  // leads to the opening state, not to the dropped slot.
  model.addQRCode();
  EXPECT_FALSE(model.canRedo());
  ASSERT_EQ(model.design().elements.size(), 1);
  EXPECT_TRUE(std::holds_alternative<ElementType::QrCode>(model.design().elements[0].type.content));
  model.undo();
  EXPECT_EQ(model.design(), d0);
  EXPECT_FALSE(model.canUndo());
}

TEST(TemplateEditorViewModelTest, HistoryKeepsTheLastFiftySnapshots) {
  TemplateEditorViewModel model(landscapeDesign({element(ElementType::qrCode(), {0, 0, 200, 200})}));
  const QUuid id = model.design().elements[0].id;
  model.selectElement(id);
  // Each setRotation is a step of its own. The opening state and 60 edits make 61 snapshots, of
  // which the last 50 stay: the states after edits 11 to 60.
  for (int edit = 1; edit <= 60; ++edit) model.setRotation(edit);
  int undos = 0;
  while (model.canUndo()) {
    model.undo();
    ++undos;
  }
  // One less than the 50 snapshots, because the newest of them is the current state.
  EXPECT_EQ(undos, 49);
  EXPECT_EQ(model.design().elements[0].rotation, 11) << "the state after edit 11 is the oldest kept";
  model.undo();
  EXPECT_EQ(model.design().elements[0].rotation, 11);
}

TEST(TemplateEditorViewModelTest, ALockedElementIsChangedOnlyByUnlockingIt) {
  CanvasElement locked = element(ElementType::photo(1), {100, 100, 400, 200}, 1);
  locked.isLocked = true;
  const CanvasElement above = element(ElementType::qrCode(), {0, 0, 200, 200}, 2);
  TemplateEditorViewModel model(landscapeDesign({locked, above}));
  model.selectElement(locked.id);
  // Looks the element up again on each call, so the checks see the model's present state and not
  // an old copy.
  const auto current = [&] { return *model.element(locked.id); };

  model.moveSelected(5, 5);
  model.alignSelectedElement(QStringLiteral("topLeft"));
  model.setRotation(90);
  model.fitBackgroundToCanvas();
  CanvasElement replaced = current();
  // Still carries the locked flag. updateElement replaces a whole element, a route on which the
  // lock must be checked as well.
  replaced.x = 7;
  model.updateElement(replaced);
  model.editElement(locked.id, QStringLiteral("x"), [](CanvasElement& e) { e.x = 9; });
  model.moveLayerUp(locked.id);
  // Here the call names the unlocked neighbour, yet the swap would change the locked element's
  // zIndex too.
  model.moveLayerDown(above.id);
  EXPECT_FALSE(model.canMoveUp(locked.id));
  EXPECT_FALSE(model.canMoveDown(above.id)) << "a move would renumber the locked layer";
  model.deleteSelectedElement();
  // Full equality covers position, angle, layer and lock at once, and the missing undo step shows
  // that none of the refusals was recorded.
  EXPECT_EQ(current(), locked);
  EXPECT_FALSE(model.canUndo());

  model.toggleLock(locked.id);
  EXPECT_FALSE(current().isLocked);
  model.alignSelectedElement(QStringLiteral("topLeft"));
  model.moveSelected(1, 0);
  // The alignment puts the unrotated element at x 0 and the nudge adds 1, so both calls work again
  // after unlocking.
  EXPECT_EQ(current().x, 1);
  EXPECT_TRUE(model.canMoveUp(locked.id));
}

// x and y store the unrotated frame, which turns about its centre, so aligning the visible box can
// give a negative x. For topLeft at 90 degrees the 200 x 400 box has its centre at (100, 200);
// taking off half of 400 x 200 gives (-100, 100). At 45 degrees the box side is about 424.26,
// giving x 12.13 and y 112.13.
TEST(TemplateEditorViewModelTest, AlignmentsPlaceTheRotatedBoundingBox) {
  struct Case {
    const char* alignment;
    double rotation;
    double x;
    double y;
  };
  // 400 x 200 element on 1843 x 1240; rotated 90 its box is 200 x 400.
  const Case cases[] = {
      {"topLeft", 90, -100, 100},
      {"topRight", 90, 1843 - 300, 100},
      {"bottomLeft", 90, -100, 1240 - 300},
      {"bottomRight", 90, 1843 - 300, 1240 - 300},
      {"center", 90, (1843 - 400) / 2.0, (1240 - 200) / 2.0},
      {"centerHorizontal", 90, (1843 - 400) / 2.0, 33},
      {"centerVertical", 90, 11, (1240 - 200) / 2.0},
      {"topLeft", 0, 0, 0},
      // 45 degrees: box side (400 + 200) * cos 45.
      {"topLeft", 45, (600 * M_SQRT1_2 - 400) / 2, (600 * M_SQRT1_2 - 200) / 2},
      {"bottomRight", 45, 1843 - (400 + 600 * M_SQRT1_2) / 2, 1240 - (200 + 600 * M_SQRT1_2) / 2},
  };
  for (const Case& c : cases) {
    // Starts at (11, 33), off every expected alignment, so the axis that centerHorizontal or
    // centerVertical leaves alone can be recognised.
    const CanvasElement start =
        element(ElementType::image(QStringLiteral("/a.png")), {11, 33, 400, 200}, 1, c.rotation);
    TemplateEditorViewModel model(landscapeDesign({start}));
    model.selectElement(start.id);
    model.alignSelectedElement(QString::fromLatin1(c.alignment));
    EXPECT_NEAR(model.design().elements[0].x, c.x, 1e-9) << c.alignment << " at " << c.rotation;
    EXPECT_NEAR(model.design().elements[0].y, c.y, 1e-9) << c.alignment << " at " << c.rotation;
    EXPECT_TRUE(model.canUndo()) << c.alignment;
  }
}

// The list order and the layer order differ on purpose. After the deletion the first element has
// zIndex 3 and the third has 2, so numbering by layer would swap the two expected indexes.
TEST(TemplateEditorViewModelTest, DeletionRenumbersSlotsInListOrder) {
  const CanvasElement first = element(ElementType::photo(1), {0, 0, 100, 100}, 3);
  const CanvasElement second = element(ElementType::photo(2), {0, 0, 100, 100}, 1);
  const CanvasElement third = element(ElementType::photo(3), {0, 0, 100, 100}, 2);
  TemplateEditorViewModel model(landscapeDesign({first, second, third}));
  model.selectElement(second.id);
  model.deleteSelectedElement();
  ASSERT_EQ(model.design().elements.size(), 2);
  EXPECT_EQ(model.design().elements[0].id, first.id);
  EXPECT_EQ(photoIndex(model.design().elements[0]), 1);
  EXPECT_EQ(photoIndex(model.design().elements[1]), 2);
  // The deleted element was the selected one, so the selection is cleared with it and no id is
  // left pointing at nothing.
  EXPECT_FALSE(model.selectedElementID());
  EXPECT_TRUE(model.canUndo());
}

TEST(TemplateEditorViewModelTest, NewSlotsTakeAFreeNumberAndTheTopLayer) {
  TemplateEditorViewModel empty(landscapeDesign());
  empty.addPhotoSlot();
  const CanvasElement& added = empty.design().elements[0];
  // With no elements to rise above, the first layer is 1 and not 0.
  EXPECT_EQ(added.zIndex, 1);
  EXPECT_EQ(photoIndex(added), 1);
  EXPECT_EQ(QRectF(added.x, added.y, added.width, added.height), QRectF(100, 100, 600, 400));
  EXPECT_EQ(empty.selectedElementID(), added.id);

  // Slots numbered 2 and 3: a third slot must not repeat 3, and the session's three shots fill 1 to 3.
  TemplateEditorViewModel gaps(landscapeDesign(
      {element(ElementType::photo(2), {0, 0, 10, 10}, 4), element(ElementType::photo(3), {0, 0, 10, 10}, -2)}));
  gaps.addPhotoSlot();
  // The lowest free number is taken, so the gap at 1 is filled. Counting the slots and adding one
  // would give 3, which is already in use.
  EXPECT_EQ(photoIndex(gaps.design().elements[2]), 1);
  // One above the highest zIndex, 4; neither the number of elements nor the last one's -2 plays a
  // part.
  EXPECT_EQ(gaps.design().elements[2].zIndex, 5);
}

TEST(TemplateEditorViewModelTest, LayerMovesSwapWithTheNeighbourInLayerOrder) {
  const CanvasElement back = element(ElementType::background(QStringLiteral("FFFFFF")), {0, 0, 10, 10}, 0);
  const CanvasElement slot = element(ElementType::photo(1), {0, 0, 10, 10}, 1);
  const CanvasElement qr = element(ElementType::qrCode(), {0, 0, 10, 10}, 2);
  // The list order is not the layer order, so a neighbour taken from the list would be the wrong
  // one.
  TemplateEditorViewModel model(landscapeDesign({qr, back, slot}));
  EXPECT_FALSE(model.canMoveUp(qr.id));
  EXPECT_FALSE(model.canMoveDown(back.id));
  // An id that the design does not hold still answers true, so the answer does not show that the
  // element exists.
  EXPECT_TRUE(model.canMoveUp(QUuid::createUuid()));

  model.moveLayerUp(qr.id);
  model.moveLayerDown(back.id);
  EXPECT_FALSE(model.canUndo()) << "nothing moves past either end";

  // The QR code trades places with the slot next below it, not with the background, which stays at
  // the back.
  model.moveLayerDown(qr.id);
  QList<QUuid> order;
  for (const CanvasElement& e : model.sortedElements()) order.append(e.id);
  EXPECT_EQ(order, (QList<QUuid>{back.id, qr.id, slot.id}));
  model.undo();
  EXPECT_EQ(model.sortedElements().last().id, qr.id);

  TemplateEditorViewModel single(landscapeDesign({slot}));
  EXPECT_FALSE(single.canMoveUp(slot.id));
  EXPECT_FALSE(single.canMoveDown(slot.id));
}

TEST(TemplateEditorViewModelTest, EqualLayersSwapAndStillRecordAStep) {
  const CanvasElement a = element(ElementType::photo(1), {0, 0, 10, 10}, 1);
  const CanvasElement b = element(ElementType::photo(2), {0, 0, 10, 10}, 1);
  TemplateEditorViewModel model(landscapeDesign({a, b}));
  // Both elements are on layer 1, where the list order decides and b comes last. Exchanging 1 for
  // 1 leaves b on top, but the move is recorded as a step all the same.
  model.moveLayerUp(a.id);
  EXPECT_EQ(model.sortedElements().last().id, b.id);
  EXPECT_TRUE(model.canUndo());
}

TEST(TemplateEditorViewModelTest, BackgroundOperationsActOnTheBackgroundThePanelShows) {
  const CanvasElement first = element(ElementType::background(QStringLiteral("ffffff")), {0, 0, 10, 10});
  const CanvasElement second = element(ElementType::background(QStringLiteral("000000")), {0, 0, 10, 10});
  const CanvasElement slot = element(ElementType::photo(1), {0, 0, 10, 10});
  TemplateEditorViewModel model(landscapeDesign({first, second, slot}));

  model.selectElement(slot.id);
  // With a photo slot selected the call falls back to the first background in the list. Had a
  // background been selected, it would be the target, as with the second one below.
  model.toggleBackgroundTransparency();
  EXPECT_EQ(backgroundColour(model.design().elements[0]), QStringLiteral("clear"));
  model.toggleBackgroundTransparency();
  // Turning transparency off gives upper-case FFFFFF, not the ffffff the element began with, so
  // two toggles need not restore the same text.
  EXPECT_EQ(backgroundColour(model.design().elements[0]), QStringLiteral("FFFFFF"));

  model.selectElement(second.id);
  model.setBackgroundColor(QStringLiteral("1A1A2E"));
  model.setBackgroundImage(QStringLiteral("/fond.png"));
  EXPECT_EQ(backgroundColour(model.design().elements[0]), QStringLiteral("FFFFFF"));
  // The picture is added beside the colour set just before; setting one must not reset the other.
  EXPECT_EQ(model.design().elements[1].type,
            ElementType::background(QStringLiteral("1A1A2E"), QStringLiteral("/fond.png")));

  TemplateEditorViewModel none(landscapeDesign({slot}));
  none.setBackgroundColor(QStringLiteral("000000"));
  none.toggleBackgroundTransparency();
  none.setBackgroundImage(QStringLiteral("/fond.png"));
  EXPECT_FALSE(none.canUndo());
}

TEST(TemplateEditorViewModelTest, DirectEditsAreOneUndoStepPerGesture) {
  const CanvasElement slot = element(ElementType::photo(1), {10, 10, 600, 400});
  TemplateEditorViewModel model(landscapeDesign({slot}));
  const PrintDesign opened = model.design();
  model.selectElement(slot.id);

  // Three nudges and a typed x: two gestures, two steps.
  model.moveSelected(1, 0);
  model.moveSelected(1, 0);
  model.moveSelected(0, 1);
  // No endEditGesture() comes before this. The change from nudging to typing x is itself enough to
  // close the nudges' step.
  model.editElement(slot.id, QStringLiteral("x"), [](CanvasElement& e) { e.x = 120; });
  model.endEditGesture();
  const PrintDesign typed = model.design();
  // A resolution change is a step of its own.
  model.editDesign(QStringLiteral("resolution"),
                   [](PrintDesign& d) { d.resolution = PrintResolution::highQuality600; });
  model.endEditGesture();

  // Takes back the resolution, then the typed x, then the three nudges together: x returns from
  // 120 to 12 and then to 10, y from 11 to 10.
  model.undo();
  EXPECT_EQ(model.design(), typed);
  model.undo();
  EXPECT_EQ(model.design().elements[0].x, 12) << "the nudges stay when the typed value is undone";
  EXPECT_EQ(model.design().elements[0].y, 11);
  model.undo();
  EXPECT_EQ(model.design(), opened);
  EXPECT_FALSE(model.canUndo());
  // Three redos match the three undos, so each gesture must also be replayed as a whole.
  model.redo();
  model.redo();
  model.redo();
  EXPECT_EQ(model.design().resolution, PrintResolution::highQuality600);
  EXPECT_EQ(model.design().elements[0].x, 120);
}

TEST(TemplateEditorViewModelTest, AColourPickIsOneStepWhenItEnds) {
  const CanvasElement back = element(ElementType::background(QStringLiteral("FFFFFF")), {0, 0, 10, 10});
  TemplateEditorViewModel model(landscapeDesign({back}));
  // Dragging in a colour well sends a run of colours. They all take effect, but just the last,
  // FF8000, is kept as a state to return to.
  for (const char* hex : {"FF0000", "FF4000", "FF8000"}) model.pickBackgroundColor(QString::fromLatin1(hex));
  model.endEditGesture();
  // A second pick after the first has ended must open a new step, even though it is the same kind
  // of edit on the same element.
  model.pickBackgroundColor(QStringLiteral("00FF00"));
  model.endEditGesture();
  EXPECT_EQ(backgroundColour(model.design().elements[0]), QStringLiteral("00FF00"));
  model.undo();
  EXPECT_EQ(backgroundColour(model.design().elements[0]), QStringLiteral("FF8000"));
  model.undo();
  EXPECT_EQ(backgroundColour(model.design().elements[0]), QStringLiteral("FFFFFF"));
  EXPECT_FALSE(model.canUndo());
}

TEST(TemplateEditorViewModelTest, OperationsWithoutTargetRecordNothing) {
  TemplateEditorViewModel model(landscapeDesign({element(ElementType::photo(1), {0, 0, 10, 10})}));
  // First with nothing selected, then from the second selectElement-style check on with a
  // selection that matches no element; neither may record a step.
  model.alignSelectedElement(QStringLiteral("center"));
  model.setRotation(90);
  model.fitBackgroundToCanvas();
  model.moveSelected(1, 1);
  model.toggleLock(QUuid::createUuid());
  model.updateElement(element(ElementType::qrCode(), {0, 0, 1, 1}));
  // The model accepts an id it does not hold, so the operations on the selection have to look the
  // element up and cope with finding none.
  model.selectElement(QUuid::createUuid());
  model.alignSelectedElement(QStringLiteral("center"));
  EXPECT_FALSE(model.canUndo());
  // Deleting a selection that names nothing still clears it and records a step.
  model.deleteSelectedElement();
  EXPECT_FALSE(model.selectedElementID());
  EXPECT_TRUE(model.canUndo());
}

TEST(TemplateEditorViewModelTest, RotationIsStoredAsGiven) {
  const CanvasElement slot = element(ElementType::photo(1), {0, 0, 10, 10});
  TemplateEditorViewModel model(landscapeDesign({slot}));
  model.selectElement(slot.id);
  // 450 is not reduced to 90 here. Code that needs an angle within one turn has to wrap it before
  // the call.
  model.setRotation(450);
  EXPECT_EQ(model.design().elements[0].rotation, 450);
}

}  // namespace
}  // namespace lumora
