/*
 * Drives the template editor's QML screen in a real window with taps, drags and keys, then
 * compares what the screen shows with the design held by the rig's model and, after a save, with
 * the stored template. Each test builds a rig around a design, puts the rig's editor into the
 * shared QmlInstances pointers and only then captures the screen, so the rig has to outlive the
 * capture. The afterLoad callback prepares the screen before the picture is taken; the inspect
 * callback receives that picture together with the live window and may go on operating it.
 * Positions on the canvas are worked out from the paper's origin and the canvas scale, which turns
 * print pixels into window units. The last tests load the admin screen instead and reach the
 * editor, or read its saved result, from there.
 */
#include "EditorRig.h"
#include "QmlInstances.h"
#include "admin/AdminPanelModel.h"
#include "admin/AdminTemplatesSettingsModel.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "photo/PrintManager.h"
#include "support/RecordingRecovery.h"
#include "support/RoundLogo.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumora {
namespace {

using test::findItem;
using test::isShown;
using test::textOf;

const QString editorScreen = QStringLiteral("editor/TemplateEditorView.qml");

// Presses and releases at the item's centre. False means that no item has this name; true says
// nothing about whether the item was visible or reacted, so callers check the effect afterwards.
bool tap(QQuickView& view, const QString& objectName) {
  QQuickItem* item = findItem(view.rootObject(), objectName);
  if (!item) return false;
  test::pressAt(view, test::sceneCentre(item));
  test::releaseAt(view, test::sceneCentre(item));
  return true;
}

class TemplateEditorViewScreenTest : public ::testing::Test {
 protected:
  // Captures the editor at one fixed window size; tests that need other sizes fill in
  // ScreenOptions themselves. The rig is stored by pointer and both callbacks usually hold
  // references to the test's locals, so all of them must live until this returns. Note the order
  // of the arguments: inspect comes first although afterLoad runs before it.
  void show(test::EditorRig& rig, const QString& name, std::function<void(QQuickView&, const QImage&)> inspect,
            std::function<void(QQuickView&)> afterLoad = {}) {
    QmlInstances::templateEditor = &rig.editor;
    test::ScreenOptions options;
    options.size = {1600, 1000};
    options.afterLoad = std::move(afterLoad);
    options.inspect = std::move(inspect);
    const test::ScreenShot shot = test::captureScreen(editorScreen, name, options);
    // A QML warning raised during the capture fails the test even when every check in the
    // callbacks passed.
    EXPECT_EQ(shot.warnings, QStringList{});
  }

