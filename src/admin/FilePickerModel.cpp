/*
 * Lists one folder at a time for a file picker, as rows of subfolders and accepted files. begin()
 * sets the accepted suffixes, finds the places and opens the first of them; openFolder(), goUp()
 * and activate() move on from there. Each move passes through setFolder() to readFolder(), which
 * refills the rows or sets a message and then renews the watches. The watcher closes the loop: a
 * change on disk leads back to findPlaces() or readFolder(). The title, the current place and the
 * limit for going up are worked out from the folder and the places when asked.
 */
#include "admin/FilePickerModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>

namespace lumora {

namespace {

// Lower case and without the dot, because they are compared with a lower-cased
// QFileInfo::suffix().
const QStringList pictureSuffixes{QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                  QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("webp"),
                                  QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("heic")};
// readFolder() takes the first entry as the sign that videos are accepted, so the list must not
// become empty.
const QStringList videoSuffixes{QStringLiteral("mp4"),  QStringLiteral("mov"), QStringLiteral("m4v"),
                                QStringLiteral("webm"), QStringLiteral("mkv"), QStringLiteral("avi")};

QString userName() {
  // getpwuid() gives null when the user id has no entry; the environment then supplies the name.
  const passwd* entry = getpwuid(getuid());
  return entry ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER");
}

bool isWithin(const QString& path, const QString& folder) {
  // The slash keeps siblings apart: "/data/Pictures" is not within "/data/Pic". The root folder
  // already ends in one and gets no second.
  return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Asked of the folder itself rather than of its permission bits, which a
// medium's own file system or the process's privileges may contradict.
bool canList(const QString& folder) {
  DIR* listing = opendir(QFile::encodeName(folder).constData());
  if (!listing) return false;
  closedir(listing);
  return true;
}

// The runs of digits and of other characters a name is made of.
QStringList runs(const QString& name) {
  QStringList parts;
  for (const QChar c : name) {
    // "IMG_10b" gives "IMG_", "10" and "b". A new run gets its first character at once, so none is
    // empty, which front() in compareNames() relies on.
    if (parts.isEmpty() || parts.last().back().isDigit() != c.isDigit()) parts.append(QString());
    parts.last().append(c);
  }
  return parts;
}

QStringView withoutLeadingZeros(QStringView digits) {
  // The last digit stays even when it is a zero: "007" becomes "7" and "000" becomes "0".
  qsizetype first = 0;
  while (first + 1 < digits.size() && digits[first] == u'0') ++first;
  return digits.sliced(first);
}

// As a person reads names: "IMG_2" before "IMG_10", whatever the case.
int compareNames(const QString& a, const QString& b) {
  const QStringList left = runs(a);
  const QStringList right = runs(b);
  for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
    const QString& x = left.at(i);
    const QString& y = right.at(i);
    if (x.front().isDigit() && y.front().isDigit()) {
      const QStringView numberX = withoutLeadingZeros(x);
      const QStringView numberY = withoutLeadingZeros(y);
      // Without leading zeros the longer number is the larger, and at equal length the order of
      // the digits is the order of the values. Nothing is converted to an integer, so a long run
      // of digits cannot overflow.
      if (numberX.size() != numberY.size()) return numberX.size() < numberY.size() ? -1 : 1;
      if (const int order = numberX.compare(numberY)) return order;
    } else if (const int order = QString::localeAwareCompare(x.toCaseFolded(), y.toCaseFolded())) {
      return order;
    }
  }
  // Every shared run is equal here, so the name with fewer runs comes first: "photo" before
  // "photo2". "a02" and "a2" give 0 although they differ.
  return int(left.size()) - int(right.size());
}

// Folders first, then by name.
void sortForReading(QList<QFileInfo>& entries) {
  // Names that compare equal, such as "a02" and "a2", keep the order of the directory listing.
  std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
    if (a.isDir() != b.isDir()) return a.isDir();
    return compareNames(a.fileName(), b.fileName()) < 0;
  });
}

}  // namespace

FilePickerPlaces FilePickerPlaces::ofThisUser() {
  const QString user = userName();
  return {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
          QDir::homePath(),
          {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user}};
}

FilePickerModel::FilePickerModel(FilePickerPlaces places, QObject* parent)
    : QAbstractListModel(parent), where_(std::move(places)) {
  // A stick plugged in or pulled out changes the places; a folder changed or
  // gone under the open listing is read again.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
    if (where_.removableBases.contains(path)) findPlaces();
    if (path == folder_) readFolder();
  });
}

