#pragma once

#include "core/SerialQueue.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace lumora {

// Brings a picture or video into one screensaver folder of an event under its
// own name, replacing the file of that name. The copy goes to a temporary file
// beside it and takes the name in one step, so the previous file stays whole
// until the new one is complete; the file the setting named before is removed
// only afterwards, only when it is another file, and only from that folder.
class ScreensaverMediaImport : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)
  Q_PROPERTY(QString message READ message NOTIFY messageChanged)

 public:
  struct Result {
    QString path;     // the file in the folder, empty on failure
    QString message;  // what the operator reads on failure
  };
  using Completion = std::function<void(const Result&)>;

  explicit ScreensaverMediaImport(QObject* parent = nullptr);
  ~ScreensaverMediaImport() override;

  // Pictures, "LumoraApp/Events/", the event's folder, "/0_Screensaver/", the use's folder.
  static QString folderFor(const QString& picturesFolder, const QString& eventFolderName, const QString& subfolder);

  bool isImporting() const { return pending_ > 0; }
  QString message() const { return message_; }
  void clearMessage() { setMessage({}); }

  // `previousPath` is what the setting names now; `done` runs on the main thread.
  void importFile(const QString& sourcePath, const QString& folder, const QString& previousPath, Completion done);

  // The queue that reads and copies; tests wait on it.
  SerialQueue& copyQueue() { return queue_; }

 signals:
  void isImportingChanged();
  void messageChanged();

 private:
  static Result copy(const QString& sourcePath, const QString& folder, const QString& previousPath);
  void setMessage(const QString& message);

  QPointer<ScreensaverMediaImport> self_;
  int pending_ = 0;
  QString message_;
  // Last: drained before the rest goes.
  SerialQueue queue_{QStringLiteral("com.lumora.screensaverImportQueue")};
};

}  // namespace lumora
