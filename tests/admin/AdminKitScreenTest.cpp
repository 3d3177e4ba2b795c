/*
 * Loads one gallery page holding the admin controls, taps them and compares what they show and
 * report with the expected values. show() runs the page through captureScreen(), calling an
 * optional step before the screenshot and the checks after it, and fails on any screen warning.
 * Reports are read from properties of the page's root, while the faces are read from named items
 * inside each control. Since taps take effect over time, a settle() normally stands between a tap
 * and its check.
 */
#include "QmlInstances.h"
#include "core/UserDefaults.h"
#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The path is a build definition and must expand to a string literal, as QStringLiteral accepts
// nothing else.
const QString gallery = QStringLiteral(LUMORA_KIT_GALLERY);

// The kit pieces on one page, tapped by a finger; what they report lands in
// the page's own properties.
class AdminKitScreenTest : public ::testing::Test {
 protected:
  // The page reads its defaults through this global pointer, so it is set before a page loads. It
  // is cleared in TearDown, which runs before the fixture's members are destroyed, and so does not
  // outlive the object.
  void SetUp() override { QmlInstances::defaults = &defaults; }
  void TearDown() override { QmlInstances::defaults = nullptr; }

  // `before` acts on the page before the screenshot, `check` after it.
  void show(QSize size, const QString& name, std::function<void(QQuickView&, QQuickItem*)> check,
            std::function<void(QQuickView&)> before = {}) {
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = before;
    // The lambda holds `check` by reference, so it is good only until show() returns. The image is
    // ignored, as the checks look at live items.
    options.inspect = [&](QQuickView& view, const QImage&) { check(view, view.rootObject()); };
    const test::ScreenShot shot = test::captureScreen(gallery, name, options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }

  // Declared before `defaults`, whose file path is built from it; it is also destroyed after it,
  // so the directory outlasts the store.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
};

// Searches in two steps because part names such as valueBoxText recur in several controls. A
// missing control gives an empty string, so a comparison with real text fails instead of following
// a null pointer.
QString text(QQuickItem* root, const char* item, const char* part) {
  QQuickItem* parent = test::findItem(root, QString::fromLatin1(item));
  return parent ? test::textOf(parent, QString::fromLatin1(part)) : QString();
}

// Qt goes on handling events during the wait, so the page can react to a tap and finish short
// animations.
void settle() { QTest::qWait(300); }

// Taps an item of the page or of a pop-up over it (pop-ups live in the
// window's overlay, outside the page's own tree).
bool tapInWindow(QQuickView& view, const char* name) {
  // Returns false when nothing has that name. True says only that the tap was sent, not that the
  // item was visible or reacted.
  QQuickItem* item = test::findItem(view.contentItem(), QString::fromLatin1(name));
  if (!item) return false;
  test::fingerTap(view, test::sceneCentre(item));
  settle();
  return true;
}

TEST_F(AdminKitScreenTest, FacesShowTheirValuesAndNoEmptySubtitle) {
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(size.width());
    show(size, QStringLiteral("admin-kit-%1x%2").arg(size.width()).arg(size.height()),
         [](QQuickView&, QQuickItem* root) {
           // Zero has two faces: a box that treats it as no limit writes the word, while a plain
           // box writes the digit.
           EXPECT_EQ(text(root, "unlimitedZero", "valueBoxText"), QStringLiteral("Illimité"));
           EXPECT_EQ(text(root, "plainZero", "valueBoxText"), QStringLiteral("0"));
           EXPECT_EQ(text(root, "bigNumber", "valueBoxText"), QStringLiteral("12345"));
           EXPECT_EQ(text(root, "limitStepper", "stepperCaption"), QStringLiteral("aucune limite appliquée"));
           EXPECT_EQ(text(root, "storedStepper", "valueBoxText"), QStringLiteral("250"));
           EXPECT_EQ(text(root, "storedStepper", "stepperCaption"), QStringLiteral("photos"));
           EXPECT_EQ(text(root, "disclosure", "disclosureTitle"), QStringLiteral("Réglages avancés"));
           // The stored value matches none of the options. The picker must then keep index -1 and
           // show its prompt, not pass off the first option as the choice.
           EXPECT_EQ(test::findItem(root, QStringLiteral("unknownPicker"))->property("displayText").toString(),
                     QStringLiteral("Choisir…"));
           EXPECT_EQ(test::findItem(root, QStringLiteral("unknownPicker"))->property("currentIndex").toInt(), -1);
           EXPECT_EQ(text(root, "datePicker", "datePickerText"), QStringLiteral("15 décembre 2026"));
           // The subtitle is looked up inside its own card, since both cards use the same name for
           // it.
           EXPECT_TRUE(test::isShown(
               test::findItem(test::findItem(root, QStringLiteral("cardWithSubtitle")), QStringLiteral("cardSubtitle"))));
           EXPECT_FALSE(test::isShown(test::findItem(test::findItem(root, QStringLiteral("cardWithoutSubtitle")),
                                                     QStringLiteral("cardSubtitle"))));
           EXPECT_FALSE(test::isShown(test::findItem(test::findItem(root, QStringLiteral("toggleWithoutSubtitle")),
                                                     QStringLiteral("toggleSubtitle"))));
           for (const char* control : {"toggleWithSubtitle", "iconButton", "destructive", "datePicker"})
             EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(control)))) << control;
         });
  }
}

