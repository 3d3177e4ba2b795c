#include "gallery/GalleryMediaListModel.h"

#include <QUrl>

namespace lumora {

GalleryMediaListModel::GalleryMediaListModel(QObject* parent) : QAbstractListModel(parent) {}

void GalleryMediaListModel::setMedias(const QList<GalleryMedia>& medias) {
  const int before = medias_.size();
  beginResetModel();
  medias_ = medias;
  endResetModel();
  if (before != medias_.size()) emit countChanged();
}

void GalleryMediaListModel::updateThumbnails(const QList<GalleryMedia>& medias, const QList<int>& rows) {
  for (const int row : rows) {
    if (row >= medias_.size() || row >= medias.size() || medias_[row].id != medias[row].id) continue;
    medias_[row] = medias[row];
    emit dataChanged(index(row), index(row), {thumbnailRole, animatedThumbnailRole, thumbnailPendingRole});
  }
}

void GalleryMediaListModel::setUploadedMedias(const QVariantMap& uploaded) {
  if (uploaded == uploaded_) return;
  uploaded_ = uploaded;
  if (!medias_.isEmpty()) emit dataChanged(index(0), index(int(medias_.size()) - 1), {isUploadedRole});
}

int GalleryMediaListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(medias_.size());
}

QVariant GalleryMediaListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= medias_.size()) return {};
  const GalleryMedia& media = medias_[index.row()];
  switch (role) {
    case urlRole: return media.url;
    case isGifRole: return media.isGif;
    case isVideoRole: return media.isVideo && !media.isGif;
    case isUploadedRole: return uploaded_.contains(media.url);
    case thumbnailRole: return media.thumbnailFile.isEmpty() ? QUrl() : QUrl::fromLocalFile(media.thumbnailFile);
    case animatedThumbnailRole: return media.animatedThumbnailData;
    case thumbnailPendingRole: return media.thumbnailPending;
    default: return {};
  }
}

QHash<int, QByteArray> GalleryMediaListModel::roleNames() const {
  return {{urlRole, "url"},
          {isGifRole, "isGif"},
          {isVideoRole, "isVideo"},
          {isUploadedRole, "isUploaded"},
          {thumbnailRole, "thumbnail"},
          {animatedThumbnailRole, "animatedThumbnail"},
          {thumbnailPendingRole, "thumbnailPending"}};
}

}  // namespace lumora

#include "moc_GalleryMediaListModel.cpp"
