/*
 * Drives the editor screen as its buttons, fields and handles would, and checks what reaches the
 * working design, the stored event and the rendered page. Each test builds a rig, acts through
 * rig.editor, then compares rig.model() with rig.storedDesign(), which changes on save(). Typed
 * values wait as pending text until the field commits, the selection changes or the design is
 * saved, and chosen pictures wait for finishCopies(). The last tests render saved designs with
 * PrintManager, tying what the editor stores to what is printed.
 */
#include "EditorRig.h"
#include "photo/PrintManager.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumora {
namespace {

using test::EditorRig;

// The list of format choices follows the enum's order and puts the event's own formats from the
// position of custom onwards, so custom + 1 is the second of them.
int choiceOf(PrintFormat format) {
  return static_cast<int>(format);
}

TEST(TemplateEditorScreenModelTest, OnlySavingWritesTheActiveEvent) {
  EditorRig rig(test::postcardDesign());
  const PrintDesign opened = rig.storedDesign();
  rig.editor.addPhotoSlot();
  // This lands on the new slot, because adding a slot also selects it.
  rig.editor.setSelectedField(QStringLiteral("x"), QStringLiteral("120"));
  EXPECT_EQ(rig.storedDesign(), opened);

  // With unsaved edits a close request raises the question and leaves the editor open until one of
  // the answers is given.
  rig.editor.requestClose();
  EXPECT_TRUE(rig.editor.showCloseConfirmation());
  rig.editor.cancelClose();
  // The postcard's four elements plus the slot added above.
  EXPECT_EQ(rig.model().design().elements.size(), 5) << "cancel keeps the work";
  rig.editor.closeWithoutSaving();
  EXPECT_FALSE(rig.editor.isOpen());
  EXPECT_EQ(rig.storedDesign(), opened);

  rig.editor.open(opened.id);
  rig.editor.addQRCode();
  // Copied before save(), which closes the editor, so that the comparison does not depend on the
  // model afterwards.
  const PrintDesign edited = rig.model().design();
  rig.editor.save();
  EXPECT_FALSE(rig.editor.isOpen());
  EXPECT_EQ(rig.storedDesign(), edited);
}

TEST(TemplateEditorScreenModelTest, SavingATemplateRemovedMeanwhileKeepsTheWork) {
  EditorRig rig(test::postcardDesign());
  rig.editor.addQRCode();
  const PrintDesign edited = rig.model().design();
  // Takes the template out of the event while the editor still has it open. Saving then finds no
  // entry to replace and must put the edited design back as a new one.
  rig.settings.updateActiveEvent([](BoothEvent& event) { event.config.designs.clear(); });
  rig.editor.save();
  EXPECT_EQ(rig.settings.activeEvent().config.designs, QList<PrintDesign>{edited});
}

TEST(TemplateEditorScreenModelTest, AMissingTemplateOpensNoEditor) {
  EditorRig rig(test::postcardDesign());
  // An unknown id leaves the screen open with designFound() false, so isOpen() alone does not tell
  // that there is a design to edit.
  rig.editor.open(QStringLiteral("gone"));
  EXPECT_TRUE(rig.editor.isOpen());
  EXPECT_FALSE(rig.editor.designFound());
}

TEST(TemplateEditorScreenModelTest, FormatChangesAskOnADesignWithElements) {
  EditorRig rig(test::postcardDesign());
  rig.editor.selectFormat(choiceOf(PrintFormat::landscape10x15));
  EXPECT_FALSE(rig.editor.showFormatChangeConfirmation()) << "the current format asks nothing";

  rig.editor.selectFormat(choiceOf(PrintFormat::portrait13x18));
  ASSERT_TRUE(rig.editor.showFormatChangeConfirmation());
  // The question names the format it is about to apply, here by its full label. For a custom
  // format below, it uses the bare name without the size.
  EXPECT_TRUE(rig.editor.formatChangeMessage().endsWith(QStringLiteral("(13x18 cm Portrait).")));
  rig.editor.cancelFormatChange();
  EXPECT_EQ(rig.model().design().format, PrintFormat::landscape10x15);

  const int carte = choiceOf(PrintFormat::custom);
  // The label rounds 100.4 mm to 100, but the design must receive the exact width, which is
  // checked after the confirmation.
  EXPECT_EQ(rig.editor.formatChoices().value(carte).toMap().value(QStringLiteral("label")),
            QStringLiteral("Carte (100×150mm)"));
  rig.editor.selectFormat(carte);
  EXPECT_TRUE(rig.editor.formatChangeMessage().endsWith(QStringLiteral("(Carte).")));
  rig.editor.confirmFormatChange();
  EXPECT_EQ(rig.model().design().format, PrintFormat::custom);
  EXPECT_EQ(rig.model().design().customWidthMM, 100.4);
  EXPECT_EQ(rig.editor.currentFormatLabel(), QStringLiteral("Carte"));
  // Nothing has been saved yet, so the stored design still holds the elements as they were before
  // the change.
  EXPECT_EQ(rig.model().design().elements, rig.storedDesign().elements) << "elements stay where they are";

  rig.editor.undo();
  EXPECT_EQ(rig.model().design().format, PrintFormat::landscape10x15) << "a format change is an undo step";
}

TEST(TemplateEditorScreenModelTest, AnEmptyDesignChangesFormatAtOnce) {
  // A default design has no elements and starts as portrait10x15, so this is a real change of
  // format with nothing on the canvas to misplace.
  PrintDesign empty;
  EditorRig rig(empty);
  rig.editor.selectFormat(choiceOf(PrintFormat::strip5x15));
  EXPECT_FALSE(rig.editor.showFormatChangeConfirmation());
  EXPECT_EQ(rig.model().design().format, PrintFormat::strip5x15);
}

TEST(TemplateEditorScreenModelTest, UnusablePaperSizesAreRefused) {
  struct Case {
    int customIndex;
    const char* why;
  };
  // The indexes point into the rig's custom formats. 5000 mm at 300 dpi is about 59055 pixels a
  // side. A refusal has to show a message, keep the old format and record no undo step.
  for (const Case& c : {Case{1, "a side of 0 mm"}, Case{2, "a page beyond the image limit"}}) {
    EditorRig rig(PrintDesign{});
    rig.editor.selectFormat(choiceOf(PrintFormat::custom) + c.customIndex);
    EXPECT_EQ(rig.model().design().format, PrintFormat::portrait10x15) << c.why;
    EXPECT_FALSE(rig.editor.errorMessage().isEmpty()) << c.why;
    EXPECT_FALSE(rig.model().canUndo()) << c.why;
  }

  // A custom page that fits at 300 dpi but not at 600.
  EditorRig rig(PrintDesign{});
  // The formats are replaced after the editor has opened, so selectFormat must read the event's
  // current list, where this one is now at position 0.
  rig.settings.updateActiveEvent([](BoothEvent& event) {
    event.config.customFormats = {{QStringLiteral("grand"), QStringLiteral("Grand"), 1300, 1300}};
  });
  rig.editor.selectFormat(choiceOf(PrintFormat::custom));
  ASSERT_EQ(rig.model().design().format, PrintFormat::custom);
  // Index 1 is 600 dpi. A side of 1300 mm grows from about 15354 to 30709 pixels, which makes four
  // times as many in the page, so the size has to be checked again when the resolution changes and
  // not just when the format does.
  rig.editor.setResolutionIndex(1);
  EXPECT_EQ(rig.model().design().resolution, PrintResolution::standard300);
  EXPECT_FALSE(rig.editor.errorMessage().isEmpty());
}

TEST(TemplateEditorScreenModelTest, OrientationIsStoredAndUndoneWithItsOwnStep) {
  EditorRig rig(test::postcardDesign());
  rig.editor.select(rig.idOf(1));
  // A slot without a stored orientation is shown as auto; the element itself holds an empty
  // optional.
  EXPECT_EQ(rig.editor.selected().value(QStringLiteral("orientation")), QStringLiteral("auto"));
  rig.editor.setSelectedOrientation(QStringLiteral("landscape"));
  // Locking the QR code is a second step on a different element. The first undo must take back
  // that lock and leave the orientation, and the second undo removes the orientation.
  rig.editor.toggleLock(rig.idOf(3));
  EXPECT_EQ(rig.model().design().elements[1].expectedOrientation, QStringLiteral("landscape"));
  rig.editor.undo();
  EXPECT_TRUE(rig.model().design().elements[1].expectedOrientation.has_value());
  rig.editor.undo();
  EXPECT_FALSE(rig.model().design().elements[1].expectedOrientation.has_value());

  rig.editor.select(rig.idOf(0));
  // The background is unlocked here, so it is the kind of layer that makes the call do nothing.
  rig.editor.setSelectedOrientation(QStringLiteral("portrait"));
  EXPECT_FALSE(rig.model().design().elements[0].expectedOrientation.has_value()) << "only photo slots have one";
}

TEST(TemplateEditorScreenModelTest, PreviewSheetAndCutterAtBothResolutions) {
  struct Case {
    PrintFormat format;
    PrintResolution resolution;
    double offsetMm;
    QSize sheet;
    double cutterX;
    double band;
  };
  // A strip is 620 pixels wide and prints on a sheet of 1240, so the cut falls at 620 when the
  // offset is 0. The landscape strip uses the same upright sheet. At 600 dpi the sheet, the band
  // and the offset in pixels all double.
  const Case cases[] = {
      {PrintFormat::strip5x15, PrintResolution::standard300, 0, {1240, 1843}, 620, 24},
      {PrintFormat::landscape5x15, PrintResolution::standard300, 2, {1240, 1843}, 620 + 23.62, 24},
      {PrintFormat::strip5x15, PrintResolution::highQuality600, -2, {2480, 3686}, 1240 - 47.24, 48},
  };
  for (const Case& c : cases) {
    PrintDesign design = test::stripDesign();
    design.format = c.format;
    design.resolution = c.resolution;
    EditorRig rig(design);
    // The offset is read from the defaults in millimetres. It is set after the editor has opened
    // but before the preview is shown, so the preview must not rely on a value taken at opening.
    rig.defaults.setValue(QStringLiteral("printerCutOffset"), c.offsetMm);
    rig.editor.setShowPrintPreview(true);
    ASSERT_TRUE(rig.editor.printPreviewShown());
    EXPECT_EQ(rig.editor.previewSheet().size(), c.sheet);
    EXPECT_NEAR(rig.editor.previewCutterX(), c.cutterX, 1e-9);
    EXPECT_EQ(rig.editor.previewBandWidth(), c.band);
  }

  EditorRig rig(test::stripDesign());
  rig.editor.setShowPrintPreview(true);
  rig.editor.selectFormat(choiceOf(PrintFormat::landscape10x15));
  rig.editor.confirmFormatChange();
  // Two separate states: printPreviewShown() also depends on the format, while showPrintPreview()
  // keeps the operator's wish, which survives the change to a format without a preview.
  EXPECT_FALSE(rig.editor.printPreviewShown()) << "only strips have the preview";
  EXPECT_TRUE(rig.editor.showPrintPreview());
}

TEST(TemplateEditorScreenModelTest, AValueTypedForALayerIsWrittenToThatLayerOnly) {
  struct Case {
    const char* name;
    // Moves the selection away while the typed text is still pending. Each case takes another
    // route, since each could lose the value or write it to the wrong layer.
    std::function<void(EditorRig&)> thenSelectAnother;
  };
  const Case cases[] = {
      {"another layer", [](EditorRig& rig) { rig.editor.select(rig.idOf(2)); }},
      {"the locked background", [](EditorRig& rig) { rig.editor.select(rig.idOf(0)); }},
      {"the empty canvas", [](EditorRig& rig) { rig.editor.clearSelection(); }},
      // Adding a layer selects it without the field letting go first.
      {"a new photo slot", [](EditorRig& rig) { rig.editor.addPhotoSlot(); }},
      {"a new QR code", [](EditorRig& rig) { rig.editor.addQRCode(); }},
      {"a new picture",
       [](EditorRig& rig) {
         QImage logo(8, 8, QImage::Format_RGB32);
         logo.fill(Qt::red);
         const QString file = rig.dir.filePath(QStringLiteral("logo.png"));
         ASSERT_TRUE(logo.save(file));
         // The picture is added when its copy has finished, so the selection changes inside
         // finishCopies() and not in this call.
         rig.editor.imageChosen(QUrl::fromLocalFile(file), false);
         rig.finishCopies();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintDesign design = test::postcardDesign();
    // Locked so that one case moves the selection to a layer that refuses edits; the value typed
    // for the unlocked slot must still be written.
    design.elements[0].isLocked = true;
    EditorRig rig(design);
    const PrintDesign opened = rig.model().design();
    rig.editor.select(rig.idOf(1));
    // Two keystrokes of one entry. The later text replaces the earlier, so 15 must not be left as
    // a width or as an undo step of its own.
    rig.editor.typeField(QStringLiteral("width"), QStringLiteral("15"));
    rig.editor.typeField(QStringLiteral("width"), QStringLiteral("150"));
    c.thenSelectAnother(rig);
    // The field lets go of its focus only now, showing what the new selection holds.
    rig.editor.commitField();
    // Text that is no number is dropped without changing the height or recording a step, which the
    // comparison and the undo below would both reveal.
    rig.editor.setSelectedField(QStringLiteral("height"), QStringLiteral("not a number"));

    QList<CanvasElement> expected = opened.elements;
    expected[1].width = 150;
    const QList<CanvasElement> now = rig.model().design().elements;
    // Compares the layers the design opened with; an added layer comes after them in the list and
    // is checked separately.
    EXPECT_EQ(now.mid(0, opened.elements.size()), expected);
    for (const CanvasElement& added : now.mid(opened.elements.size()))
      EXPECT_NE(added.width, 150) << "the added layer keeps its own size";
    // One undo has to restore the original layers even where a layer was added, so the typed value
    // cannot lie in a step beneath that addition.
    rig.editor.undo();
    EXPECT_EQ(rig.model().design().elements.mid(0, opened.elements.size()), opened.elements)
        << "the typed value was one step";
  }

  // Saves with the text still pending, once with slot 1 selected and once after a new QR code has
  // taken the selection.
  for (const bool addsAQrCode : {false, true}) {
    EditorRig rig(test::postcardDesign());
    rig.editor.select(rig.idOf(1));
    rig.editor.typeField(QStringLiteral("x"), QStringLiteral("321"));
    if (addsAQrCode) rig.editor.addQRCode();
    rig.editor.save();
    EXPECT_EQ(rig.storedDesign().elements[1].x, 321) << "saving keeps a value still being typed";
    // The last element is the new QR code at its default x of 100, or the postcard's own at 1550.
    // Had the pending 321 followed the selection, the new code would show it.
    EXPECT_EQ(rig.storedDesign().elements.last().x, addsAQrCode ? 100 : 1550);
  }
}

// Every editing action the editor offers, tried on the locked background (or
// the locked photo slot 1 where the action is a slot's); none changes them.
TEST(TemplateEditorScreenModelTest, ALockedLayerIsChangedByNothingButUnlockingIt) {
  using Action = std::function<void(EditorRig&, const QString& background, const QString& slot)>;
  // An action receives the ids of both locked layers and selects for itself, because some actions
  // must run with another layer selected.
  struct Case {
    std::string name;
    Action act;
  };
  // Wraps an action that works on the selection: it selects the locked background first, then
  // hands over the editor.
  const auto onBackground = [](std::function<void(TemplateEditorScreenModel&)> action) -> Action {
    return [action](EditorRig& rig, const QString& background, const QString&) {
      rig.editor.select(background);
      action(rig.editor);
    };
  };
  std::vector<Case> cases = {
      {"a drag",
       [](EditorRig& rig, const QString& background, const QString&) {
         // The arguments are the move and the resize in screen points, the turn in degrees and the
         // canvas scale. Calling this directly skips the handles, so the lock has to be enforced
         // in the editor and not just by hiding them.
         rig.editor.commitGesture(background, {50, 25}, {}, 0, rig.editor.fitScale(1000, 700));
       }},
      {"the resize handle",
       [](EditorRig& rig, const QString& background, const QString&) {
         rig.editor.commitGesture(background, {}, {40, 20}, 0, rig.editor.fitScale(1000, 700));
       }},
      {"the rotation handle",
       [](EditorRig& rig, const QString& background, const QString&) {
         rig.editor.commitGesture(background, {}, {}, 30, rig.editor.fitScale(1000, 700));
       }},
      {"a typed value then another layer",
       [](EditorRig& rig, const QString& background, const QString& slot) {
         // The refusal must also hold for the delayed write, which happens when the selection
         // moves on to the slot.
         rig.editor.select(background);
         rig.editor.typeField(QStringLiteral("x"), QStringLiteral("40"));
         rig.editor.select(slot);
       }},
      {"an arrow key", onBackground([](auto& editor) { editor.nudge(1, 0); })},
      {"fit to the canvas", onBackground([](auto& editor) { editor.fitToCanvas(); })},
      {"delete", onBackground([](auto& editor) { editor.deleteSelected(); })},
      {"one layer up", onBackground([](auto& editor) { editor.moveLayerUp(editor.selected()["id"].toString()); })},
      {"the slot one layer up",
       [](EditorRig& rig, const QString&, const QString& slot) { rig.editor.moveLayerUp(slot); }},
      {"the layer above moved down onto it",
       [](EditorRig& rig, const QString&, const QString&) { rig.editor.moveLayerDown(rig.idOf(2)); }},
      {"a colour", onBackground([](auto& editor) { editor.setBackgroundColor(QStringLiteral("000000")); })},
      {"a colour from another layer",
       [](EditorRig& rig, const QString&, const QString&) {
         // A background colour goes to the background even when the QR code is selected, so
         // checking the lock of the selected layer would not be enough.
         rig.editor.select(rig.idOf(3));
         rig.editor.setBackgroundColor(QStringLiteral("000000"));
       }},
      {"transparency", onBackground([](auto& editor) { editor.toggleBackgroundTransparency(); })},
      {"the colour well", onBackground([](auto& editor) {
         // A pick previews its colour at once and is recorded when it ends; both halves must leave
         // a locked background alone.
         editor.pickBackgroundColor(Qt::red);
         editor.endColorPick();
       })},
      {"a background picture",
       [](EditorRig& rig, const QString&, const QString&) {
         QImage picture(8, 8, QImage::Format_RGB32);
         picture.fill(Qt::blue);
         const QString file = rig.dir.filePath(QStringLiteral("fond.png"));
         ASSERT_TRUE(picture.save(file));
         // The screen can ask beforehand whether a picture is allowed. The call below goes ahead
         // regardless, to show that the import is refused too and leaves a message.
         EXPECT_FALSE(rig.editor.mayChangeBackground());
         rig.editor.imageChosen(QUrl::fromLocalFile(file), true);
         rig.finishCopies();
         EXPECT_FALSE(rig.editor.errorMessage().isEmpty()) << "the operator is told why";
       }},
      {"the slot's orientation",
       [](EditorRig& rig, const QString&, const QString& slot) {
         rig.editor.select(slot);
         rig.editor.setSelectedOrientation(QStringLiteral("portrait"));
       }},
  };
  // These loops add one case per field, alignment and angle. The loop variables are captured by
  // value because the actions run after the loops have ended.
  for (const char* field : {"x", "y", "width", "height"})
    cases.push_back({std::string("typed ") + field, onBackground([field](auto& editor) {
                       editor.setSelectedField(QString::fromLatin1(field), QStringLiteral("321"));
                     })});
  for (const char* alignment :
       {"topLeft", "topRight", "bottomLeft", "bottomRight", "center", "centerHorizontal", "centerVertical"})
    cases.push_back({std::string("align ") + alignment,
                     onBackground([alignment](auto& editor) { editor.align(QString::fromLatin1(alignment)); })});
  for (const double degrees : {0, 90, 180, 270})
    cases.push_back({"rotate " + std::to_string(int(degrees)),
                     onBackground([degrees](auto& editor) { editor.setRotation(degrees); })});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintDesign design = test::postcardDesign();
    // Off the canvas's corner and a little turned, so that every alignment, fit and turn would show.
    design.elements[0] = test::element(ElementType::background(QStringLiteral("FFFFFF")), {10, 20, 1200, 900}, 0, 5);
    design.elements[0].isLocked = true;
    // Slot 1 is locked as well. It has the QR-free slot 2 directly above it, so moving slot 2 down
    // would have to renumber a locked layer.
    design.elements[1].isLocked = true;
    EditorRig rig(design);
    const PrintDesign opened = rig.model().design();
    c.act(rig, rig.idOf(0), rig.idOf(1));
    // Checked before save() because a refused action that still recorded a step would give the
    // operator an undo that changes nothing.
    EXPECT_FALSE(rig.editor.canUndo()) << "nothing was recorded";
    rig.editor.save();
    EXPECT_EQ(rig.storedDesign().elements.mid(0, 2), opened.elements.mid(0, 2));
    EXPECT_EQ(rig.model().design(), opened) << "nothing else moved either";
  }

  // The counterpart: locking and unlocking again must make the same calls work, which shows that
  // the lock caused the refusals above.
  EditorRig rig(test::postcardDesign());
  rig.editor.toggleLock(rig.idOf(0));
  rig.editor.toggleLock(rig.idOf(0));
  rig.editor.select(rig.idOf(0));
  rig.editor.align(QStringLiteral("center"));
  rig.editor.setRotation(90);
  EXPECT_EQ(rig.model().design().elements[0].rotation, 90) << "unlocked, it changes again";
}

TEST(TemplateEditorScreenModelTest, APictureAddedFromAFolderStaysOnceTheFolderIsGone) {
  EditorRig rig(test::postcardDesign());
  // Held by pointer so that the folder can be deleted in the middle of the test, as when a memory
  // stick is pulled out.
  auto stick = std::make_unique<QTemporaryDir>();
  const QString chosen = stick->filePath(QStringLiteral("logo.png"));
  QImage logo(40, 40, QImage::Format_RGB32);
  logo.fill(Qt::darkCyan);
  ASSERT_TRUE(logo.save(chosen));
  QImage backdrop(40, 40, QImage::Format_RGB32);
  backdrop.fill(Qt::darkMagenta);
  ASSERT_TRUE(backdrop.save(stick->filePath(QStringLiteral("fond.png"))));

  // Two copies are started before either is awaited. The flag decides the use: false adds a
  // picture layer, true sets the picture of the background.
  rig.editor.imageChosen(QUrl::fromLocalFile(chosen), false);
  rig.editor.imageChosen(QUrl::fromLocalFile(stick->filePath(QStringLiteral("fond.png"))), true);
  rig.finishCopies();
  rig.editor.save();
  // Deletes the chosen files. From here on the design can be drawn just from the copies in the
  // booth's folder.
  stick.reset();

  const PrintDesign saved = rig.storedDesign();
  const QString folder = TemplateEditorScreenModel::pictureFolderIn(rig.pictures.path());
  const auto& picture = std::get<ElementType::Image>(saved.elements.last().type.content);
  EXPECT_EQ(QFileInfo(picture.path).absolutePath(), folder);
  // The stored name ends with the original one after an underscore, so a name put in front of it
  // can keep two pictures called logo.png apart.
  EXPECT_TRUE(picture.path.endsWith(QStringLiteral("_logo.png")));
  const auto& background = std::get<ElementType::Background>(saved.elements.first().type.content);
  ASSERT_TRUE(background.imagePath);
  EXPECT_EQ(QFileInfo(*background.imagePath).absolutePath(), folder);

  const std::optional<QImage> page = PrintManager::renderDesign(saved, {}, std::nullopt, nullptr);
  ASSERT_TRUE(page);
  const CanvasElement& placed = saved.elements.last();
  // The middle of the placed picture, away from its edges, where the single colour of the source
  // must show.
  EXPECT_EQ(page->pixelColor(QPoint(placed.x + placed.width / 2, placed.y + placed.height / 2)), QColor(Qt::darkCyan));
  // This point lies outside both photo slots, which end at y 720, and left of the QR code, which
  // starts at x 1550.
  EXPECT_EQ(page->pixelColor(QPoint(1000, 1000)), QColor(Qt::darkMagenta)) << "the background picture too";
}

TEST(TemplateEditorScreenModelTest, APictureThatCannotBeCopiedIsSaidAndAddsNothing) {
  EditorRig rig(test::postcardDesign());
  QTemporaryDir stick;
  // The extension promises a picture but the content is text, so the import has to look inside the
  // file to refuse it.
  const QString notAPicture = stick.filePath(QStringLiteral("notes.png"));
  QFile file(notAPicture);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("plain words");
  file.close();
  rig.editor.imageChosen(QUrl::fromLocalFile(notAPicture), false);
  rig.finishCopies();
  EXPECT_EQ(rig.model().design().elements.size(), 4);
  EXPECT_FALSE(rig.editor.errorMessage().isEmpty());

  QImage logo(8, 8, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(stick.filePath(QStringLiteral("logo.png"))));
  rig.editor.imageChosen(QUrl::fromLocalFile(stick.filePath(QStringLiteral("logo.png"))), false);
  // Closed before the copy's result is delivered. The result then reaches an editor with no open
  // design, and opening the template again must not bring the picture in.
  rig.editor.closeWithoutSaving();
  rig.finishCopies();
  rig.editor.open(rig.storedDesign().id);
  EXPECT_EQ(rig.model().design().elements.size(), 4) << "a copy ending after the editor closed adds nothing";
}

TEST(TemplateEditorScreenModelTest, ASavedTemplatePrintsWhereTheCanvasShowedIt) {
  EditorRig rig(test::postcardDesign());
  // The same area and paper as in the geometry test: 920 / 1843, about 0.4992 points per print
  // pixel.
  const double scale = rig.editor.fitScale(1000, 700);
  const QString slot = rig.idOf(1);
  rig.editor.commitGesture(slot, {50, 25}, {}, 0, scale);  // a drag of 50 x 25 points
  rig.editor.save();

  const PrintDesign saved = rig.storedDesign();
  const CanvasElement& placed = saved.elements[1];
  // 50 points are about 100.16 pixels, so x becomes 200; 25 points are about 50.08, so y becomes
  // 170.
  EXPECT_EQ(placed.x, std::round(100 + 50 / scale)) << "whole print pixels";
  EXPECT_EQ(placed.y, std::round(120 + 25 / scale));

  // 40 x 30 has the proportions of the 800 x 600 slot, so the photo fills the frame without bars
  // or cropping that could change the corner colours.
  QImage red(40, 30, QImage::Format_RGB32);
  red.fill(Qt::red);
  const std::optional<QImage> page = PrintManager::renderDesign(saved, {red}, std::nullopt, nullptr);
  ASSERT_TRUE(page);
  const QRectF frame(placed.x, placed.y, placed.width, placed.height);
  // The probes sit two pixels inside and outside the frame to avoid blended edges. The lower right
  // one, at (998, 768), is also clear of slot 2, which starts at x 950 but ends at y 720.
  EXPECT_EQ(page->pixelColor(frame.topLeft().toPoint() + QPoint(2, 2)), QColor(Qt::red));
  EXPECT_EQ(page->pixelColor(frame.bottomRight().toPoint() - QPoint(2, 2)), QColor(Qt::red));
  EXPECT_EQ(page->pixelColor(frame.topLeft().toPoint() - QPoint(2, 2)), QColor(Qt::white));
}

}  // namespace
}  // namespace lumora
