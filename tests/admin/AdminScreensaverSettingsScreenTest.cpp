/*
 * Drives the screensaver page in a real window, with finger taps, and compares what is shown with
 * what is stored. The fixture gives QML its own section model; show then opens the page, runs the
 * act callback for the taps and hands the root item to inspect for the checks. Most tests repeat
 * this for each admin window size on the same settings, so whatever a pass changes has to be put
 * back at the start of the next. File choices also go through the copy queue and the event loop
 * before their result can be seen.
 */
#include "admin/AdminScreensaverSettingsModel.h"
#include "home/MediaFixtures.h"
#include "support/AdminSectionScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

namespace lumora {
namespace {

using test::adminWindowSizes;
using test::shownItem;
using test::sizeSuffix;

// An item anywhere in the window, the popups' layer too.
QQuickItem* inWindow(QQuickItem* root, const char* name) {
  // The search starts at the window's content item because a popup is not a child of the page's
  // root. The root must already be in a window.
  return test::findItem(root->window()->contentItem(), QString::fromUtf8(name));
}

// Serves the popup's items, and taps without scrolling: an item that is not shown gives false,
// which callers turn into a failure.
bool fingerTapInWindow(QQuickView& view, const char* name) {
  QQuickItem* item = inWindow(view.rootObject(), name);
  if (!test::isShown(item)) return false;
  test::fingerTap(view, test::sceneCentre(item));
  return true;
}

class AdminScreensaverSettingsScreenTest : public test::AdminSectionScreen {
 protected:
  void SetUp() override {
    AdminSectionScreen::SetUp();
    // QML reaches the model through this static pointer. gtest builds a new fixture for each test,
    // so it has to be set every time.
    QmlInstances::screensaverSection = &section;
  }

  // Hides the base's show to fix the section's title. act may be empty when the page is checked as
  // it opens.
  void show(QSize size, const QString& name, std::function<void(QQuickView&)> act,
            std::function<void(QQuickItem*)> inspect) {
    AdminSectionScreen::show(QStringLiteral("Écran de Veille"), size, name, act, inspect);
  }

  // A folder of the operator's Pictures holding a picture, a video, a text
  // file named like a picture, a note and a subfolder; an empty USB stick.
  void fillPictures() {
    // An ASSERT in this helper leaves only the helper; the test that called it goes on, with the
    // failure recorded.
    const QDir party(dir.filePath(QStringLiteral("Pictures/Soirée")));
    party.mkpath(QStringLiteral("Sous-dossier"));
    QDir().mkpath(dir.filePath(QStringLiteral("media/CLE_USB")));
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(party.filePath(QStringLiteral("danse.png"))));
    // writeClip reports failure by an empty result.
    ASSERT_FALSE(test::writeClip(party.filePath(QStringLiteral("clip.mp4")), Qt::darkMagenta, 400).isEmpty());
    // Both files hold the same text. The picker lists faux.png and leaves out notes.txt, so the
    // list goes by name, while the content is judged only when a file is picked.
    for (const char* name : {"faux.png", "notes.txt"}) {
      QFile file(party.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("not a picture at all");
    }
    // The image mode shows the custom file's button, which the picker tests tap first.
    settings.updateActiveEvent([](BoothEvent& event) { event.config.screensaverMode = ScreensaverMode::image; });
  }

  // Opens the custom file's picker and taps into the folder, as a finger does.
  static void openPartyFolder(QQuickView& view) {
    ASSERT_TRUE(tap(view, "choose:custom"));
    // The popup has to be drawn before its rows have a place to tap; the same holds after entering
    // the folder.
    ASSERT_TRUE(test::drawn(view));
    ASSERT_TRUE(test::isShown(inWindow(view.rootObject(), "touchFilePicker")));
    ASSERT_TRUE(fingerTapInWindow(view, "pickerRow:Soirée"));
    ASSERT_TRUE(test::drawn(view));
  }