  // Window units per print pixel, with the editor's zoom included. At a scale of 0.5 a slot 800
  // print pixels wide measures 400 in the window.
  static double canvasScale(QQuickItem* root) {
    return findItem(root, QStringLiteral("editorCanvas"))->property("s").toDouble();
  }
  // Top-left corner of the paper in window coordinates. It is read from the live item on each call
  // because layout and zoom can move the paper.
  static QPointF paperOrigin(QQuickItem* root) {
    return findItem(root, QStringLiteral("editorPaper"))->mapToScene(QPointF(0, 0));
  }
  // Where a print pixel of the paper lies in the window.
  static QPointF onPaper(QQuickItem* root, QPointF printPixel) {
    // With the paper at (100, 50) and a scale of 0.5, print pixel (950, 120) lies at (100 + 475,
    // 50 + 60) = (575, 110).
    return paperOrigin(root) + printPixel * canvasScale(root);
  }
};

TEST_F(TemplateEditorViewScreenTest, ASelectedPhotoSlotShowsToolbarLayersOrientationAndProperties) {
  test::EditorRig rig(test::postcardDesign());
  // idOf counts the design's elements from back to front, while the layer rows count from the
  // front. Of the four elements, index 2 is Photo 2 and appears in row 1; index 0 is the
  // background and appears in row 3.
  rig.editor.select(rig.idOf(2));
  show(rig, QStringLiteral("editor-selected-slot"), [&](QQuickView& view, const QImage& image) {
    QQuickItem* root = view.rootObject();
    EXPECT_EQ(textOf(root, QStringLiteral("editorDesignName")), QStringLiteral("Carte postale"));
    EXPECT_TRUE(textOf(root, QStringLiteral("formatMenuButton")).startsWith(QStringLiteral("10x15 cm Paysage")));
    for (const char* name : {"addBackgroundButton", "addImageButton", "addPhotoButton", "addQRCodeButton",
                             "closeButton", "saveButton", "gridToggle", "editorZoomSlider"})
      EXPECT_TRUE(isShown(findItem(root, QString::fromLatin1(name)))) << name;
    // These three are asserted rather than expected because the lines below dereference them
    // without a further check.
    for (const char* name : {"undoButton", "redoButton", "printPreviewButton"})
      ASSERT_NE(findItem(root, QString::fromLatin1(name)), nullptr) << name;
    EXPECT_FALSE(findItem(root, QStringLiteral("printPreviewButton"))->isVisible())
        << "postcards have no strip preview";
    // The slot was selected before the screen loaded, so this also shows that selecting records no
    // undo step.
    EXPECT_FALSE(findItem(root, QStringLiteral("undoButton"))->isEnabled()) << "nothing to undo yet";
    EXPECT_FALSE(findItem(root, QStringLiteral("redoButton"))->isEnabled());

    // Layers front-most first, the landscape slot with its badge.
    const QStringList rows{QStringLiteral("QR Code"), QStringLiteral("Photo 2"), QStringLiteral("Photo 1"),
                           QStringLiteral("Fond Uni")};
    for (int i = 0; i < rows.size(); ++i) EXPECT_EQ(textOf(root, QStringLiteral("layerLabel%1").arg(i)), rows[i]);
    EXPECT_TRUE(isShown(findItem(root, QStringLiteral("layerBadge1"))));
    EXPECT_FALSE(findItem(root, QStringLiteral("layerBadge2"))->isVisible());

    EXPECT_EQ(textOf(root, QStringLiteral("orientationTitle")), QStringLiteral("Orientation physique de l'appareil"));
    EXPECT_EQ(findItem(root, QStringLiteral("orientationPicker"))->property("currentText"),
              QStringLiteral("Forcer Paysage"));
    // The fields show print pixels, the same 950 and 800 that the slot's frame is measured against
    // on the canvas below.
    EXPECT_EQ(textOf(root, QStringLiteral("field_x")), QStringLiteral("950"));
    EXPECT_EQ(textOf(root, QStringLiteral("field_width")), QStringLiteral("800"));
    EXPECT_FALSE(findItem(root, QStringLiteral("transparencyButton"))->isVisible());
    EXPECT_TRUE(isShown(findItem(root, QStringLiteral("deleteButton"))));

    // The slot's frame on the canvas at its print position.
    QQuickItem* slot = findItem(root, QStringLiteral("canvasElement_photo2"));
    ASSERT_NE(slot, nullptr);
    const QPointF topLeft = slot->mapToScene(QPointF(0, 0));
    const QPointF expected = onPaper(root, {950, 120});
    // Half a window unit of tolerance absorbs rounding in the layout.
    EXPECT_NEAR(topLeft.x(), expected.x(), 0.5);
    EXPECT_NEAR(topLeft.y(), expected.y(), 0.5);
    EXPECT_NEAR(slot->width(), 800 * canvasScale(root), 0.5);
    EXPECT_EQ(textOf(root, QStringLiteral("slotOrientation2")), QStringLiteral("Paysage"));
    EXPECT_TRUE(isShown(findItem(slot, QStringLiteral("resizeHandle"))));
    // The picture was taken before this callback started, so it shows the screen as loaded. Checks
    // on the image say nothing about the taps that follow.
    EXPECT_TRUE(test::drawsOver(image, findItem(root, QStringLiteral("centreGuideLabel"))));

    // A new slot goes to the front and therefore takes row 0, pushing the QR code down to row 1.
    // The undo below must give row 0 back to the QR code.
    EXPECT_TRUE(tap(view, QStringLiteral("addPhotoButton")));
    EXPECT_EQ(textOf(root, QStringLiteral("layerLabel0")), QStringLiteral("Photo 3"));
    EXPECT_TRUE(findItem(root, QStringLiteral("undoButton"))->isEnabled());

    // The toolbar's own buttons take the step back and forth.
    test::fingerTapItem(view, QStringLiteral("undoButton"));
    EXPECT_EQ(textOf(root, QStringLiteral("layerLabel0")), QStringLiteral("QR Code"));
    // The search starts at the undo button itself, so the result cannot be a tooltip belonging to
    // another control.
    EXPECT_FALSE(findItem(findItem(root, QStringLiteral("undoButton")), QStringLiteral("toolTip"))->isVisible())
        << "a finger leaves no help bubble behind";
    // Adding the photo was the single recorded step, so one undo empties the undo side and fills
    // the redo side; the redo then reverses both states.
    EXPECT_FALSE(findItem(root, QStringLiteral("undoButton"))->isEnabled());
    EXPECT_TRUE(findItem(root, QStringLiteral("redoButton"))->isEnabled());
    test::fingerTapItem(view, QStringLiteral("redoButton"));
    EXPECT_EQ(textOf(root, QStringLiteral("layerLabel0")), QStringLiteral("Photo 3"));
    EXPECT_FALSE(findItem(root, QStringLiteral("redoButton"))->isEnabled());
  });
}

// Covers a large and a small landscape window and a portrait one. Nothing in the callback changes
// the design, so a single rig can serve all three captures.
TEST_F(TemplateEditorViewScreenTest, EveryToolbarControlIsAFingertipOnEachScreen) {
  test::EditorRig rig(test::postcardDesign());
  QmlInstances::templateEditor = &rig.editor;
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
    test::ScreenOptions options;
    options.size = size;
    options.inspect = [](QQuickView& view, const QImage&) {
      for (const char* name :
           {"formatMenuButton", "resolutionPicker", "editorZoomSlider", "gridToggle", "addBackgroundButton",
            "addImageButton", "addPhotoButton", "addQRCodeButton", "closeButton", "saveButton"})
        EXPECT_TRUE(test::isTouchable(findItem(view.rootObject(), QString::fromLatin1(name)))) << name;
      // The slider's handle is checked apart from the slider, since a large enough slider could
      // still carry a handle too small to grab.
      QQuickItem* zoom = findItem(view.rootObject(), QStringLiteral("editorZoomSlider"));
      EXPECT_TRUE(test::isTouchable(findItem(zoom, QStringLiteral("sliderHandle"))));
    };
    const test::ScreenShot shot = test::captureScreen(
        editorScreen, QStringLiteral("editor-toolbar-%1x%2").arg(size.width()).arg(size.height()), options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }
}

// Scrolls the sidebar's properties so the named control stands in the window,
// as a finger would.
QQuickItem* reach(QQuickView& view, const QString& name) {
  // Gives null when no item has this name. Callers either hand the result to isTouchable or assert
  // on it.
  QQuickItem* item = findItem(view.rootObject(), name);
  QQuickItem* flickable = findItem(view.rootObject(), QStringLiteral("propertiesScroll"));
  // A control outside the scrolling column, such as a layer row, is returned as it is. Callers can
  // therefore pass names from the whole sidebar in one list.
  if (!item || !flickable || !flickable->isAncestorOf(item)) return item;
  auto* content = flickable->property("contentItem").value<QQuickItem*>();
  // The furthest the column can scroll: content 1400 high in a view of 600 gives 800. Content that
  // fits gives 0 rather than a negative number, which std::clamp needs because its upper bound may
  // not lie below its lower one.
  const double most = std::max(0.0, flickable->property("contentHeight").toDouble() - flickable->height());
  // Leaves 20 units above the control. A control at 500 scrolls the column to 480; one at 10 would
  // give -10 and is held at 0.
  flickable->setProperty("contentY", std::clamp(item->mapToItem(content, QPointF()).y() - 20, 0.0, most));
  // Callers read the control's position in the window next, so the new scroll position has to be
  // in effect before this returns.
  test::drawn(view);
  return item;
}

// Runs every combination of selected element and window size, since the properties offered depend
// on what is selected.
TEST_F(TemplateEditorViewScreenTest, EveryLayerSwatchAndPropertyIsAFingertipOnEachScreen) {
  PrintDesign design = test::postcardDesign();
  design.elements[0].type = ElementType::background(QStringLiteral("ffffff"));
  test::EditorRig rig(design);
  QmlInstances::templateEditor = &rig.editor;
  // The selected member is an index into the design's elements, shows names the case in traces and
  // screenshots, and controls lists the object names that must be large enough for a finger.
  struct Case {
    int selected;
    const char* shows;
    std::vector<const char*> controls;
  };
  // The background case carries the layer panel and the shared properties as well as the colours.
  // The photo case adds just the picker that the background does not offer.
  const Case cases[] = {
      {0, "background", {"layerRow0",     "layerUp0",      "layerDown0",    "layerLock0",    "layerLock3",
                         "layersToggle",  "field_x",       "field_y",       "field_width",   "field_height",
                         "align_topLeft", "align_center",  "rotate0",       "rotate270",     "transparencyButton",
                         "swatch_FFFFFF", "swatch_000000", "swatch_808080", "swatch_1A1A2E", "colourWell",
                         "fitButton",     "deleteButton"}},
      {2, "photo", {"orientationPicker"}},
  };
  for (const Case& c : cases) {
    rig.editor.select(rig.idOf(c.selected));
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
      SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(c.shows).arg(size.width()).arg(size.height()).toStdString());
      test::ScreenOptions options;
      options.size = size;
      options.inspect = [&](QQuickView& view, const QImage&) {
        for (const char* name : c.controls)
          EXPECT_TRUE(test::isTouchable(reach(view, QString::fromLatin1(name)))) << name;
        // The remaining steps operate the orientation picker, which belongs to the photo slot's
        // properties.
        if (c.selected != 2) return;
        // The slot's orientation is chosen in a list of fingertip rows.
        rig.editor.setSelectedOrientation(QStringLiteral("auto"));
        // The postcard's second photo already starts as landscape, and the previous window size
        // leaves it so. Setting it to auto beforehand means the final check can pass only if the
        // tap in the list really changed it.
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("orientationPicker")));
        test::settle(view);
        // Searched from the window's content item, which sits above the root object, so a list
        // shown outside the screen's own item tree is found too.
        QQuickItem* landscape = findItem(view.contentItem(), QStringLiteral("pickerOption3"));
        ASSERT_TRUE(test::isTouchable(landscape));
        test::fingerTap(view, test::sceneCentre(landscape));
        test::settle(view);
        EXPECT_EQ(rig.model().design().elements[2].expectedOrientation, std::optional(QStringLiteral("landscape")));
      };
      const test::ScreenShot shot = test::captureScreen(
          editorScreen, QStringLiteral("editor-sidebar-%1-%2x%3").arg(c.shows).arg(size.width()).arg(size.height()),
          options);
      EXPECT_EQ(shot.warnings, QStringList{});
    }
  }
}