// A word other than the two tested, "pictures" included, gets the full list of pictures.
QStringList FilePickerModel::acceptedSuffixes(const QString& accepts) {
  if (accepts == QLatin1String("media")) return pictureSuffixes + videoSuffixes;
  // The editor draws its pictures itself, and this platform decodes no HEIC.
  if (accepts == QLatin1String("templatePictures")) {
    QStringList drawn = pictureSuffixes;
    drawn.removeAll(QStringLiteral("heic"));
    return drawn;
  }
  return pictureSuffixes;
}

int FilePickerModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a row has no rows below it.
  return parent.isValid() ? 0 : entries_.size();
}

QVariant FilePickerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= entries_.size()) return {};
  const QFileInfo& entry = entries_.at(index.row());
  switch (role) {
    case nameRole:
      return entry.fileName();
    case pathRole:
      return entry.absoluteFilePath();
    case isFolderRole:
      return entry.isDir();
    case isVideoRole:
      return !entry.isDir() && isVideoFile(entry.fileName());
    case thumbnailRole:
      return entry.isDir() ? QString()
                           : QStringLiteral("image://%1/%2")
                                 .arg(QLatin1String(thumbnailProvider), thumbnailId(entry.absoluteFilePath()));
    default:
      return {};
  }
}

QHash<int, QByteArray> FilePickerModel::roleNames() const {
  return {{nameRole, "name"},
          {pathRole, "path"},
          {isFolderRole, "isFolder"},
          {isVideoRole, "isVideo"},
          {thumbnailRole, "thumbnail"}};
}

QString FilePickerModel::folderTitle() const {
  // With a place "Images" at /data/Pictures, the folder /data/Pictures/2024/Mai reads "Images  ›
  // 2024  ›  Mai". Outside the places the bare path is shown.
  const Place* place = placeOf(folder_);
  if (!place) return folder_;
  QStringList parts{place->name};
  parts += QDir(place->path).relativeFilePath(folder_).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  // relativeFilePath() gives "." for the place itself, which would otherwise follow its name.
  parts.removeAll(QStringLiteral("."));
  return parts.join(QStringLiteral("  ›  "));
}

bool FilePickerModel::canGoUp() const {
  const Place* place = placeOf(folder_);
  // The innermost place is the ceiling: from Pictures there is no way up to the home folder, even
  // when that is a place too.
  return place && place->path != folder_;
}

QVariantList FilePickerModel::places() const {
  QVariantList list;
  for (const Place& place : places_)
    list.append(QVariantMap{{QStringLiteral("name"), place.name},
                            {QStringLiteral("path"), place.path},
                            {QStringLiteral("kind"), place.kind}});
  return list;
}

QString FilePickerModel::currentPlace() const {
  const Place* place = placeOf(folder_);
  return place ? place->path : QString();
}

void FilePickerModel::begin(const QString& accepts) {
  // The suffixes must be set before setFolder(), which filters by them, and the places found
  // before the first is opened.
  accepted_ = acceptedSuffixes(accepts);
  findPlaces();
  setFolder(places_.isEmpty() ? where_.home : places_.first().path);
}

void FilePickerModel::openFolder(const QString& path) {
  setFolder(path);
}

void FilePickerModel::goUp() {
  // absolutePath() is the parent only because setFolder() stored the path without a trailing
  // slash; with one it would give the folder itself.
  if (canGoUp()) setFolder(QFileInfo(folder_).absolutePath());
}

QUrl FilePickerModel::activate(int row) {
  if (row < 0 || row >= entries_.size()) return {};
  // A copy, so that it outlives the clearing of entries_ in setFolder() and readFolder().
  const QFileInfo entry = entries_.at(row);
  if (entry.isDir()) {
    setFolder(entry.absoluteFilePath());
    return {};
  }
  // Asked of the disk anew, since the listed entry may carry what was cached when the folder was
  // read.
  if (!QFileInfo::exists(entry.absoluteFilePath())) {
    readFolder();
    return {};
  }
  return QUrl::fromLocalFile(entry.absoluteFilePath());
}

