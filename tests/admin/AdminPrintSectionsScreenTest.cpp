/*
 * Loads the real admin panel in a window, taps its print controls like a user and compares the
 * screen with the settings behind it. The fixture hands its models to the QML side, then each test
 * goes through one helper that opens a tab, runs steps before the picture is taken and makes its
 * checks on the live view. Screen and test share one settings store, so a tap can be checked in
 * the stored event, and changes made at one window size are still there at the next.
 */
#include "QmlInstances.h"
#include "cloud/AuthManager.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "editor/TemplateEditorScreenModel.h"
#include "photo/PrintedPdf.h"
#include "support/AdminRig.h"
#include "support/AdminSectionRig.h"
#include "support/AdminSectionScreen.h"
#include "support/ScreenTest.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

PrintDesign designNamed(const QString& id, const QString& name, PrintFormat format) {
  PrintDesign design;
  design.id = id;
  design.name = name;
  design.colorHex = QStringLiteral("f39c12");
  design.format = format;
  return design;
}

// The printers and templates tabs of the admin panel over a real store, the
// print path without a cloud, and the system's print queues.
class AdminPrintSectionsScreenTest : public ::testing::Test, protected test::AdminRig {
 protected:
  void SetUp() override {
    QmlInstances::settings = &settings;
    QmlInstances::templateEditor = &editor;
    QmlInstances::adminPanel = &panel;
    QmlInstances::deleteAccountSheet = &deleteSheet;
    sections.expose();
    router.setIsAdmin(true);
    settings.updateActiveEvent([](BoothEvent& event) {
      // One fixed format, one strip and one standard format. The 13x18 design brings the extra
      // printer row the tests look for, and the order D1, D2, D3 is the start of the reordering
      // test.
      event.config.designs = {designNamed(QStringLiteral("D1"), QStringLiteral("Mariage"), PrintFormat::portrait10x15),
                              designNamed(QStringLiteral("D2"), QStringLiteral("Bandelette"), PrintFormat::strip5x15),
                              designNamed(QStringLiteral("D3"), QStringLiteral("Grand"), PrintFormat::portrait13x18)};
      event.config.customFormats = {{QStringLiteral("CF1"), QStringLiteral("Bannière"), 100, 150}};
    });
  }