// Used by the tests below that repeat their whole scenario, with a fresh rig, at each window size.
const QSize screenSizes[] = {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)};

// Gives for example 1280x800. It goes into both the failure trace and the screenshot name, so the
// captures of one test get different names.
QString sizeName(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A value typed into a field belongs to the layer that was selected while typing, even if the
// selection changes before the field loses its focus. The test moves the selection twice with the
// edit still pending and then checks every element.
TEST_F(TemplateEditorViewScreenTest, AWidthTypedByTapsStaysWithItsLayer) {
  for (const QSize size : screenSizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    PrintDesign design = test::postcardDesign();
    // The lock matters for the last switch: the field gets disabled while it may still hold the
    // typed edit.
    design.elements[0].isLocked = true;
    test::EditorRig rig(design);
    // A copy of the elements as opened. The expected result is built from it by changing a single
    // width, so any other difference in the design shows up.
    const QList<CanvasElement> opened = rig.model().design().elements;
    QmlInstances::templateEditor = &rig.editor;
    test::ScreenOptions options;
    options.size = size;
    options.inspect = [&](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      // An item has active focus only in an active window, so the focus check and the typing below
      // depend on this wait.
      view.requestActivate();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
      // Layers front-most first: QR Code, Photo 2, Photo 1, the background.
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("layerLabel2"), test::Finger::pointer));
      // Row 2 counted from the front is element 1, Photo 1.
      ASSERT_EQ(rig.model().selectedElementID(), opened[1].id);
      // The pointer is kept across the changes of selection: the same field serves each layer in
      // turn and is also the one whose focus is dropped at the end.
      QQuickItem* width = reach(view, QStringLiteral("field_width"));
      test::fingerTap(view, test::sceneCentre(width), test::Finger::pointer);
      EXPECT_TRUE(width->hasActiveFocus());
      EXPECT_EQ(width->property("selectedText"), QStringLiteral("800")) << "the tap selects the whole value";
      test::typeText(view, QStringLiteral("150"));
      EXPECT_EQ(width->property("text"), QStringLiteral("150")) << "typed digits replace the value";

      // Another layer, then the locked background, while the field still has the focus.
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("layerLabel1"), test::Finger::touch));
      // Had the pending 150 followed the selection, it would stand here in place of Photo 2's own
      // 800.
      EXPECT_EQ(textOf(root, QStringLiteral("field_width")), QStringLiteral("800")) << "the field shows Photo 2";
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("layerLabel3"), test::Finger::pointer));
      EXPECT_FALSE(findItem(root, QStringLiteral("field_width"))->isEnabled());
      // Losing the focus is one more moment at which a pending edit could be written. By now the
      // background is selected, and it must not receive the 150.
      width->setFocus(false);
      test::drawn(view);

      QList<CanvasElement> expected = opened;
      // Comparing whole lists covers both halves of the rule: Photo 1 took the 150, and the other
      // elements, their order and their remaining values are as opened.
      expected[1].width = 150;
      EXPECT_EQ(rig.model().design().elements, expected);
      EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("saveButton")));
      EXPECT_EQ(rig.storedDesign().elements, expected) << "the saved template is the one the operator made";
    };
    const test::ScreenShot shot =
        test::captureScreen(editorScreen, QStringLiteral("editor-typed-width-%1").arg(sizeName(size)), options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }
}

