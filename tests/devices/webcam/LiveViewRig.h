#pragma once

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "devices/webcam/LiveViewManager.h"
#include "platform/power/SleepInhibitor.h"
#include "platform/video/SyntheticVideoBackend.h"
#include "support/VirtualScheduler.h"

#include <chrono>
#include <memory>

namespace lumora::test {

class RecordingSleepInhibitor final : public power::SleepInhibitor {
 public:
  bool begin(const QString& reason) override {
    reasons << reason;
    held = true;
    return true;
  }
  void end() override {
    ++ends;
    held = false;
  }
  QStringList reasons;
  int ends = 0;
  bool held = false;
};

// The webcam controller on the synthetic camera, in virtual time.
class LiveViewRig {
 public:
  using Duration = std::chrono::milliseconds;

  explicit LiveViewRig(QList<video::VideoDevice> devices = {video::SyntheticVideoBackend::testPatternDevice()});

  // Lets the session queue and the main thread hand work to each other until
  // both are idle. False when the queue is still blocked after `patience` of
  // real time: it is waiting for a device answer or a time-out. The default is
  // generous because a queue that does unblock may first work through many
  // frames, and a loaded test machine under sanitizers takes its time; tests
  // that expect a blocked queue pass a short patience. A rig settling other
  // queues around this one passes fewer rounds and repeats as it needs.
  bool settle(Duration patience = Duration(20000), int rounds = 4);
  // Advances virtual time in one go, then settles.
  bool advance(Duration span, Duration patience = Duration(20000));
  // Advances virtual time in steps of one frame, settling after each.
  void run(Duration span);
  // Starts the preview on the first camera and waits for it to run.
  void startPreview();

  int sessionStarts() const { return sessionStarts_; }
  bool logged(const QString& line) const { return log.lines().contains(line); }

  LogCapture log;
  VirtualScheduler scheduler;
  NotificationCenter notifications;
  video::SyntheticVideoBackend backend;
  RecordingSleepInhibitor inhibitor;
  std::unique_ptr<LiveViewManager> manager;
  int frameCount = 0;
  QImage firstFrame;
  QImage lastFrame;

 private:
  QObject observer_;
  int sessionStarts_ = 0;
};

}  // namespace lumora::test