  // Taps a file row and returns once the outcome is on screen, so the picker must already be open
  // in the right folder.
  void pick(QQuickView& view, const char* row) {
    ASSERT_TRUE(fingerTapInWindow(view, row));
    // Same order as the copy itself: first the queue finishes, then its answer is delivered as an
    // event, then the page settles on the new state.
    section.mediaImport()->copyQueue().sync([] {});
    QCoreApplication::processEvents();
    test::settle(view);
  }

  // Uses the same Pictures folder that fillPictures fills, so the picker opens on the test's
  // files. The base's settings and dir exist before it is built.
  AdminScreensaverSettingsModel section{settings, dir.filePath(QStringLiteral("Pictures"))};
};

TEST_F(AdminScreensaverSettingsScreenTest, DefaultsShowTheSlideshowAndItsValues) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    show(size, QStringLiteral("admin-screensaver"), {}, [&](QQuickItem* root) {
      EXPECT_TRUE(shownItem(root, "toggle:screensaverCanonMirrorDown"));
      EXPECT_TRUE(shownItem(root, "slideshowBlock"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("value:slideshowInterval")), QStringLiteral("5s"));
      // "Zoom lent (Ken Burns)", the stored transition, is the picker's choice.
      EXPECT_EQ(test::findItem(root, QStringLiteral("transitionPicker"))->property("currentIndex"), QVariant(2));
      // In slideshow mode the custom file has no place on the page, and branding is off by
      // default.
      EXPECT_FALSE(shownItem(root, "chosen:custom"));
      EXPECT_FALSE(shownItem(root, "brandingBlock"));
    });
  }
}

TEST_F(AdminScreensaverSettingsScreenTest, VideoModeBrandingAndOverlayOpenWithTheirFiles) {
  const QString folder = dir.filePath(QStringLiteral("media"));
  QDir().mkpath(folder);
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::darkMagenta);
  const QString branding = QDir(folder).filePath(QStringLiteral("intro.png"));
  ASSERT_TRUE(picture.save(branding));
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // Every pass starts again from slideshow with branding off. Without this the second size would
    // find branding already on, and the tap on its toggle would switch it off.
    settings.updateActiveEvent([&](BoothEvent& event) {
      event.config.screensaverMode = ScreensaverMode::slideshow;
      // This file is never created: the page shows the name taken from the stored path, whether or
      // not the file is there.
      event.config.customScreensaverPath = QDir(folder).filePath(QStringLiteral("gone.mp4"));
      event.config.screensaverBrandingEnabled = false;
      event.config.screensaverBrandingPath = branding;
      event.config.screensaverOverlayEnabled = true;
      // Any source but canon would do to hide the mirror row; it is checked below.
      event.config.photoSource = QStringLiteral("sony");
    });
    show(
        size, QStringLiteral("admin-screensaver-open"),
        [](QQuickView& view) {
          ASSERT_TRUE(tap(view, "mode:video"));
          ASSERT_TRUE(tap(view, "toggle:screensaverBrandingEnabled"));
          // The toggle may have scrolled the page, so the mode card is brought back before the
          // checks.
          bringIntoView(view, "screensaverModeCard");
        },
        [&](QQuickItem* root) {
          EXPECT_EQ(settings.activeEvent().config.screensaverMode, ScreensaverMode::video);
          EXPECT_FALSE(shownItem(root, "toggle:screensaverCanonMirrorDown"));
          EXPECT_FALSE(shownItem(root, "slideshowBlock"));
          EXPECT_TRUE(shownItem(root, "chosen:custom"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("chosenName:custom")), QStringLiteral("gone.mp4"));
          EXPECT_TRUE(shownItem(root, "brandingBlock"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("chosenName:branding")), QStringLiteral("intro.png"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("value:screensaverBrandingInterval")),
                    QStringLiteral("toutes les 60s"));
          EXPECT_TRUE(shownItem(root, "overlayTextField"));
        });
  }
}

