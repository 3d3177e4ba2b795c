#pragma once

#include "settings/AppSettings.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace lumora {

// What the screens of the animation modes (GIF, boomerang) read of the active
// event: the templates offered and every template by id, the picker's
// settings, the filters, the result bar's size and the Instagram wording.
// Everything follows the active event as it changes.
class AnimationScreenConfig : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList offeredDesigns READ offeredDesigns NOTIFY changed)
  Q_PROPERTY(QVariantMap designsByID READ designsByID NOTIFY changed)
  Q_PROPERTY(QVariantMap templateConfig READ templateConfig NOTIFY changed)
  Q_PROPERTY(bool isGridLayout READ isGridLayout NOTIFY changed)
  Q_PROPERTY(QVariantList filterNames READ filterNames CONSTANT)
  Q_PROPERTY(double dockButtonSize READ dockButtonSize NOTIFY changed)
  Q_PROPERTY(double actionBarScale READ actionBarScale NOTIFY changed)
  Q_PROPERTY(QString instagramHandle READ instagramHandle NOTIFY changed)
  Q_PROPERTY(QString instagramConsentText READ instagramConsentText NOTIFY changed)

 public:
  explicit AnimationScreenConfig(AppSettings& settings, QObject* parent = nullptr);

  // The enabled templates, presented, in stored order.
  QVariantList offeredDesigns() const;
  // Every template of the event, enabled or not, presented, by id.
  QVariantMap designsByID() const;
  QVariantMap templateConfig() const;
  // Only the grid layout shows a tapped template enlarged.
  bool isGridLayout() const;
  QVariantList filterNames() const;
  double dockButtonSize() const { return config().dockButtonSize; }
  // A portrait booth draws the result's action bar 1.2 times larger.
  double actionBarScale() const { return config().isPortrait ? 1.2 : 1.0; }
  QString instagramHandle() const;
  // The consent line above the account name, for a video as a Story or a Reel.
  QString instagramConsentText() const;
  // The address an image view reads a saved file from.
  Q_INVOKABLE QUrl fileUrl(const QString& path) const;

 signals:
  void changed();

 private:
  const EventConfig& config() const { return settings_.activeEvent().config; }

  AppSettings& settings_;
};

}  // namespace lumora
