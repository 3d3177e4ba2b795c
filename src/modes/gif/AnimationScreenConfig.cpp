/*
 * Presents the active event's settings to the animation screens as properties. Getters read
 * config() afresh and build their value on the call, so nothing is cached here that could go
 * stale. One signal, changed, is forwarded from the settings and makes bindings read their
 * properties again; filterNames is constant and stands apart.
 */
#include "modes/gif/AnimationScreenConfig.h"

#include "core/Localization.h"
#include "modes/gif/AnimationResultMedia.h"
#include "photo/DesignPresentation.h"

namespace lumora {

AnimationScreenConfig::AnimationScreenConfig(AppSettings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  connect(&settings_, &AppSettings::activeEventChanged, this, &AnimationScreenConfig::changed);
}

QVariantList AnimationScreenConfig::offeredDesigns() const { return presentEnabledDesigns(config()); }

// Walks the templates backwards because insert replaces an existing key: with ids A, B, A the
// first A is written last and stays.
QVariantMap AnimationScreenConfig::designsByID() const {
  QVariantMap designs;
  // The first of two templates sharing an id is the one a lookup finds.
  for (auto design = config().designs.crbegin(); design != config().designs.crend(); ++design)
    designs.insert(design->id, presentDesign(*design, config().isCameraInverted));
  return designs;
}

QVariantMap AnimationScreenConfig::templateConfig() const { return templateScreenConfig(config()); }

bool AnimationScreenConfig::isGridLayout() const { return config().templateLayoutMode == TemplateLayoutMode::grid; }

QVariantList AnimationScreenConfig::filterNames() const { return filterDisplayNames(); }

QString AnimationScreenConfig::instagramHandle() const { return instagramHandleOf(config()); }

QString AnimationScreenConfig::instagramConsentText() const {
  return Lumora::tr("En cliquant sur Publier, vous donnez votre accord pour que cette vidéo soit diffusée "
                    "publiquement %1 sur le compte :")
      .arg(instagramShareTypeTextOf(config()));
}

QUrl AnimationScreenConfig::fileUrl(const QString& path) const {
  return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

}  // namespace lumora

#include "moc_AnimationScreenConfig.cpp"