TEST_F(AdminScreensaverSettingsScreenTest, AStillPictureModeWithoutAFileSaysNoneIsChosen) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // The pass before left the image mode behind, and the slideshow's controls checked below need
    // their own mode.
    settings.updateActiveEvent([&](BoothEvent& event) {
      event.config.screensaverMode = ScreensaverMode::slideshow;
      event.config.customScreensaverPath.clear();
    });
    show(
        size, QStringLiteral("admin-screensaver-image-none"),
        [](QQuickView& view) {
          // These controls belong to the slideshow block, so they are checked before the tap on
          // mode:image takes it away.
          EXPECT_TRUE(test::isTouchable(bringIntoView(view, "check:slideshowIncludeVideo")));
          QQuickItem* slider = bringIntoView(view, "slider:slideshowInterval");
          ASSERT_TRUE(slider);
          // Looked up inside this slider, so that a handle of the same name in another one is not
          // measured instead.
          EXPECT_TRUE(test::isTouchable(test::findItem(slider, QStringLiteral("sliderHandle"))));
          ASSERT_TRUE(tap(view, "mode:image"));
          bringIntoView(view, "screensaverModeCard");
        },
        [&](QQuickItem* root) {
          EXPECT_EQ(settings.activeEvent().config.screensaverMode, ScreensaverMode::image);
          EXPECT_TRUE(shownItem(root, "nothingChosen:custom"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("nothingChosen:custom")),
                    QStringLiteral("Aucun fichier choisi."));
          EXPECT_FALSE(shownItem(root, "chosen:custom"));
          EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("choose:custom"))));
        });
  }
}

TEST_F(AdminScreensaverSettingsScreenTest, TheTouchPickerOpensInPicturesAndWalksIntoAFolder) {
  fillPictures();
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    show(size, QStringLiteral("admin-file-picker"), openPartyFolder, [&](QQuickItem* root) {
      // The picker's texts are in the popup layer, out of reach of a search from the page's root.
      QQuickItem* layers = root->window()->contentItem();
      EXPECT_EQ(test::textOf(layers, QStringLiteral("filePickerTitle")),
                QStringLiteral("Choisir le fichier (Image ou Vidéo)"));
      EXPECT_EQ(test::textOf(layers, QStringLiteral("filePickerPath")), QStringLiteral("Images  ›  Soirée"));
      for (const char* name :
           {"filePickerCancel", "filePickerUp", "place:Images", "place:Dossier personnel", "pickerRow:Sous-dossier",
            "pickerRow:clip.mp4", "pickerRow:danse.png", "pickerRow:faux.png"})
        EXPECT_TRUE(test::isTouchable(inWindow(root, name))) << name;
      // A file of another type gets no row at all, so the lookup itself finds nothing.
      EXPECT_FALSE(inWindow(root, "pickerRow:notes.txt"));
    });
  }
}

TEST_F(AdminScreensaverSettingsScreenTest, AStickIsOneTapAwayAndAnEmptyOneSaysSo) {
  fillPictures();
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    show(
        size, QStringLiteral("admin-file-picker-stick"),
        [](QQuickView& view) {
          ASSERT_TRUE(tap(view, "choose:custom"));
          ASSERT_TRUE(test::drawn(view));
          // Places are reachable from the picker's first view, without walking up out of Pictures.
          ASSERT_TRUE(fingerTapInWindow(view, "place:CLE_USB"));
          ASSERT_TRUE(test::drawn(view));
        },
        [&](QQuickItem* root) {
          QQuickItem* layers = root->window()->contentItem();
          EXPECT_EQ(test::textOf(layers, QStringLiteral("filePickerPath")), QStringLiteral("CLE_USB"));
          EXPECT_TRUE(test::isShown(inWindow(root, "filePickerMessage")));
          EXPECT_EQ(test::textOf(layers, QStringLiteral("filePickerMessage")),
                    QStringLiteral("Aucune image ni vidéo dans ce dossier."));
          // A place is the top of its own tree: the path has the single part CLE_USB and there is
          // no folder above to go to. The button stays in the picker, disabled.
          EXPECT_FALSE(inWindow(root, "filePickerUp")->isEnabled());
        });
  }
}

