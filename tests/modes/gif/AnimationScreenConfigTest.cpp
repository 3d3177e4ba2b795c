/*
 * Checks what AnimationScreenConfig tells the animation screens about the active event: the
 * designs on offer, layout, bar scale, Instagram wording and file URLs. Each test edits the event
 * through AppSettings and reads the same long-lived `screens` object, so the answers have to
 * follow the settings without it being rebuilt.
 */
#include "modes/gif/AnimationScreenConfig.h"
#include "support/InMemorySecureStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

PrintDesign design(const QString& id, const QString& name, bool enabled) {
  PrintDesign d;
  d.id = id;
  d.name = name;
  d.isEnabled = enabled;
  return d;
}

class AnimationScreenConfigTest : public ::testing::Test {
 protected:
  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& e) { change(e.config); });
  }

  // The order matters: each member is built from those above it and destroyed before them, so the
  // settings file's folder outlasts its users.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  AnimationScreenConfig screens{settings};
};

TEST_F(AnimationScreenConfigTest, OffersEnabledTemplatesAndFindsAnyByItsFirstID) {
  // The spy is attached before the edit, so its count covers that edit alone: three designs
  // replaced together give one signal.
  QSignalSpy changed(&screens, &AnimationScreenConfig::changed);
  configure([](EventConfig& config) {
    config.designs = {design("A", "first A", false), design("B", "B", true), design("A", "second A", true)};
  });
  EXPECT_EQ(changed.count(), 1) << "follows the active event";
  QStringList offered;
  for (const QVariant& d : screens.offeredDesigns()) offered << d.toMap().value(QStringLiteral("name")).toString();
  // The disabled "first A" is left out and the other two keep their order in the event. The lookup
  // by id below ignores the enabled flag, so its entry for A is a design that isn't offered.
  EXPECT_EQ(offered, (QStringList{"B", "second A"}));
  const QVariantMap byID = screens.designsByID();
  EXPECT_EQ(byID.size(), 2);
  EXPECT_EQ(byID.value(QStringLiteral("A")).toMap().value(QStringLiteral("name")), QStringLiteral("first A"))
      << "a disabled template is still found, the first of its id";
}

TEST_F(AnimationScreenConfigTest, ReadsTheEventsLayoutBarAndInstagramWording) {
  struct Case {
    const char* shows;
    TemplateLayoutMode layout;
    bool portrait;
    QString shareType;
    QString handle;
    bool grid;
    double scale;
    QString consentKind;
    QString account;
  };
  // An empty handle becomes "notre page". The last row's capital S shows that the share type is
  // compared with case: "Story" isn't "story", so it reads as a reel.
  const Case cases[] = {
      {"a story on a portrait booth", TemplateLayoutMode::grid, true, "story", "", true, 1.2, "en Story", "notre page"},
      {"a post in landscape", TemplateLayoutMode::horizontal, false, "post", "@booth", false, 1.0, "en Reel", "@booth"},
      {"any other kind is a reel", TemplateLayoutMode::vertical, false, "Story", "@b", false, 1.0, "en Reel", "@b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    configure([&](EventConfig& config) {
      config.templateLayoutMode = c.layout;
      config.isPortrait = c.portrait;
      config.instagramShareType = c.shareType;
      config.instagramAccountHandle = c.handle;
    });
    EXPECT_EQ(screens.isGridLayout(), c.grid);
    // An exact comparison of doubles, so the scale has to be the literal 1.2 or 1.0 and not a
    // computed near value.
    EXPECT_EQ(screens.actionBarScale(), c.scale);
    EXPECT_EQ(screens.instagramHandle(), c.account);
    EXPECT_EQ(screens.instagramConsentText(),
              QStringLiteral("En cliquant sur Publier, vous donnez votre accord pour que cette vidéo soit diffusée "
                             "publiquement %1 sur le compte :").arg(c.consentKind));
  }
  EXPECT_EQ(screens.filterNames().size(), 5);
  // The space in the name has to survive the conversion. An empty path gives an empty URL.
  EXPECT_EQ(screens.fileUrl(QStringLiteral("/p/4_GIFs/GIF 1.gif")), QUrl::fromLocalFile(QStringLiteral("/p/4_GIFs/GIF 1.gif")));
  EXPECT_TRUE(screens.fileUrl(QString()).isEmpty());
}

}  // namespace
}  // namespace lumora::test