// Dragging has to scroll the column even when it starts on a field, button or swatch, without
// operating the control under the finger.
TEST_F(TemplateEditorViewScreenTest, ThePropertiesColumnFollowsAPointerAndATouchDrag) {
  PrintDesign design = test::postcardDesign();
  // A coloured background brings its swatches into the column. Together with the low window below
  // this makes the content taller than the view, which the first assertion confirms; otherwise
  // there would be nothing to scroll.
  design.elements[0].type = ElementType::background(QStringLiteral("ffffff"));
  test::EditorRig rig(design);
  rig.editor.select(rig.idOf(0));
  // Taken after the selection and before the drags, as the reference for showing that they changed
  // nothing.
  const PrintDesign opened = rig.model().design();
  QmlInstances::templateEditor = &rig.editor;
  test::ScreenOptions options;
  options.size = {1280, 800};
  options.inspect = [&](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    QQuickItem* column = findItem(root, QStringLiteral("propertiesScroll"));
    ASSERT_GT(column->property("contentHeight").toDouble(), column->height()) << "the column has more than it shows";
    const auto contentY = [&] { return column->property("contentY").toDouble(); };

    // Up by the pointer of a touch screen driven as a mouse, from the X field.
    QQuickItem* x = findItem(root, QStringLiteral("field_x"));
    const QPointF onField = test::sceneCentre(x);
    // Dragging upwards moves the content up, so contentY grows. The check below asks for 100 out
    // of the 250 dragged because part of the movement is spent before scrolling starts and
    // momentum may add some at the end.
    test::fingerDrag(view, onField, onField - QPointF(0, 250), test::Finger::pointer);
    // The column can coast on after the release. Positions read while it is still moving would be
    // out of date by the time they are used.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !column->property("moving").toBool(); }, 3000));
    EXPECT_GT(contentY(), 100);
    EXPECT_FALSE(x->hasActiveFocus()) << "the field the drag started on was not entered";

    // Down by a finger, from the delete button, then from a colour swatch.
    const double scrolled = contentY();
    for (const char* start : {"deleteButton", "swatch_000000"}) {
      QQuickItem* item = findItem(root, QString::fromLatin1(start));
      const QPointF from = test::sceneCentre(item);
      // After the first drag a control may lie above or below the visible part of the column. A
      // press at its centre would then land on something else, so that start is skipped.
      if (from.y() < column->mapToScene(QPointF()).y() ||
          from.y() > column->mapToScene(QPointF(0, column->height())).y())
        continue;
      test::fingerDrag(view, from, from + QPointF(0, 120), test::Finger::touch);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !column->property("moving").toBool(); }, 3000));
    }
    // If both starts had been skipped, contentY would be unchanged and this would fail, so at
    // least one touch drag must have taken place.
    EXPECT_LT(contentY(), scrolled);
    // A release counted as a click would have deleted the background or turned it black; comparing
    // the whole design catches both.
    EXPECT_EQ(rig.model().design(), opened) << "no drag pressed a button or a swatch";
    EXPECT_EQ(rig.model().selectedElementID(), opened.elements[0].id);
    test::drawn(view);
  };
  const test::ScreenShot shot = test::captureScreen(editorScreen, QStringLiteral("editor-properties-dragged"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

// At each window size the slot's handles are tried before the picture and the format sheet after
// it. A separate capture at the end follows a format choice through to the design.
TEST_F(TemplateEditorViewScreenTest, HandlesAndFormatsTakeAFingertip) {
  for (const QSize size : screenSizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    test::EditorRig rig(test::postcardDesign());
    rig.editor.select(rig.idOf(1));
    QmlInstances::templateEditor = &rig.editor;
    test::ScreenOptions options;
    options.size = size;
    // The sheet is opened by a tap, so the screenshot shows it.
    options.afterLoad = [&](QQuickView& view) {
      // The canvas takes its scale from the laid-out window, once the layer
      // panel has slid to its width there.
      test::settle(view, std::chrono::milliseconds(3000));
      QQuickItem* root = view.rootObject();
      QQuickItem* slot = findItem(root, QStringLiteral("canvasElement_photo1"));
      // Both areas are looked up inside Photo 1's own canvas item, so handles of another element
      // cannot answer for them.
      for (const char* name : {"resizeTouchArea", "rotationTouchArea"})
        EXPECT_TRUE(test::isTouchable(findItem(slot, QString::fromLatin1(name)))) << name;

      // The resize handle follows a finger that lands beside its drawing.
      const double s = canvasScale(root);
      const QPointF corner = test::sceneCentre(findItem(slot, QStringLiteral("resizeHandle")));
      const QPointF beside = corner + QPointF(16, 16);
      test::fingerDrag(view, beside, beside + QPointF(40, 0), test::Finger::touch);
      // The finger moves 40 window units sideways, which is 40 / s print pixels: at a scale of 0.5
      // the width goes from 800 to 880. The tolerance of 1 covers rounding to whole print pixels.
      EXPECT_NEAR(rig.model().design().elements[1].width, 800 + 40 / s, 1.0);

      EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("formatMenuButton")));
    };
    options.inspect = [&](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      ASSERT_TRUE(isShown(findItem(root, QStringLiteral("formatSheet"))));
      for (const char* name : {"formatChoice0", "formatSheetCancel"})
        EXPECT_TRUE(test::isTouchable(findItem(root, QString::fromLatin1(name)))) << name;
      // On a short screen the list scrolls to its last row.
      QQuickItem* list = findItem(root, QStringLiteral("formatSheetList"));
      // Content height minus view height is the furthest scroll position; a list that fits stays
      // at 0.
      list->setProperty("contentY", std::max(0.0, list->property("contentHeight").toDouble() - list->height()));
      test::drawn(view);
      EXPECT_TRUE(test::isTouchable(findItem(root, QStringLiteral("formatChoice11"))));
    };
    const test::ScreenShot shot =
        test::captureScreen(editorScreen, QStringLiteral("editor-format-sheet-%1").arg(sizeName(size)), options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }

  // A new rig keeps the resize made above out of this part, which goes through the sheet and the
  // confirmation.
  test::EditorRig rig(test::postcardDesign());
  show(rig, QStringLiteral("editor-format-chosen"), [&](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("formatMenuButton")));
    EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("formatChoice4")));
    EXPECT_FALSE(findItem(root, QStringLiteral("formatSheet"))->isVisible());
    EXPECT_TRUE(isShown(findItem(root, QStringLiteral("formatConfirmation")))) << "a design with elements asks first";
    // Choosing a row closes the sheet but only leads to the question; the new format is expected
    // once it has been confirmed.
    EXPECT_TRUE(tap(view, QStringLiteral("formatConfirmationConfirm")));
    EXPECT_EQ(rig.model().design().format, PrintFormat::portrait13x18);
    // Opening the sheet again and cancelling must leave the format that was just confirmed.
    EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("formatMenuButton")));
    EXPECT_TRUE(test::fingerTapItem(view, QStringLiteral("formatSheetCancel")));
    EXPECT_FALSE(findItem(root, QStringLiteral("formatSheet"))->isVisible());
    EXPECT_EQ(rig.model().design().format, PrintFormat::portrait13x18);
  });
}