// The three taps on the limit give 1, 2 and again 2, so the upper end holds. The caption changes
// with the value as well, from the no-limit wording to the unit.
TEST_F(AdminKitScreenTest, TheStepperStaysInItsRangeAndLeavesAStoredValueAsItIs) {
  show(QSize(1280, 800), QStringLiteral("admin-kit-stepper"), [](QQuickView& view, QQuickItem* root) {
    QQuickItem* limit = test::findItem(root, QStringLiteral("limitStepper"));
    const auto tapUp = [&] {
      test::fingerTap(view, test::sceneCentre(test::findItem(limit, QStringLiteral("stepperUp"))));
      settle();
    };
    tapUp();
    EXPECT_EQ(root->property("limit").toInt(), 1);
    EXPECT_EQ(text(root, "limitStepper", "valueBoxText"), QStringLiteral("1"));
    EXPECT_EQ(text(root, "limitStepper", "stepperCaption"), QStringLiteral("tirages max"));
    tapUp();
    tapUp();
    EXPECT_EQ(root->property("limit").toInt(), 2);

    QQuickItem* stored = test::findItem(root, QStringLiteral("storedStepper"));
    // An upward tap must leave 250 on show: the control does not pull a stored value to some other
    // number.
    test::fingerTap(view, test::sceneCentre(test::findItem(stored, QStringLiteral("stepperUp"))));
    settle();
    EXPECT_EQ(text(root, "storedStepper", "valueBoxText"), QStringLiteral("250"));
  });
}

// The toggle only reports what the operator wants; the page counts the reports and keeps the last
// wish, and the tap must count once.
TEST_F(AdminKitScreenTest, TheToggleReportsTheWishAndTheDisclosureBuildsItsContentWhenOpened) {
  show(QSize(1080, 1920), QStringLiteral("admin-kit-disclosed"), [](QQuickView& view, QQuickItem* root) {
    ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("toggleWithSubtitle")));
    settle();
    EXPECT_EQ(root->property("toggleReports").toInt(), 1);
    EXPECT_TRUE(root->property("toggleWish").toBool());
    // The bound setting has not changed, so the switch shows it as it is.
    EXPECT_FALSE(test::findItem(root, QStringLiteral("toggleWithSubtitle"))->property("checked").toBool());

    // Null means that the content is not in the tree at all, rather than built and hidden. It
    // comes into being when the header is tapped.
    EXPECT_EQ(test::findItem(root, QStringLiteral("disclosedContent")), nullptr);
    ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("disclosureHeader")));
    settle();
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("disclosedContent"))));
  });
}

