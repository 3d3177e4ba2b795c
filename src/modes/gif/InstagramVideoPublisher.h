#pragma once

#include "cloud/backend/BackendClient.h"
#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "photo/InstagramPublisher.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace lumora {

// Where an MP4 export ended: its file, or the "Export" failure (code 0).
struct Mp4Export {
  QString path;
  std::optional<IGError> error;
};

// Publishes an animation's frames on the event's Instagram account as a
// short video: the operator's overlay over each frame, an H.264 MP4 of at
// least 4 s, an upload to the backend's public storage, then the Graph API's
// container, status polls and publication. The GIF and boomerang modes share it.
class InstagramVideoPublisher : public QObject {
  Q_OBJECT

 public:
  using Completion = InstagramPublisher::Completion;

  struct Collaborators {
    Scheduler& scheduler;
    BackendClient& backend;
    InstagramPublisher& graph;
    // Where the MP4 waits for its upload.
    QString temporaryFolder;
  };

  static constexpr int videoFramesPerSecond = 30;
  static constexpr double minimumSeconds = 4.0;
  // The storage has no time-out of its own: a publication must always end.
  static constexpr Scheduler::Duration uploadTimeout{60000};

  explicit InstagramVideoPublisher(Collaborators collaborators, QObject* parent = nullptr);
  ~InstagramVideoPublisher() override;

  // Writes the frames, each held trunc(frameDelay × 30) video frames at 30 fps,
  // as many whole passes as make 4 s, at the first frame's size rounded down
  // to even numbers (other sizes are stretched to it), into
  // "ig_video_<UUID>.mp4" in `folder`. Any thread. A failed write leaves no file.
  static Mp4Export exportMP4(const QList<QImage>& frames, double frameDelay, const QString& folder);

  // Overlay and export on a worker thread, then upload and publish. `stillWanted`
  // is asked before the upload: when it says no, the task ends silently.
  // `completion` runs on the main thread, unless the task ended silently.
  void share(const QList<QImage>& frames, double frameDelay, const InstagramSettings& settings,
             std::function<bool()> stillWanted, Completion completion);

 private:
  void upload(const QByteArray& video, const QString& fileName, const InstagramSettings& settings,
              Completion completion);

  Collaborators c_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Last member: it finishes its work before the rest goes away.
  SerialQueue exportQueue_{QStringLiteral("com.lumora.instagramVideoQueue")};
};

}  // namespace lumora
