#pragma once

#include "gallery/GalleryMedia.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QVariantMap>

namespace lumora {

// The listed media as rows the screens draw: what each cell shows (its
// thumbnail, its kind and upload badges). A new listing changes only the
// rows that differ: a cell on screen is not drawn again for a reload, and a
// cell that shows a thumbnail keeps it until its file changes. The
// thumbnails still to be made fill in as they come.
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
  // Removes the rows whose files are gone and inserts the new ones; false,
  // changing nothing, when the kept files changed their order.
  bool replaceInPlace(const QList<GalleryMedia>& medias);
  void removeRowsNotIn(const QHash<QString, int>& newRows);

  QList<GalleryMedia> medias_;
  QVariantMap uploaded_;
};

}  // namespace lumora