// The order counts: begin() opens the first place. Pictures is left out when it is no folder, and
// home then leads.
void FilePickerModel::findPlaces() {
  places_.clear();
  if (!where_.pictures.isEmpty() && QFileInfo(where_.pictures).isDir())
    places_.append({QCoreApplication::translate("Lumora", "Images"), QDir::cleanPath(where_.pictures),
                    QStringLiteral("pictures")});
  if (!where_.home.isEmpty())
    places_.append({QCoreApplication::translate("Lumora", "Dossier personnel"), QDir::cleanPath(where_.home),
                    QStringLiteral("home")});
  // Each folder directly under a base counts as a medium; a base that does not exist lists none.
  for (const QString& base : where_.removableBases)
    for (const QFileInfo& medium : QDir(base).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
      places_.append({medium.fileName(), medium.absoluteFilePath(), QStringLiteral("removable")});
  watch();
  emit placesChanged();
}

void FilePickerModel::setFolder(const QString& path) {
  // The cleaned form is what placeOf() and the watcher's handler compare with.
  folder_ = QDir::cleanPath(path);
  readFolder();
}

void FilePickerModel::readFolder() {
  beginResetModel();
  entries_.clear();
  message_.clear();
  const QFileInfo folder(folder_);
  // Tested before canList(), which fails for a missing folder too and would report it as access
  // refused.
  if (!folder.isDir()) {
    message_ =
        QCoreApplication::translate("Lumora", "Ce dossier n'est plus disponible. Choisissez un autre emplacement.");
  } else if (!canList(folder_)) {
    message_ = QCoreApplication::translate("Lumora", "Ce dossier ne peut pas être lu : accès refusé.");
  } else {
    // Hidden entries stay out, as QDir lists them only on request. The suffix is what follows the
    // last dot, so "a.b.JPG" counts as "jpg".
    for (const QFileInfo& entry : QDir(folder_).entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot))
      if (entry.isDir() || accepted_.contains(entry.suffix().toLower())) entries_.append(entry);
    sortForReading(entries_);
    // Subfolders count as content: a folder holding nothing else gets no message.
    if (entries_.isEmpty())
      message_ = accepted_.contains(videoSuffixes.first())
                     ? QCoreApplication::translate("Lumora", "Aucune image ni vidéo dans ce dossier.")
                     : QCoreApplication::translate("Lumora", "Aucune image dans ce dossier.");
  }
  endResetModel();
  // Renewed after each reading, because QFileSystemWatcher drops a directory that was removed,
  // even if it comes back later.
  watch();
  emit folderChanged();
}

void FilePickerModel::watch() {
  // Only what changes is unwatched: a change already under way stays reported.
  QStringList wanted;
  for (const QString& base : where_.removableBases)
    if (QFileInfo(base).isDir()) wanted.append(base);
  if (canList(folder_)) wanted.append(folder_);
  QStringList stale;
  for (const QString& path : watcher_.directories())
    if (!wanted.contains(path)) stale.append(path);
  if (!stale.isEmpty()) watcher_.removePaths(stale);
  wanted.removeIf([&](const QString& path) { return watcher_.directories().contains(path); });
  // The open folder may itself be a removable base and so stand in the list twice.
  wanted.removeDuplicates();
  if (!wanted.isEmpty()) watcher_.addPaths(wanted);
}

// The pointer reaches into places_ and ends with the next findPlaces(), so callers use it at once
// and do not keep it.
const FilePickerModel::Place* FilePickerModel::placeOf(const QString& path) const {
  // The innermost place holding it: Pictures rather than the home folder around it.
  const Place* found = nullptr;
  // Two places that hold the same path lie one within the other, so the longer path is the inner
  // one.
  for (const Place& place : places_)
    if (isWithin(path, place.path) && (!found || place.path.size() > found->path.size())) found = &place;
  return found;
}

// Judged by the suffix alone; the file is not opened and need not exist.
bool FilePickerModel::isVideoFile(const QString& path) {
  return videoSuffixes.contains(QFileInfo(path).suffix().toLower());
}

// Any file name survives the trip through an image URL: no character of it is
// read as a query, a fragment or an escape.
QString FilePickerModel::thumbnailId(const QString& path) {
  return QString::fromLatin1(path.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Undoes thumbnailId(). Both must use the same URL alphabet, or ids with "-" or "_" would not give
// their path back.
QString FilePickerModel::pathOfThumbnail(const QString& id) {
  return QString::fromUtf8(
      QByteArray::fromBase64(id.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace lumora

#include "moc_FilePickerModel.cpp"
