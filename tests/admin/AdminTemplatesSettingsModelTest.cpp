/*
 * Checks how the templates model edits the print designs of the active event and what its rows and
 * its sheet for new designs report. Each test starts from three designs A, B and C, whose ids
 * equal their names, with the model opened after they are stored. Calls to the model write to the
 * event's configuration, and the tests read the result either there or from freshly built rows.
 * Editing is the exception: it passes the design's id to a callback, which here just notes it.
 */
#include "admin/AdminTemplatesSettingsModel.h"
#include "support/DesignElements.h"
#include "support/InMemorySecureStore.h"
#include "support/SequentialUuidSource.h"

#include <QImage>
#include <QRectF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

class AdminTemplatesSettingsModelTest : public ::testing::Test {
 protected:
  // The designs are replaced before the model is opened, so it starts its visit with A, B and C.
  // They have no elements until a test adds some.
  void SetUp() override {
    settings.updateActiveEvent([](BoothEvent& event) {
      event.config.designs.clear();
      for (const char* name : {"A", "B", "C"}) {
        PrintDesign design;
        design.id = QString::fromLatin1(name);
        design.name = QString::fromLatin1(name);
        event.config.designs.append(design);
      }
    });
    model.open();
  }
  const EventConfig& config() { return settings.activeEvent().config; }
  QStringList order() {
    QStringList ids;
    for (const PrintDesign& design : config().designs) ids << design.id;
    return ids;
  }
  // Looks a row up by id and not by position, so it still works after a move or a deletion. An id
  // with no row gives an empty map.
  QVariantMap rowOf(const QString& id) {
    for (const QVariant& row : model.designs())
      if (row.toMap().value(QStringLiteral("id")) == id) return row.toMap();
    return {};
  }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  test::SequentialUuidSource uuids;
  // Filled by the callback given to the model, and declared before the model so that it exists
  // first.
  QStringList opened;
  AdminTemplatesSettingsModel model{settings, [this](const QString& id) { opened << id; }, uuids};
};

// B has three pictures, of which only logo.png exists. The message names the other two by file
// name alone, without their folders, in the order of the elements, and a background picture counts
// like any other.
TEST_F(AdminTemplatesSettingsModelTest, ARowNamesThePicturesItsPrintsWouldLack) {
  QTemporaryDir pictures;
  const QString kept = pictures.filePath(QStringLiteral("logo.png"));
  QImage logo(8, 8, QImage::Format_RGB32);
  logo.fill(Qt::red);
  // The kept picture is a real file on disk, because a path alone would count as missing.
  ASSERT_TRUE(logo.save(kept));
  settings.updateActiveEvent([&](BoothEvent& event) {
    PrintDesign& b = event.config.designs[1];
    b.elements = {
        test::element(ElementType::background(QStringLiteral("ffffff"), pictures.filePath(QStringLiteral("fond.jpg"))),
                      {0, 0, 100, 100}, 0),
        test::element(ElementType::image(kept), {0, 0, 50, 50}, 1),
        test::element(ElementType::image(QStringLiteral("/media/usb/cadre.png")), {0, 0, 50, 50}, 2)};
    // C uses just the picture that exists and A has no elements, so neither row should carry a
    // message.
    event.config.designs[2].elements = {test::element(ElementType::image(kept), {0, 0, 50, 50}, 1)};
  });
  EXPECT_EQ(rowOf(QStringLiteral("B")).value(QStringLiteral("missingPictures")),
            QStringLiteral("Image introuvable, absente des impressions : fond.jpg, cadre.png"));
  EXPECT_EQ(rowOf(QStringLiteral("C")).value(QStringLiteral("missingPictures")), QString());
  EXPECT_EQ(rowOf(QStringLiteral("A")).value(QStringLiteral("missingPictures")), QString());
}

