#pragma once

#include "gallery/GalleryMedia.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>

namespace lumora {

// The listed media as rows the screens draw: what each cell shows (its
// thumbnail, its kind and upload badges). Replaced whole on every listing,
// its thumbnails filled in as they are made.
class GalleryMediaListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  enum Role {
    urlRole = Qt::UserRole + 1,
    isGifRole,
    isVideoRole,
    isUploadedRole,
    thumbnailRole,
    animatedThumbnailRole,
    thumbnailPendingRole
  };

  explicit GalleryMediaListModel(QObject* parent = nullptr);

  void setMedias(const QList<GalleryMedia>& medias);
  // The thumbnails of `rows` arrived in `medias`, the list set last with them.
  void updateThumbnails(const QList<GalleryMedia>& medias, const QList<int>& rows);
  // Local file path -> public link; a path with a link shows the cloud badge.
  void setUploadedMedias(const QVariantMap& uploaded);
  const QList<GalleryMedia>& medias() const { return medias_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<GalleryMedia> medias_;
  QVariantMap uploaded_;
};

}  // namespace lumora