  // Both callbacks are reached by reference from the options, so they have to run before this
  // returns. afterLoad may be empty, since it is tested before the call, but inspect is called
  // without a test and must be given. The size goes into the picture's name, which keeps the
  // pictures of several sizes apart.
  test::ScreenShot show(QSize size, const QString& tab, const QString& name, std::function<void(QQuickView&)> afterLoad,
                        std::function<void(QQuickView&)> inspect) {
    // The tab is stored before the panel opens, so that the panel can start on it. Going home
    // first makes every call a new entry into the admin mode, also when the previous call in a
    // loop left the router there.
    defaults.setValue(QStringLiteral("lastAdminTab"), tab);
    router.navigate(AppMode::home);
    router.navigate(AppMode::admin);
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      test::settle(view, std::chrono::milliseconds(700));  // the sidebar's width
      if (afterLoad) afterLoad(view);
    };
    options.inspect = [&](QQuickView& view, const QImage&) { inspect(view); };
    test::ScreenShot shot =
        test::captureScreen(QStringLiteral("admin/AdminView.qml"), name + test::sizeSuffix(size), options);
    // Checked for every picture, so a warning from the screen fails a test whose own checks pass.
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    return shot;
  }

  // Scrolls the section so that the named control lies near the top, as a finger would.
  static QQuickItem* scrollTo(QQuickView& view, const QString& name) {
    QQuickItem* item = test::findItem(view.contentItem(), name);
    auto* detail = test::findItem(view.rootObject(), QStringLiteral("adminDetail"));
    // A missing control gives null. With no scrolling area the control comes back where it is.
    if (!item || !detail) return item;
    auto* content = detail->property("contentItem").value<QQuickItem*>();
    // Measured inside the scrolled content, so the result does not depend on how far the page is
    // scrolled already.
    const double y = item->mapToItem(content, QPointF(0, 0)).y();
    // The floor of 0 matters when the content is shorter than the view: std::clamp needs an upper
    // bound that is not below the lower one.
    const double maxY = std::max(0.0, detail->property("contentHeight").toDouble() - detail->height());
    // Leaves 120 px above the control where the page allows it. With content 1500 high in a view
    // of 700, a control at 900 scrolls to 780, one at 1200 stops at 800 and one at 60 stays at 0.
    detail->setProperty("contentY", std::clamp(y - 120, 0.0, maxY));
    QTest::qWait(100);
    return item;
  }
  // True means that the control was found and the tap sent, not that it had an effect, so callers
  // check the result themselves. The pause afterwards gives the screen time to react.
  static bool tap(QQuickView& view, const QString& name) {
    QQuickItem* item = scrollTo(view, name);
    if (!item) return false;
    test::fingerTap(view, test::sceneCentre(item));
    QTest::qWait(300);
    return true;
  }
  static bool shownIn(QQuickView& view, const QString& name) {
    return test::isShown(test::findItem(view.contentItem(), name));
  }
  // What a picker shows.
  static QString shownText(QQuickView& view, const QString& name) {
    QQuickItem* item = test::findItem(view.contentItem(), name);
    // A missing picker reads as an empty string.
    return item ? item->property("displayText").toString() : QString();
  }
  static QString textIn(QQuickView& view, const QString& name) { return test::textOf(view.contentItem(), name); }

  TemplateEditorScreenModel editor{settings, defaults};
  // A loopback address: requests to it do not leave the machine.
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  // The declaration order counts here: auth is built on backend, and the delete sheet on auth.
  AuthManager auth{defaults, backend, keyring, settings};
  DeleteAccountSheetModel deleteSheet{auth};
  test::AdminSectionRig sections{settings, defaults, dir.filePath(QStringLiteral("Pictures"))};
};

TEST_F(AdminPrintSectionsScreenTest, PrinterPageShowsItsEightCardsAStandardAndACustomRow) {
  settings.updateActiveEvent([](BoothEvent& event) {
    // Printers are stored for 13x18 and for the custom format, and none for 10x15. The page
    // therefore has rows with a configure button beside a row that shows "Aucune".
    event.config.printerBrand = PrinterBrand::other;
    event.config.setPrinterName(QStringLiteral("Imprimante salle"), PrintFormat::portrait13x18);
    event.config.setPrinterName(QStringLiteral("Imprimante salle"), PrintFormat::custom, QStringLiteral("CF1"));
  });
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(size, QStringLiteral("Imprimantes"), QStringLiteral("admin-printers"), {}, [&](QQuickView& view) {
      EXPECT_EQ(textIn(view, QStringLiteral("screenTitle")), QStringLiteral("Imprimantes"));
      for (const char* card : {"brandCard", "counterCard", "routingCard", "customFormatsCard", "printerPreviewCard",
                               "adjustmentsCard", "offsetsCard", "testCard"})
        EXPECT_TRUE(shownIn(view, QString::fromLatin1(card))) << card;
      EXPECT_TRUE(test::isTouchable(test::findItem(view.contentItem(), QStringLiteral("brand:DNP"))));
      EXPECT_TRUE(shownIn(view, QStringLiteral("printerRow:13x18 cm Portrait")));
      EXPECT_EQ(shownText(view, QStringLiteral("printerPicker:10x15")), QStringLiteral("Aucune"));
      EXPECT_TRUE(shownIn(view, QStringLiteral("configure:13x18 cm Portrait")));
      EXPECT_EQ(textIn(view, QStringLiteral("customHeader:CF1")), QStringLiteral("Bannière — 100×150mm"));
      EXPECT_TRUE(shownIn(view, QStringLiteral("configure:CF1")));
      EXPECT_TRUE(shownIn(view, QStringLiteral("previewImage")));
      // Looked up separately because isEnabled needs a real item. The button is there but
      // disabled, since 10x15 has no printer.
      QQuickItem* test10x15 = test::findItem(view.contentItem(), QStringLiteral("testPrint10x15"));
      ASSERT_TRUE(test10x15);
      EXPECT_FALSE(test10x15->isEnabled()) << "no printer for 10x15";
    });
  }
  // A second round at one size scrolls to two of the cards before the picture is taken.
  for (const char* card : {"customFormatsCard", "adjustmentsCard"})
    show(
        QSize(1280, 800), QStringLiteral("Imprimantes"), QStringLiteral("admin-printers-") + QString::fromLatin1(card),
        [&](QQuickView& view) { scrollTo(view, QString::fromLatin1(card)); },
        [&](QQuickView& view) { EXPECT_TRUE(shownIn(view, QString::fromLatin1(card))); });
}