TEST_F(TemplateEditorViewScreenTest, GridAndGuidesAtTwoZoomLevels) {
  for (const double zoom : {1.0, 2.0}) {
    test::EditorRig rig(test::postcardDesign());
    rig.editor.setShowGrid(true);
    rig.editor.setEditorZoom(zoom);
    show(rig, QStringLiteral("editor-grid-zoom-%1").arg(zoom), [&](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      QQuickItem* canvas = findItem(root, QStringLiteral("editorCanvas"));
      // Multiplying by the zoom again below gives back fitScale's own result. The check therefore
      // says that the canvas uses exactly the scale the editor computes for the canvas's size.
      const double fit = rig.editor.fitScale(canvas->width(), canvas->height()) / zoom;
      EXPECT_NEAR(canvasScale(root), fit * zoom, 1e-9);
      // The paper is 1843 print pixels wide. The tolerances here are tiny because these values are
      // plain products of the scale and are not rounded to window pixels.
      EXPECT_NEAR(findItem(root, QStringLiteral("editorPaper"))->width(), 1843 * fit * zoom, 1e-6);
      EXPECT_TRUE(isShown(findItem(root, QStringLiteral("editorGrid"))));
      // Grid, safe zone and margin band are fixed distances in print pixels that grow with the
      // zoom. At a scale of 0.5 they come to 50, 27.5 and 12 window units, and twice that at a
      // scale of 1.
      EXPECT_NEAR(findItem(root, QStringLiteral("editorGrid"))->property("spacing").toDouble(), 100 * canvasScale(root),
                  1e-9);
      EXPECT_NEAR(findItem(root, QStringLiteral("safeZone"))->x(), 55 * canvasScale(root), 1e-9);
      EXPECT_NEAR(findItem(root, QStringLiteral("marginBand"))->property("band").toDouble(), 24 * canvasScale(root),
                  1e-9);
      EXPECT_TRUE(isShown(findItem(root, QStringLiteral("centreGuide"))));
    });
  }
}

// A gesture sends many pointer positions but must leave one entry in the history. After each
// gesture a single undo has to restore the slot and leave nothing more to undo, which also gives
// the next gesture a known start.
TEST_F(TemplateEditorViewScreenTest, MoveResizeAndRotateAreOneUndoStepEach) {
  test::EditorRig rig(test::postcardDesign());
  const QString slot = rig.idOf(1);
  rig.editor.select(slot);
  show(rig, QStringLiteral("editor-after-gestures"), [&](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    const double s = canvasScale(root);
    // Fetches the element anew on every call, so each check sees the model after the latest
    // gesture or undo and not an older copy.
    const auto element = [&] { return rig.model().design().elements[1]; };

    // Move: 60 points right and 30 down from inside the slot.
    const QPointF grip = onPaper(root, {300, 300});
    test::dragFromTo(view, grip, grip + QPointF(60, 30));
    // At a scale of 0.5 the 60 by 30 window units are 120 by 60 print pixels, which takes the slot
    // from (100, 120) to (220, 180).
    EXPECT_EQ(element().x, std::round(100 + 60 / s)) << "whole print pixels";
    EXPECT_EQ(element().y, std::round(120 + 30 / s));
    rig.editor.undo();
    EXPECT_EQ(element().x, 100) << "the move was one step";
    EXPECT_FALSE(rig.model().canUndo());
    // The next gesture starts from the handle's position on screen, so the undone move has to be
    // drawn before that position is read.
    test::drawn(view);

    // Resize from the bottom-right handle.
    const QPointF corner = test::sceneCentre(
        findItem(findItem(root, QStringLiteral("canvasElement_photo1")), QStringLiteral("resizeHandle")));
    test::dragFromTo(view, corner, corner + QPointF(40, 20));
    // The same conversion applies to the size: at a scale of 0.5, 800 by 600 becomes 880 by 640.
    EXPECT_EQ(element().width, std::round(800 + 40 / s)) << "whole print pixels";
    EXPECT_EQ(element().height, std::round(600 + 20 / s));
    EXPECT_EQ(element().x, 100) << "a resize keeps the top-left corner";
    rig.editor.undo();
    EXPECT_FALSE(rig.model().canUndo());
    test::drawn(view);

    // Rotate: the pointer straight right of the centre turns the slot a quarter.
    const QPointF knob = test::sceneCentre(
        findItem(findItem(root, QStringLiteral("canvasElement_photo1")), QStringLiteral("rotationHandle")));
    // Half of the slot's 800 by 600 added to its corner at (100, 120) gives a centre at print
    // pixel (500, 420).
    const QPointF centre = onPaper(root, {100 + 400, 120 + 300});
    test::pressAt(view, knob);
    // The pointer first moves a short way off the knob and then to the target. The angle checked
    // below follows from the last position, level with the centre and to its right.
    test::moveTo(view, knob + QPointF(20, 0));
    test::moveTo(view, centre + QPointF(200, 0));
    // The angle label is checked while the pointer is still down, in the middle of the gesture.
    EXPECT_TRUE(
        isShown(findItem(findItem(root, QStringLiteral("canvasElement_photo1")), QStringLiteral("angleLabel"))));
    test::releaseAt(view, centre + QPointF(200, 0));
    EXPECT_NEAR(element().rotation, 90, 0.5);
    rig.editor.undo();
    EXPECT_EQ(element().rotation, 0);
    EXPECT_FALSE(rig.model().canUndo());

    // A locked slot is selected by a drag but stays where it is.
    rig.editor.toggleLock(slot);
    // With the selection cleared, the selection found after the drag can only have come from the
    // drag itself.
    rig.editor.clearSelection();
    test::drawn(view);
    test::dragFromTo(view, grip, grip + QPointF(60, 30));
    EXPECT_EQ(element().x, 100);
    EXPECT_EQ(rig.model().selectedElementID(), element().id);
    // One undo takes back the lock. With nothing left after it, neither the refused move nor the
    // change of selection was recorded.
    rig.editor.undo();
    EXPECT_FALSE(rig.model().canUndo()) << "only the lock was a step";
  });
}