TEST_F(AdminScreensaverSettingsScreenTest, APickedPictureIsStoredAndARefusedFileIsSaidBesideItsButton) {
  fillPictures();
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // The second half of each pass leaves danse.png stored; uncleared, it would break the check at
    // the next size that a refused file stores nothing.
    settings.updateActiveEvent([](BoothEvent& event) { event.config.customScreensaverPath.clear(); });
    show(
        size, QStringLiteral("admin-file-picker-refused"),
        [&](QQuickView& view) {
          openPartyFolder(view);
          pick(view, "pickerRow:faux.png");
        },
        [&](QQuickItem* root) {
          // The picker closes on a refusal too, so the reason has to be given on the page.
          EXPECT_FALSE(test::isShown(inWindow(root, "touchFilePicker")));
          EXPECT_TRUE(settings.activeEvent().config.customScreensaverPath.isEmpty());
          QQuickItem* button = test::findItem(root, QStringLiteral("choose:custom"));
          QQuickItem* message = test::findItem(root, QStringLiteral("importMessage:custom"));
          ASSERT_TRUE(test::isShown(message));
          EXPECT_EQ(message->property("text").toString(),
                    QStringLiteral("Ce fichier n'est ni une image ni une vidéo."));
          // Distance from the button's bottom edge to the message's top, both in scene coordinates
          // as the items may have different parents. A button at 200 with a height of 60 ends at
          // 260; a message at 270 gives 10, under the limit of 60.
          const qreal gap = message->mapToScene(QPointF()).y() - button->mapToScene(QPointF(0, button->height())).y();
          EXPECT_LT(gap, button->height()) << "the message stands right under the button that asked";
          // Only the use that asked shows the message, although all uses share one importer.
          EXPECT_FALSE(shownItem(root, "importMessage:placeholder"));
        });
    // Runs right after the refusal on the same section, so it also shows that a good choice
    // removes the earlier message.
    show(
        size, QStringLiteral("admin-file-picker-chosen"),
        [&](QQuickView& view) {
          openPartyFolder(view);
          pick(view, "pickerRow:danse.png");
        },
        [&](QQuickItem* root) {
          EXPECT_FALSE(test::isShown(inWindow(root, "touchFilePicker")));
          // The stored path is the copy in the custom folder, not the picked file in Pictures. At
          // later sizes a copy from the pass before is already there, and the name must still be
          // danse.png.
          EXPECT_TRUE(settings.activeEvent().config.customScreensaverPath.endsWith(
              QStringLiteral("/0_Screensaver/custom/danse.png")));
          EXPECT_EQ(test::textOf(root, QStringLiteral("chosenName:custom")), QStringLiteral("danse.png"));
          EXPECT_FALSE(shownItem(root, "importMessage:custom"));
        });
  }
}

TEST_F(AdminScreensaverSettingsScreenTest, SwitchedOffLeavesOnlyTheActivationCard) {
  // Set explicitly because the tap toggles: from on, it can only lead to off.
  settings.setConfigValue(QStringLiteral("screensaverEnabled"), true);
  show(
      QSize(1280, 800), QStringLiteral("admin-screensaver-off"),
      [](QQuickView& view) { ASSERT_TRUE(tap(view, "toggle:screensaverEnabled")); },
      [&](QQuickItem* root) {
        EXPECT_EQ(settings.configValue(QStringLiteral("screensaverEnabled")), QVariant(false));
        // Switching off hides the cards of every use and the mirror row, not just the
        // screensaver's timing.
        for (const char* name : {"stepper:screensaverTimeout", "screensaverModeCard", "placeholderCard", "brandingCard",
                                 "overlayCard", "toggle:screensaverCanonMirrorDown"})
          EXPECT_FALSE(shownItem(root, name)) << name;
      });
}

}  // namespace
}  // namespace lumora
