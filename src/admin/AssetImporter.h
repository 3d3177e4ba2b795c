#pragma once

#include "core/SerialQueue.h"
#include "core/UuidSource.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace lumora {

// Brings an image or video the operator chose into one of the booth's own
// folders, under a new unique name, so a setting never points at a file on a
// removable stick. The content is checked and the copy made on the importer's
// own queue, since a video can take long to copy; the answer comes on the main
// thread, with the copy's path only once the copy is complete.
class AssetImporter : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)

 public:
  struct Result {
    QString path;     // the copy, empty on failure
    QString message;  // what the operator reads on failure, empty on success
    bool succeeded() const { return !path.isEmpty(); }
  };
  using Completion = std::function<void(const Result&)>;

  explicit AssetImporter(UuidSource& uuids, QObject* parent = nullptr);
  ~AssetImporter() override;

  static AssetImporter& shared();

  // The folder of the second display's media: "LumoraApp/MonitorAssets" in
  // the user's Pictures folder.
  static QString monitorAssetsFolder();

  // Copies `sourcePath` into `folder` as "<UUID>_<file name>". A file whose
  // content is neither an image nor a video is refused without a copy.
  void importFile(const QString& sourcePath, const QString& folder, Completion done);

  // Whether the file's content is a picture or a video, whatever its name says.
  static bool holdsImageOrVideo(const QString& path);

  bool isImporting() const { return pending_ > 0; }
  // The queue that reads and copies; tests wait on it.
  SerialQueue& copyQueue() { return queue_; }

 signals:
  void isImportingChanged();

 private:
  static Result copy(const QString& sourcePath, const QString& destination);
  void finished(const Result& result, const Completion& done);

  UuidSource& uuids_;
  QPointer<AssetImporter> self_;
  int pending_ = 0;
  // Last: drained before the rest goes.
  SerialQueue queue_{QStringLiteral("com.lumora.assetImportQueue")};
};

}  // namespace lumora