TEST_F(AdminPrintSectionsScreenTest, NewFormatSheetCreatesTheFormatTypedWithAFinger) {
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // Read again at each size, because the formats made in earlier rounds stay in the store: CF1
    // alone counts 1 at first, then 2 before the second round.
    const qsizetype before = settings.activeEvent().config.customFormats.size();
    show(
        size, QStringLiteral("Imprimantes"), QStringLiteral("admin-printers-new-format"),
        [&](QQuickView& view) {
          // Opened before the picture is taken, so that the sheet is on it.
          ASSERT_TRUE(tap(view, QStringLiteral("addCustomFormat")));
          sections.printers.setNewFormatWidth(QStringLiteral("12,7"));
        },
        [&](QQuickView& view) {
          EXPECT_TRUE(shownIn(view, QStringLiteral("newFormatName")));
          // The field keeps the comma as typed; reading the number does not rewrite the text.
          EXPECT_EQ(textIn(view, QStringLiteral("newFormatWidth")), QStringLiteral("12,7"));
          EXPECT_TRUE(test::isTouchable(test::findItem(view.contentItem(), QStringLiteral("createNewFormat"))));
          ASSERT_TRUE(tap(view, QStringLiteral("createNewFormat")));
          EXPECT_FALSE(shownIn(view, QStringLiteral("newFormatName")));
        });
    ASSERT_EQ(settings.activeEvent().config.customFormats.size(), before + 1);
    // The default name cuts the decimals, so 12,7 gives 12. The height was not touched and is
    // still 150.
    EXPECT_EQ(settings.activeEvent().config.customFormats.last().name, QStringLiteral("Format 12×150mm"));
  }
}

// The tap that enters a number field selects its value, by touch and by a
// screen driven as a mouse, so the digits typed next replace it; a second tap
// inside places the cursor.
TEST_F(AdminPrintSectionsScreenTest, ATapIntoANumberFieldSelectsItsValueSoTypedDigitsReplaceIt) {
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(
        size, QStringLiteral("Imprimantes"), QStringLiteral("admin-printers-number-typed"),
        [&](QQuickView& view) {
          ASSERT_TRUE(tap(view, QStringLiteral("addCustomFormat")));
          // Known starting values, both different from what is typed later, so a replaced value
          // cannot be mistaken for the old one.
          sections.printers.setNewFormatWidth(QStringLiteral("100"));
          sections.printers.setNewFormatHeight(QStringLiteral("150"));
        },
        [&](QQuickView& view) {
          struct Case {
            const char* field;
            test::Finger finger;
            // How long the first tap stays down, in milliseconds. The second tap leaves it at the
            // helper's default.
            int heldMs;
            QString typed;
          };
          // A slow finger, and a quick click.
          for (const Case& c : {Case{"newFormatWidth", test::Finger::touch, 600, QStringLiteral("150")},
                                Case{"newFormatHeight", test::Finger::pointer, 80, QStringLiteral("80")}}) {
            SCOPED_TRACE(c.field);
            QQuickItem* field = test::findItem(view.contentItem(), QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr);
            // Read before the tap, since the selected text must equal the whole of it.
            const QString before = field->property("text").toString();
            test::fingerTap(view, test::sceneCentre(field), c.finger, c.heldMs);
            QTest::qWait(100);
            EXPECT_TRUE(field->hasActiveFocus());
            EXPECT_EQ(field->property("selectedText").toString(), before) << "the tap selects the whole value";
            test::typeText(view, c.typed);
            // Digits added at the cursor would give "100150" in the width field; a replaced
            // selection gives "150".
            EXPECT_EQ(field->property("text").toString(), c.typed) << "the digits replace the value";
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());  // a tap, not a double click
            test::fingerTap(view, test::sceneCentre(field), c.finger);
            QTest::qWait(100);
            EXPECT_EQ(field->property("selectedText").toString(), QString()) << "a tap inside places the cursor";
          }
          // The typed text must also have reached the model, not just the field on the screen.
          EXPECT_EQ(sections.printers.newFormatWidth(), QStringLiteral("150"));
          EXPECT_EQ(sections.printers.newFormatHeight(), QStringLiteral("80"));
        });
  }
}