TEST_F(TemplateEditorViewScreenTest, StripPreviewShowsTheCutterOffAndTheBands) {
  test::EditorRig rig(test::stripDesign());
  // The cutter offset is stored in millimetres and set before the screen loads, so the preview
  // opens with it.
  rig.defaults.setValue(QStringLiteral("printerCutOffset"), 2.0);
  rig.editor.setShowPrintPreview(true);
  show(rig, QStringLiteral("editor-strip-preview-cut-2mm"), [&](QQuickView& view, const QImage& image) {
    QQuickItem* root = view.rootObject();
    EXPECT_EQ(textOf(root, QStringLiteral("previewTitle")),
              QStringLiteral("Aperçu Réel de l'Impression (Papier 10x15cm)"));
    QQuickItem* sheet = findItem(root, QStringLiteral("previewSheet"));
    ASSERT_TRUE(isShown(sheet));
    EXPECT_NEAR(sheet->height(), 600, 1e-9);
    // The sheet is 600 high and keeps the proportions of a page of 1240 by 1843 print pixels,
    // which makes it about 403.7 wide.
    EXPECT_NEAR(sheet->width(), 600 * 1240.0 / 1843.0, 1e-6);
    // Preview units per print pixel, about 0.326 here. The preview has its own scale, so the
    // canvas helpers do not apply to it.
    const double k = sheet->width() / 1240;
    QQuickItem* line = findItem(root, QStringLiteral("cutterLine"));
    // The middle of the 1240 pixel page is 620, and the 2 mm offset adds 23.62 print pixels. The
    // line's centre is expected at 643.62 * k, about 209.5 units from the sheet's left edge.
    EXPECT_NEAR(line->x() + line->width() / 2, (620 + 23.62) * k, 1e-6);
    EXPECT_NEAR(findItem(root, QStringLiteral("leftBand"))->width(), 24 * k, 1e-9);
    EXPECT_TRUE(isShown(findItem(root, QStringLiteral("rightBand"))));
    // The line is drawn red on the sheet.
    const QPointF onLine = line->mapToScene(QPointF(1, 2));
    const QColor drawn = image.pixelColor(onLine.toPoint());
    // The limits are loose so that a thin line blended with the sheet behind it still counts as
    // red.
    EXPECT_GT(drawn.red(), 150);
    EXPECT_LT(drawn.green(), 100);

    EXPECT_TRUE(tap(view, QStringLiteral("backToEditingButton")));
    EXPECT_FALSE(rig.editor.showPrintPreview());
  });
}

TEST_F(TemplateEditorViewScreenTest, ChangingFormatAndLeavingAskFirst) {
  test::EditorRig rig(test::postcardDesign());
  // The second callback asks for the new format before the picture is taken, so the question is
  // already open when the first callback starts, and its title can be looked for in the image.
  show(
      rig, QStringLiteral("editor-format-question"),
      [&](QQuickView& view, const QImage& image) {
        QQuickItem* root = view.rootObject();
        EXPECT_EQ(textOf(root, QStringLiteral("formatConfirmationTitle")), QStringLiteral("Changer de format ?"));
        EXPECT_TRUE(
            textOf(root, QStringLiteral("formatConfirmationMessage")).endsWith(QStringLiteral("(13x18 cm Portrait).")));
        EXPECT_TRUE(test::drawsOver(image, findItem(root, QStringLiteral("formatConfirmationTitle"))));
        EXPECT_TRUE(tap(view, QStringLiteral("formatConfirmationCancel")));
        // Declining must both close the question and keep the original format.
        EXPECT_FALSE(rig.editor.showFormatChangeConfirmation());
        EXPECT_EQ(rig.model().design().format, PrintFormat::landscape10x15);

        // The format change was declined, so the design is as it was opened, and closing still
        // asks. The first round declines and stays in the editor; the second confirms and closes
        // it.
        EXPECT_TRUE(tap(view, QStringLiteral("closeButton")));
        EXPECT_TRUE(isShown(findItem(root, QStringLiteral("closeConfirmation"))));
        EXPECT_EQ(textOf(root, QStringLiteral("closeConfirmationTitle")), QStringLiteral("Fermer sans sauvegarder ?"));
        EXPECT_TRUE(tap(view, QStringLiteral("closeConfirmationCancel")));
        EXPECT_TRUE(rig.editor.isOpen());
        EXPECT_TRUE(tap(view, QStringLiteral("closeButton")));
        EXPECT_TRUE(tap(view, QStringLiteral("closeConfirmationConfirm")));
        EXPECT_FALSE(rig.editor.isOpen());
      },
      [&](QQuickView&) { rig.editor.selectFormat(static_cast<int>(PrintFormat::portrait13x18)); });
}

