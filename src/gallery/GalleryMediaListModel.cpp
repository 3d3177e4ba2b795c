/*
 * Presents the gallery's listed files to Qt views, one row per file, and turns each new listing
 * into row removals, insertions and updates so that views keep their place. A listing that cannot
 * be reached that way resets the model instead. Thumbnails made later are copied in by row, which
 * relies on the ids of the listing set last. Upload marks are held apart, keyed by path, and so
 * outlast a listing.
 */
#include "gallery/GalleryMediaListModel.h"

#include <QHash>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace lumora {

GalleryMediaListModel::GalleryMediaListModel(QObject* parent) : QAbstractListModel(parent) {}

namespace {

// The roles of a row listed again whose content differs from its last listing.
QList<int> changedRoles(const GalleryMedia& was, const GalleryMedia& is) {
  // The id and date are left out: no role shows them, and the id is new on every listing, so
  // comparing it would signal every kept row.
  QList<int> roles;
  if (was.isGif != is.isGif) roles << GalleryMediaListModel::isGifRole;
  if (was.isVideo != is.isVideo) roles << GalleryMediaListModel::isVideoRole;
  if (was.thumbnailFile != is.thumbnailFile) roles << GalleryMediaListModel::thumbnailRole;
  if (was.animatedThumbnailData != is.animatedThumbnailData) roles << GalleryMediaListModel::animatedThumbnailRole;
  if (was.thumbnailPending != is.thumbnailPending) roles << GalleryMediaListModel::thumbnailPendingRole;
  return roles;
}

}  // namespace

void GalleryMediaListModel::setMedias(const QList<GalleryMedia>& medias) {
  const int before = int(medias_.size());
  // A refusal comes before any row is touched, so the reset starts from the old list intact.
  if (!replaceInPlace(medias)) {
    beginResetModel();
    medias_ = medias;
    endResetModel();
  }
  if (before != medias_.size()) emit countChanged();
}

bool GalleryMediaListModel::replaceInPlace(const QList<GalleryMedia>& medias) {
  QHash<QString, int> newRows;
  for (int row = 0; row < medias.size(); ++row) newRows.insert(medias[row].url, row);
  // A path listed twice collapses into one key; rows are matched by path, so each must be unique.
  if (newRows.size() != medias.size()) return false;
  // Files kept from the last listing must keep their order (a file dated
  // again moves): then removing and inserting rows gets the new list.
  int lastKept = -1;
  for (const GalleryMedia& media : std::as_const(medias_)) {
    const int row = newRows.value(media.url, -1);
    if (row < 0) continue;
    // With A, B, C listed again as B, A, C, A gives 1 and then B gives 0, which is refused.
    if (row <= lastKept) return false;
    lastKept = row;
  }
  removeRowsNotIn(newRows);
  // Only kept files remain now, already in their new order, so rows before `row` match the new
  // list. From A, B, C to X, A, C: B is gone, X goes in at 0, and A and C are updated at 1 and 2.
  QSet<QString> kept;
  for (const GalleryMedia& media : std::as_const(medias_)) kept.insert(media.url);
  for (int row = 0; row < medias.size();) {
    if (kept.contains(medias[row].url)) {
      const QList<int> roles = changedRoles(medias_[row], medias[row]);
      // Stored even when no role changed: updateThumbnails needs the new id.
      medias_[row] = medias[row];
      if (!roles.isEmpty()) emit dataChanged(index(row), index(row), roles);
      ++row;
      continue;
    }
    int end = row;
    while (end < medias.size() && !kept.contains(medias[end].url)) ++end;
    beginInsertRows({}, row, end - 1);
    medias_.insert(row, end - row, GalleryMedia());
    std::copy(medias.begin() + row, medias.begin() + end, medias_.begin() + row);
    endInsertRows();
    row = end;
  }
  return true;
}

void GalleryMediaListModel::removeRowsNotIn(const QHash<QString, int>& newRows) {
  // Walking from the end leaves the rows still to be checked unshifted, and neighbours go as one
  // run: with B and C gone from A, B, C, D, rows 1 to 2 are removed together.
  for (int end = int(medias_.size()); end > 0;) {
    if (newRows.contains(medias_[end - 1].url)) {
      --end;
      continue;
    }
    int start = end - 1;
    while (start > 0 && !newRows.contains(medias_[start - 1].url)) --start;
    beginRemoveRows({}, start, end - 1);
    medias_.remove(start, end - start);
    endRemoveRows();
    end = start;
  }
}

void GalleryMediaListModel::updateThumbnails(const QList<GalleryMedia>& medias, const QList<int>& rows) {
  for (const int row : rows) {
    // Equal ids mean both lists come from the same listing; otherwise the row could be another
    // file.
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
    case urlRole:
      return media.url;
    case isGifRole:
      return media.isGif;
    case isVideoRole:
      return media.isVideo && !media.isGif;
    case isUploadedRole:
      // Only the key's presence counts, not its value.
      return uploaded_.contains(media.url);
    case thumbnailRole:
      return media.thumbnailFile.isEmpty() ? QUrl() : QUrl::fromLocalFile(media.thumbnailFile);
    case animatedThumbnailRole:
      return media.animatedThumbnailData;
    case thumbnailPendingRole:
      return media.thumbnailPending;
    default:
      return {};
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