TEST_F(AdminPrintSectionsScreenTest, PageSetupSheetOffersTheQueuesPapersAndItsResultShows) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  settings.updateActiveEvent([](BoothEvent& event) {
    // With the DNP brand the 10x15 row hides its controls, and there would be no configure button
    // to tap.
    event.config.printerBrand = PrinterBrand::other;
    event.config.printer10x15 = test::testPrinter();
  });
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(
        size, QStringLiteral("Imprimantes"), QStringLiteral("admin-printers-page-setup"),
        [&](QQuickView& view) { ASSERT_TRUE(tap(view, QStringLiteral("configure:10x15 cm Portrait"))); },
        [&](QQuickView& view) {
          EXPECT_TRUE(shownIn(view, QStringLiteral("paperPicker")));
          // The picker must not show its prompt: a paper is already chosen when the sheet opens,
          // so confirming needs no other choice.
          EXPECT_NE(shownText(view, QStringLiteral("paperPicker")), QStringLiteral("Choisir un papier"))
              << "the paper to be used shows";
          EXPECT_EQ(textIn(view, QStringLiteral("pageSetupPrinter")), test::testPrinter());
          EXPECT_EQ(shownText(view, QStringLiteral("printerPicker:10x15")), test::testPrinter())
              << "the stored printer shows";
          EXPECT_TRUE(test::isTouchable(test::findItem(view.contentItem(), QStringLiteral("confirmPageSetup"))));
          // Listed before the confirming tap, so that the test page can be told from PDFs printed
          // earlier.
          const QStringList before = test::printedPdfs();
          ASSERT_TRUE(tap(view, QStringLiteral("confirmPageSetup")));
          EXPECT_FALSE(shownIn(view, QStringLiteral("paperPicker")));
          EXPECT_TRUE(test::waitForNewPdf(before)) << "the test page prints";
          EXPECT_EQ(textIn(view, QStringLiteral("feedback:10x15 cm Portrait")),
                    QStringLiteral("Configuration enregistrée ✓"));
          // Only the start is compared, because the paper named in the brackets depends on the
          // queue.
          EXPECT_TRUE(
              textIn(view, QStringLiteral("configured:10x15 cm Portrait")).startsWith(QStringLiteral("Configurée (")));
        });
  }
}