// While the background is locked, neither arrow keys nor property controls may change it. Once it
// is unlocked, some of the same inputs must work, which shows that the lock was what held them
// back.
TEST_F(TemplateEditorViewScreenTest, ALockedBackgroundShowsItsColourAndRefusesTheArrows) {
  PrintDesign design = test::postcardDesign();
  design.elements[0].type = ElementType::background(QStringLiteral("ffffff"));
  design.elements[0].isLocked = true;
  test::EditorRig rig(design);
  rig.editor.select(rig.idOf(0));
  show(rig, QStringLiteral("editor-locked-background"), [&](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    EXPECT_FALSE(findItem(root, QStringLiteral("field_x"))->isEnabled()) << "a locked element's numbers are greyed";
    // The caption is read from the button's first child item, which carries the text.
    EXPECT_EQ(findItem(root, QStringLiteral("transparencyButton"))->childItems().value(0)->property("text"),
              QStringLiteral("Fond transparent"));
    EXPECT_TRUE(findItem(root, QStringLiteral("swatchCheck_FFFFFF"))->isVisible()) << "greyed, as the whole card";
    EXPECT_FALSE(findItem(root, QStringLiteral("swatchCheck_000000"))->isVisible());
    EXPECT_FALSE(findItem(root, QStringLiteral("photoOrientationSection"))->isVisible());
    EXPECT_FALSE(
        isShown(findItem(findItem(root, QStringLiteral("canvasElement_background")), QStringLiteral("resizeHandle"))))
        << "a locked element has no handles";

    // Key events need an active window. Without this wait the arrow check could pass merely
    // because the key never arrived.
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(rig.model().design().elements[0].x, 0) << "the arrows leave a locked element in place";
    // Every button of the properties, tapped by a finger, leaves it too.
    for (const char* name :
         {"align_topRight", "align_bottomLeft", "align_center", "align_centerHorizontal", "rotate90", "rotate180",
          "transparencyButton", "swatch_000000", "colourWell", "fitButton", "deleteButton"}) {
      QQuickItem* control = reach(view, QString::fromLatin1(name));
      ASSERT_NE(control, nullptr) << name;
      EXPECT_FALSE(control->isEnabled()) << name << " is greyed";
      // Qt passes a press on a disabled item on to whatever lies beneath it, so the tap is made as
      // well as checking the greyed state: nothing behind the control may react either.
      test::fingerTap(view, test::sceneCentre(control));
    }
    // Nothing has been saved in this test, so the stored design is still the one it was opened
    // with and serves as the reference.
    EXPECT_EQ(rig.model().design().elements[0], rig.storedDesign().elements[0]);
    EXPECT_FALSE(rig.editor.canUndo());

    // Unlocked through the editor, as the start of the second half: the swatch and the arrow keys
    // refused above are tried again.
    rig.editor.toggleLock(rig.idOf(0));
    test::drawn(view);
    test::fingerTap(view, test::sceneCentre(reach(view, QStringLiteral("swatch_000000"))));
    EXPECT_EQ(rig.model().design().elements[0].type, ElementType::background(QStringLiteral("000000")));
    EXPECT_TRUE(isShown(findItem(root, QStringLiteral("swatchCheck_000000"))));
    // Each arrow press moves the element by one print pixel, right and then down, giving (1, 1).
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(rig.model().design().elements[0].x, 1);
    EXPECT_EQ(rig.model().design().elements[0].y, 1);
    // One undo takes back the two nudges together. The unlock made earlier is a separate step and
    // stays in force, as the lock check below confirms.
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.model().design().elements[0].x, 0) << "the nudges were one step";
    EXPECT_FALSE(rig.model().design().elements[0].isLocked);

    EXPECT_TRUE(tap(view, QStringLiteral("layersToggle")));
    QQuickItem* panel = findItem(root, QStringLiteral("layerPanel"));
    // The panel stays visible for a while after the tap, so its disappearance is waited for, up to
    // two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 2000)) << "the panel folds away";
    EXPECT_EQ(rig.model().selectedElementID(), rig.model().design().elements[0].id) << "the selection stays";
  });
}

// Takes the page made by the print renderer as the reference and checks that the editor shows the
// same picture in the same place. Both sides are measured by the bounds of the logo's red pixels,
// in the printed page and in the screenshot.
TEST_F(TemplateEditorViewScreenTest, APictureShowsWhereAndAsTheDesignPrintsIt) {
  // A round logo, square, in a frame of another shape: the design stretches it to the frame.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("logo.png"));
  ASSERT_TRUE(test::writeRoundLogo(path));
  PrintDesign design = test::postcardDesign();
  design.elements.append(test::element(ElementType::image(path), {300, 200, 500, 400}, 9));
  // Rendered from the same design the rig is given further down, so both measurements describe one
  // element.
  const std::optional<QImage> page = PrintManager::renderDesign(design, {}, std::nullopt, nullptr);
  ASSERT_TRUE(page);
  const QRect printed = test::redBox(*page);
  // Two pixels of tolerance allow for soft edges where the round logo meets its frame.
  EXPECT_NEAR(printed.width(), 500, 2);
  EXPECT_NEAR(printed.height(), 400, 2);

  test::EditorRig rig(design);
  show(rig, QStringLiteral("editor-picture-as-printed"), [&](QQuickView& view, const QImage& image) {
    QQuickItem* root = view.rootObject();
    const double s = canvasScale(root);
    // Around the picture's frame, clear of the red safe-zone guide.
    QQuickItem* frame = findItem(root, QStringLiteral("canvasElement_image"));
    ASSERT_NE(frame, nullptr);
    // The frame is widened to whole window pixels and then by 8 on each side. A picture drawn too
    // large would thus be measured as too large instead of being cut off at the frame.
    const QRect around =
        frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height())).toAlignedRect().adjusted(-8, -8, 8, 8);
    const QRectF shown = test::redBox(image, around).toRectF();
    ASSERT_FALSE(shown.isEmpty());
    // Converts window positions back to print pixels, the reverse of onPaper. With the paper at
    // (100, 50) and a scale of 0.5, red starting at (250, 150) gives (300, 200).
    const QPointF topLeft = (shown.topLeft() - paperOrigin(root)) / s;
    const QSizeF size = shown.size() / s;
    const double tolerance = 2 / s;  // a display pixel either side
    EXPECT_NEAR(topLeft.x(), printed.left(), tolerance);
    EXPECT_NEAR(topLeft.y(), printed.top(), tolerance);
    // A size depends on two edges, each of which may be off by the tolerance, hence twice the
    // allowance.
    EXPECT_NEAR(size.width(), printed.width(), 2 * tolerance);
    EXPECT_NEAR(size.height(), printed.height(), 2 * tolerance);

    QQuickItem* picture = findItem(frame, QStringLiteral("elementPicture"));
    ASSERT_NE(picture, nullptr);
    // A square logo fitted with its proportions kept would be painted 400 by 400. The full 500 by
    // 400 shows that it is stretched to the frame.
    EXPECT_NEAR(picture->property("paintedWidth").toDouble(), 500 * s, 0.5);
    EXPECT_NEAR(picture->property("paintedHeight").toDouble(), 400 * s, 0.5);
  });
}

TEST_F(TemplateEditorViewScreenTest, ImageElementsShowTheirFileOrAnError) {
  QTemporaryDir folder;
  // The space, the # and the % all have to be encoded in a URL. A path joined to a URL as plain
  // text would be cut at the # and the picture would not load.
  const QString picture = folder.filePath(QStringLiteral("logo #1 100%.png"));
  QImage logo(40, 40, QImage::Format_RGB32);
  logo.fill(Qt::darkCyan);
  ASSERT_TRUE(logo.save(picture));
  struct Case {
    QString path;
    bool error;
  };
  // The second file is never created. Since show() also expects no QML warnings, a missing picture
  // has to appear as an error in the element without raising one.
  for (const Case& c : {Case{picture, false}, Case{folder.filePath(QStringLiteral("gone.png")), true}}) {
    PrintDesign design = test::postcardDesign();
    design.elements.append(test::element(ElementType::image(c.path), {1000, 800, 400, 400}, 9));
    test::EditorRig rig(design);
    show(rig, QStringLiteral("editor-image-%1").arg(c.error ? QStringLiteral("missing") : QStringLiteral("shown")),
         [&](QQuickView& view, const QImage&) {
           QQuickItem* image = findItem(view.rootObject(), QStringLiteral("canvasElement_image"));
           ASSERT_NE(image, nullptr);
           EXPECT_EQ(findItem(image, QStringLiteral("imageError"))->isVisible(), c.error) << c.path.toStdString();
         });
  }
}