TEST_F(AdminKitScreenTest, TheDestructiveActionRunsOnlyOnceConfirmed) {
  // Serves twice: as the step before the screenshot, so that the picture shows the dialog, and
  // again after Cancel has closed it.
  const auto open = [](QQuickView& view) {
    ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("destructive")));
    settle();
    ASSERT_TRUE(test::isShown(test::findItem(view.contentItem(), QStringLiteral("confirmationConfirm"))));
  };
  show(
      QSize(1280, 800), QStringLiteral("admin-kit-destructive"),
      [&](QQuickView& view, QQuickItem* root) {
        EXPECT_EQ(test::textOf(view.contentItem(), QStringLiteral("confirmationTitle")),
                  QStringLiteral("Redémarrer le Mac"));
        EXPECT_EQ(root->property("destructiveRuns").toInt(), 0);
        ASSERT_TRUE(tapInWindow(view, "confirmationCancel"));
        EXPECT_EQ(root->property("destructiveRuns").toInt(), 0);

        open(view);
        QQuickItem* confirm = test::findItem(view.contentItem(), QStringLiteral("confirmationConfirm"));
        // The centre is taken once, before the first tap, so the second lands on the same spot
        // even if the dialog is already closing. There is no settle() between them on purpose: a
        // quick double tap must run the action once only.
        const QPointF centre = test::sceneCentre(confirm);
        test::fingerTap(view, centre);
        test::fingerTap(view, centre);
        settle();
        EXPECT_EQ(root->property("destructiveRuns").toInt(), 1);
      },
      open);
}

// Lists arrive after the stored value (printers, microphones) and are
// replaced while the page is open, also by one of the same length.
TEST_F(AdminKitScreenTest, APickerFindsItsStoredValueWhateverListComes) {
  show(QSize(1280, 800), QStringLiteral("admin-kit-late-picker"), [](QQuickView&, QQuickItem* root) {
    QQuickItem* picker = test::findItem(root, QStringLiteral("latePicker"));
    const auto option = [](const char* value, const char* text) {
      return QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)},
                         {QStringLiteral("text"), QString::fromLatin1(text)}};
    };
    // One picker goes through the lists in turn, and its stored value is "b". It is found at index
    // 1, then at 0 when a list of equal length has the order reversed, and then not at all, which
    // gives -1 and the prompt.
    const struct {
      QVariantList options;
      int index;
      const char* shown;
    } cases[] = {
        {{option("a", "Imprimante A"), option("b", "Imprimante B")}, 1, "Imprimante B"},
        {{option("b", "Imprimante B"), option("a", "Imprimante A")}, 0, "Imprimante B"},
        {{option("a", "Imprimante A"), option("c", "Imprimante C")}, -1, "Choisir…"},
    };
    for (const auto& c : cases) {
      picker->setProperty("options", c.options);
      settle();
      EXPECT_EQ(picker->property("currentIndex").toInt(), c.index);
      // The prompt ends in a character outside Latin-1, so the expected text is decoded as UTF-8,
      // unlike the plain ASCII names of the options.
      EXPECT_EQ(picker->property("displayText").toString(), QString::fromUtf8(c.shown));
    }
  });
}

TEST_F(AdminKitScreenTest, TheDatePickerReportsTheDayTapped) {
  show(
      QSize(1280, 800), QStringLiteral("admin-kit-date"),
      [](QQuickView& view, QQuickItem* root) {
        // The picker stands at 15 December 2026, so one step forward must also change the year to
        // 2027. It was opened before the screenshot, and its parts are searched for in the whole
        // window because it is a pop-up.
        ASSERT_TRUE(tapInWindow(view, "nextMonth"));
        ASSERT_TRUE(tapInWindow(view, "day:2027-01-02"));
        EXPECT_EQ(root->property("pickedDate").toString(), QStringLiteral("2027-01-02"));
      },
      [](QQuickView& view) { ASSERT_TRUE(tapInWindow(view, "datePicker")); });
}

// The press feedback shrinks a pressed button, unless the operator asked for
// less motion.
TEST_F(AdminKitScreenTest, APressedButtonShrinksUnlessMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced);
    // Written before show(), so that each page is loaded with the setting already in force.
    defaults.setValue(QStringLiteral("adminReduceMotion"), reduced);
    show(QSize(1280, 800), QStringLiteral("admin-kit-press"), [&](QQuickView& view, QQuickItem* root) {
      QQuickItem* button = test::findItem(root, QStringLiteral("iconButton"));
      test::pressAt(view, test::sceneCentre(button));
      // The finger stays down while the shrinking finishes; an earlier look could catch a scale
      // between 1.0 and 0.97. The release comes after the check, since letting go would end the
      // state under test.
      QTest::qWait(400);
      EXPECT_DOUBLE_EQ(button->scale(), reduced ? 1.0 : 0.97);
      test::releaseAt(view, test::sceneCentre(button));
    });
  }
}

}  // namespace
}  // namespace lumora