TEST_F(AdminPrintSectionsScreenTest, TemplatesSectionReordersEditsAndOffersCustomPaper) {
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // This round changes nothing in the store, so it can run at every size on the same three
    // designs.
    show(size, QStringLiteral("Modèles d'Impression"), QStringLiteral("admin-templates"), {}, [&](QQuickView& view) {
      for (const char* card : {"templatesListCard", "layoutModeCard", "livePreviewCard"})
        EXPECT_TRUE(shownIn(view, QString::fromLatin1(card))) << card;
      for (const char* name : {"templateName1", "moveUp0", "moveDown2"})
        ASSERT_TRUE(test::findItem(view.contentItem(), QString::fromLatin1(name))) << name;
      EXPECT_EQ(test::findItem(view.contentItem(), QStringLiteral("templateName1"))->property("text"),
                QStringLiteral("Bandelette"));
      // The first design cannot move up, nor the last one down.
      EXPECT_FALSE(test::findItem(view.contentItem(), QStringLiteral("moveUp0"))->isEnabled());
      EXPECT_FALSE(test::findItem(view.contentItem(), QStringLiteral("moveDown2"))->isEnabled());
      for (const char* name :
           {"moveUp1", "moveDown1", "templateEnabled0", "templateName0", "editTemplate0", "deleteTemplate0"})
        EXPECT_TRUE(test::isTouchable(test::findItem(view.contentItem(), QString::fromLatin1(name)))) << name;
    });
  }
  // These steps change the stored event, so they run at one size, after the rounds that need the
  // original order.
  show(
      QSize(1280, 800), QStringLiteral("Modèles d'Impression"), QStringLiteral("admin-templates-new"),
      [&](QQuickView& view) {
        // The steps build on each other. Moving row 1 up turns D1, D2, D3 into D2, D1, D3, so the
        // switch of row 1 now belongs to D1, and the edit button of row 2 still opens D3.
        ASSERT_TRUE(tap(view, QStringLiteral("moveUp1")));
        ASSERT_TRUE(tap(view, QStringLiteral("templateEnabled1")));
        ASSERT_TRUE(tap(view, QStringLiteral("editTemplate2")));
        ASSERT_TRUE(tap(view, QStringLiteral("layoutMode2")));
        ASSERT_TRUE(tap(view, QStringLiteral("newTemplateButton")));
        // The custom formats follow the twelve standard ones: the list is scrolled to its end.
        QQuickItem* list = test::findItem(view.contentItem(), QStringLiteral("newTemplateFormats"));
        ASSERT_TRUE(list);
        // The last position that still fills the view, as in a list flicked to its end.
        list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
      },
      [&](QQuickView& view) {
        QStringList order;
        for (const PrintDesign& d : settings.activeEvent().config.designs) order << d.id;
        EXPECT_EQ(order, (QStringList{"D2", "D1", "D3"}));
        EXPECT_FALSE(settings.activeEvent().config.designs[1].isEnabled) << "its switch turned the second off";
        EXPECT_TRUE(settings.activeEvent().config.designs[0].isEnabled);
        // Editing reports the design's id to the section rig, which notes it here instead of
        // opening an editor.
        EXPECT_EQ(sections.openedDesigns, QStringList{QStringLiteral("D3")});
        EXPECT_EQ(settings.activeEvent().config.templateLayoutMode, TemplateLayoutMode::grid);
        EXPECT_TRUE(shownIn(view, QStringLiteral("standardFormat0")));
        QQuickItem* list = test::findItem(view.contentItem(), QStringLiteral("newTemplateFormats"));
        QQuickItem* custom = test::findItem(view.contentItem(), QStringLiteral("customFormat0"));
        ASSERT_TRUE(list && custom);
        // A tap on a list still in motion could miss its row, so the checks and the tap below wait
        // until it rests, for five seconds at most.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->property("moving").toBool(); }, 5000)) << "the list settles";
        EXPECT_TRUE(shownIn(view, QStringLiteral("customFormat0")))
            << list->property("contentY").toDouble() << " " << list->property("contentHeight").toDouble() << " "
            << list->height() << " " << custom->mapToItem(list, QPointF()).y() << " " << custom->height();
        EXPECT_FALSE(shownIn(view, QStringLiteral("noCustomFormats")));
        // The format is picked first, as the new template takes both its name and its paper id
        // from it.
        ASSERT_TRUE(tap(view, QStringLiteral("customFormat0")));
        ASSERT_TRUE(tap(view, QStringLiteral("createNewTemplate")));
        EXPECT_EQ(settings.activeEvent().config.designs.last().name, QStringLiteral("Bannière"));
        EXPECT_EQ(settings.activeEvent().config.designs.last().customFormatID, QStringLiteral("CF1"));
      });
}

}  // namespace
}  // namespace lumora