// The admin panel on its templates tab, over the editor's rig.
struct AdminOverEditor {
  // Closes the editor that the rig starts with, so that the admin screen begins without it, and
  // points the shared instances at the rig and at this object's members. The object must therefore
  // outlive the capture, and unsaved work in the rig's editor has to be saved before it is built.
  explicit AdminOverEditor(test::EditorRig& rig) : rig(rig) {
    rig.editor.closeWithoutSaving();
    QmlInstances::templateEditor = &rig.editor;
    QmlInstances::settings = &rig.settings;
    QmlInstances::recovery = &recovery.manager;
    QmlInstances::deleteAccountSheet = &deleteSheet;
    router.setIsAdmin(true);
    rig.defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Modèles d'Impression"));
    QmlInstances::adminPanel = &panel;
    QmlInstances::templatesSettings = &templates;
  }

  // Members are built in the order declared, and later ones take references to earlier ones:
  // recovery needs the scheduler and notifications, auth needs the backend, the sheet needs auth
  // and the panel needs the router. Moving one above what it refers to would hand it an object
  // that does not exist yet.
  test::EditorRig& rig;
  test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  // The active event is looked up each time the function is called, so a change made after
  // construction is seen.
  test::RecordingRecovery recovery{scheduler, notifications, [this] { return rig.settings.activeEvent(); }};
  // The panel's account deletion sheet stays closed here.
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  AuthManager auth{rig.defaults, backend, rig.keyring, rig.settings};
  DeleteAccountSheetModel deleteSheet{auth};
  AppRouter router{rig.defaults, rig.settings};
  AdminPanelModel panel{router, rig.defaults, {}};
  // Links the template list to the editor: editing a row passes the template's id to this
  // function, which opens it in the rig's editor.
  AdminTemplatesSettingsModel templates{rig.settings, [this](const QString& id) { rig.editor.open(id); }};
};

TEST_F(TemplateEditorViewScreenTest, TheAdminScreenOpensTheEditorOnAnEventTemplate) {
  test::EditorRig rig(test::postcardDesign());
  AdminOverEditor admin(rig);
  test::ScreenOptions options;
  options.size = {1600, 1000};
  // Opening the editor before the picture is taken makes the screenshot show the editor on top of
  // the admin screen.
  options.afterLoad = [&](QQuickView& view) {
    EXPECT_EQ(textOf(view.rootObject(), QStringLiteral("templateName0")), QStringLiteral("Carte postale"));
    EXPECT_TRUE(tap(view, QStringLiteral("editTemplate0")));
  };
  options.inspect = [&](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    EXPECT_TRUE(isShown(findItem(root, QStringLiteral("templateEditorView"))));
    EXPECT_TRUE(tap(view, QStringLiteral("addQRCodeButton")));
    EXPECT_TRUE(tap(view, QStringLiteral("saveButton")));
    EXPECT_FALSE(findItem(root, QStringLiteral("templateEditorContainer"))->isVisible());
    // The postcard's four elements and the added QR code make five. Saving also closed the editor,
    // as the hidden container above shows.
    EXPECT_EQ(rig.storedDesign().elements.size(), 5) << "the saved template is the event's";
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("admin/AdminView.qml"), QStringLiteral("admin-opens-editor"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

// A picture chosen in the editor from a folder prints once the folder is gone;
// one a template still names on a removed stick is said in that template's row.
TEST_F(TemplateEditorViewScreenTest, ATemplateRowSaysWhichPictureItsPrintsWouldLack) {
  for (const QSize size : screenSizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    PrintDesign design = test::postcardDesign();
    PrintDesign onStick = test::postcardDesign();
    // The second template starts as a copy of the first and needs its own id to be told apart from
    // it in the event's list.
    onStick.id = QStringLiteral("ON-STICK");
    onStick.name = QStringLiteral("Cadre de la clé");
    // Its last element is duplicated and the copy turned into a picture. The new id keeps it
    // distinct from the element it was copied from.
    onStick.elements.append(onStick.elements.last());
    onStick.elements.last().id = QUuid::createUuid();
    onStick.elements.last().type = ElementType::image(QStringLiteral("/media/usb/cadre.png"));
    test::EditorRig rig(design);
    // Appended after the rig's own design, so this template is row 1 of the list and the one
    // edited below is row 0.
    rig.settings.updateActiveEvent([&](BoothEvent& event) { event.config.designs.append(onStick); });
    {
      QTemporaryDir folder;  // removed at the end of this block
      QImage logo(40, 40, QImage::Format_RGB32);
      logo.fill(Qt::darkCyan);
      ASSERT_TRUE(logo.save(folder.filePath(QStringLiteral("logo.png"))));
      rig.editor.open(design.id);
      rig.editor.imageChosen(QUrl::fromLocalFile(folder.filePath(QStringLiteral("logo.png"))), false);
      // The copy has to finish while the folder still exists and before the save, so that the
      // stored template does not depend on a file about to disappear.
      rig.finishCopies();
      rig.editor.save();
    }
    // Built after the save because its constructor closes the editor without saving; the other way
    // round the chosen picture would be lost.
    AdminOverEditor admin(rig);
    test::ScreenOptions options;
    options.size = size;
    options.inspect = [&](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      // The picture's source folder is gone by now, so row 0 can be free of the notice only if its
      // template refers to a file that still exists.
      EXPECT_FALSE(isShown(findItem(root, QStringLiteral("missingPictures0")))) << "the copy is the booth's";
      QQuickItem* missing = findItem(root, QStringLiteral("missingPictures1"));
      ASSERT_TRUE(missing);
      EXPECT_TRUE(isShown(missing));
      // The notice has to give the file's name, so the operator can tell which picture is missing.
      EXPECT_TRUE(missing->property("text").toString().contains(QStringLiteral("cadre.png")));
    };
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("admin/AdminView.qml"),
                            QStringLiteral("admin-template-missing-picture-%1").arg(sizeName(size)), options);
    EXPECT_EQ(shot.warnings, QStringList{});
  }
}

}  // namespace
}  // namespace lumora