// The cases run on one list, each starting from the order the last one left: A B C becomes B A C,
// stays so for the two moves beyond an end, then becomes B C A. Row numbers count from 1, so C in
// the middle is number 2.
TEST_F(AdminTemplatesSettingsModelTest, ReorderStopsAtBothEndsAndNumbersFollow) {
  EXPECT_FALSE(rowOf(QStringLiteral("A")).value(QStringLiteral("canMoveUp")).toBool());
  EXPECT_TRUE(rowOf(QStringLiteral("A")).value(QStringLiteral("canMoveDown")).toBool());
  EXPECT_FALSE(rowOf(QStringLiteral("C")).value(QStringLiteral("canMoveDown")).toBool());
  struct Case {
    const char* name;
    QString id;
    bool up;
    QStringList after;
  };
  const Case cases[] = {
      {"second moves up", QStringLiteral("B"), true, {"B", "A", "C"}},
      {"first cannot move up", QStringLiteral("B"), true, {"B", "A", "C"}},
      {"last cannot move down", QStringLiteral("C"), false, {"B", "A", "C"}},
      {"middle moves down", QStringLiteral("A"), false, {"B", "C", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.up ? model.moveUp(c.id) : model.moveDown(c.id);
    EXPECT_EQ(order(), c.after);
  }
  EXPECT_EQ(rowOf(QStringLiteral("C")).value(QStringLiteral("number")), 2);
}

// The steps build on one another, so positions matter: B is at index 1 and C at index 2 until A is
// deleted.
TEST_F(AdminTemplatesSettingsModelTest, RenameEnableDeleteAndEditWorkOnTheRowsDesign) {
  model.rename(QStringLiteral("B"), QStringLiteral("Mariage"));
  EXPECT_EQ(config().designs[1].name, QStringLiteral("Mariage"));
  // A name made of spaces counts as empty. The old name is kept, and the reason is tied to this
  // row until a valid name clears it.
  model.rename(QStringLiteral("B"), QStringLiteral("  "));
  EXPECT_EQ(config().designs[1].name, QStringLiteral("Mariage")) << "an empty name is not stored";
  EXPECT_FALSE(model.renameMessage().isEmpty());
  EXPECT_EQ(rowOf(QStringLiteral("B")).value(QStringLiteral("renameMessage")), model.renameMessage())
      << "the reason stands under the field it was typed in";
  EXPECT_EQ(rowOf(QStringLiteral("A")).value(QStringLiteral("renameMessage")), QString());
  model.rename(QStringLiteral("B"), QStringLiteral("Gala"));
  EXPECT_TRUE(model.renameMessage().isEmpty());
  EXPECT_EQ(rowOf(QStringLiteral("B")).value(QStringLiteral("renameMessage")), QString());
  model.setEnabled(QStringLiteral("C"), false);
  EXPECT_FALSE(config().designs[2].isEnabled);
  model.deleteDesign(QStringLiteral("A"));
  EXPECT_EQ(order(), (QStringList{"B", "C"}));
  model.edit(QStringLiteral("C"));
  EXPECT_EQ(opened, QStringList{QStringLiteral("C")});
  // Deleting the last designs is allowed and leaves an empty list.
  model.deleteDesign(QStringLiteral("B"));
  model.deleteDesign(QStringLiteral("C"));
  EXPECT_TRUE(model.designs().isEmpty());
}

TEST_F(AdminTemplatesSettingsModelTest, LayoutModeAndLivePreviewAreStored) {
  EXPECT_EQ(model.layoutModeNames(), (QStringList{"Horizontal", "Vertical", "Grille"}));
  // The mode is chosen by its position in the list of names, so 2 is the third, "Grille". Position
  // 7 lies beyond the list and leaves the stored mode as it was.
  model.setLayoutMode(2);
  EXPECT_EQ(config().templateLayoutMode, TemplateLayoutMode::grid);
  model.setLayoutMode(7);
  EXPECT_EQ(config().templateLayoutMode, TemplateLayoutMode::grid);
  model.setLivePreview(true);
  EXPECT_TRUE(config().enableLivePreviewInTemplates);
}

// A new design gets a locked background that fills the canvas and one photo slot above it, set in
// by 3 % of the shorter side. For 1240 x 1843 that is 37.2 on each edge, so the slot measures
// 1165.6 x 1768.6. Turned to landscape the inset stays 37.2, because the shorter side is still
// 1240.
TEST_F(AdminTemplatesSettingsModelTest, NewDesignsGetTheirCanvasSlotAndCustomFields) {
  settings.updateActiveEvent([](BoothEvent& event) {
    event.config.customFormats = {{QStringLiteral("CF"), QStringLiteral("Bannière"), 100, 150}};
  });
  // Millimetres become pixels at 300 per inch of 25.4 mm, without rounding: 100 mm is about 1181.1
  // pixels and 150 mm about 1771.7.
  const double customW = 100 / 25.4 * 300;
  const double customH = 150 / 25.4 * 300;
  struct Case {
    const char* name;
    PrintFormat format;
    // An id that matches no custom format falls back to the portrait canvas and the default name,
    // and no custom id or size is stored. The design's format still stays custom.
    std::optional<QString> customID;
    QString expectedName;
    QSizeF canvas;
    double inset;
    bool customFields;
  };
  const Case cases[] = {
      {"10x15 portrait", PrintFormat::portrait10x15, std::nullopt, QStringLiteral("Nouveau Modèle"), {1240, 1843},
       37.2, false},
      {"10x15 landscape", PrintFormat::landscape10x15, std::nullopt, QStringLiteral("Nouveau Modèle"), {1843, 1240},
       37.2, false},
      {"100 x 150 mm custom", PrintFormat::custom, QStringLiteral("CF"), QStringLiteral("Bannière"),
       {customW, customH}, customW * 0.03, true},
      {"unknown custom id", PrintFormat::custom, QStringLiteral("GONE"), QStringLiteral("Nouveau Modèle"),
       {1240, 1843}, 37.2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.addNewDesign(c.format, c.customID);
    // Each case appends to the same list, so the design just made is the last one.
    const PrintDesign& d = config().designs.last();
    EXPECT_EQ(d.name, c.expectedName);
    // The id has the usual UUID text form of 36 characters with hyphens, in upper case.
    EXPECT_EQ(d.id.size(), 36);
    EXPECT_EQ(d.id, d.id.toUpper());
    EXPECT_EQ(d.colorHex, QStringLiteral("f39c12"));
    EXPECT_TRUE(d.isEnabled);
    EXPECT_EQ(d.format, c.format);
    EXPECT_EQ(d.resolution, PrintResolution::standard300);
    EXPECT_EQ(d.customFormatID.has_value(), c.customFields);
    EXPECT_EQ(d.customWidthMM, c.customFields ? std::optional(100.0) : std::nullopt);
    EXPECT_EQ(d.canvasSizeInPixels(), c.canvas);
    ASSERT_EQ(d.elements.size(), 2);
    const CanvasElement& background = d.elements[0];
    EXPECT_EQ(background.type, ElementType::background(QStringLiteral("ffffff")));
    EXPECT_EQ(QRectF(background.x, background.y, background.width, background.height), QRectF(QPointF(), c.canvas));
    EXPECT_TRUE(background.isLocked);
    EXPECT_EQ(background.zIndex, 0);
    const CanvasElement& slot = d.elements[1];
    EXPECT_EQ(slot.type, ElementType::photo(1));
    // The slot's figures come from floating-point arithmetic, so they are compared with a tiny
    // tolerance.
    EXPECT_NEAR(slot.x, c.inset, 1e-9);
    EXPECT_NEAR(slot.y, c.inset, 1e-9);
    EXPECT_NEAR(slot.width, c.canvas.width() - 2 * c.inset, 1e-9);
    EXPECT_NEAR(slot.height, c.canvas.height() - 2 * c.inset, 1e-9);
    EXPECT_FALSE(slot.isLocked);
    EXPECT_EQ(slot.zIndex, 1);
  }
}

// A choice survives closing and reopening the sheet, while opening the section again returns to
// the first choice. Standard and custom formats share one selection, so choosing from one list
// clears the other.
TEST_F(AdminTemplatesSettingsModelTest, TheSheetKeepsItsChoiceAndRefusesPaperNoPageHolds) {
  settings.updateActiveEvent([](BoothEvent& event) {
    event.config.customFormats = {{QStringLiteral("CF"), QStringLiteral("Carte"), 99.9, 150},
                                  {QStringLiteral("BIG"), QStringLiteral("Énorme"), 1e300, 150}};
  });
  EXPECT_TRUE(model.standardFormats()[1].toMap().value(QStringLiteral("selected")).toBool())
      << "10x15 cm Portrait first";
  // The width is cut and not rounded in the text: 99.9 mm is shown as 99.
  EXPECT_EQ(model.customFormats()[0].toMap().value(QStringLiteral("text")), QStringLiteral("Carte (99×150mm)"));
  // A width of 1e300 mm is refused: the format stays unselected and its row gives a reason.
  model.chooseCustomFormat(QStringLiteral("BIG"));
  EXPECT_FALSE(model.customFormats()[1].toMap().value(QStringLiteral("selected")).toBool());
  EXPECT_FALSE(model.customFormats()[1].toMap().value(QStringLiteral("problem")).toString().isEmpty());
  model.chooseCustomFormat(QStringLiteral("CF"));
  EXPECT_TRUE(model.customFormats()[0].toMap().value(QStringLiteral("selected")).toBool());
  EXPECT_FALSE(model.standardFormats()[1].toMap().value(QStringLiteral("selected")).toBool());
  // Position 5 in the list of standard formats is the 13x18 landscape, as the design created below
  // confirms.
  model.chooseStandardFormat(5);
  EXPECT_FALSE(model.customFormats()[0].toMap().value(QStringLiteral("selected")).toBool());
  model.openNewDesignSheet();
  model.createDesign();
  EXPECT_FALSE(model.showNewDesignSheet());
  EXPECT_EQ(config().designs.last().format, PrintFormat::landscape13x18);
  model.openNewDesignSheet();
  EXPECT_TRUE(model.standardFormats()[5].toMap().value(QStringLiteral("selected")).toBool()) << "the last choice";
  // Calling open() stands for a new visit to the section and resets the choice, which
  // openNewDesignSheet() alone does not.
  model.open();
  EXPECT_TRUE(model.standardFormats()[1].toMap().value(QStringLiteral("selected")).toBool()) << "a new visit";
}

}  // namespace
}  // namespace lumora
