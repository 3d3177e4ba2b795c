/*
 * Plays the booth's camera recorder and microphone for the view model tests, so that a test picks
 * how a take ends while the files handed over are real ones made by the TestClips helpers.
 * Starting a take stores the caller's completion, and ending it moves that completion out and
 * calls it with a file or an error. Public counters and lists record the calls for tests to
 * compare. The ending is read when the take stops, so it may be set at any moment before that.
 */
#pragma once

#include "TestClips.h"
#include "core/SerialQueue.h"
#include "devices/audio/AudioCaptureManager.h"
#include "devices/recording/VideoRecordingSource.h"
#include "modes/video/VideoViewModel.h"

#include <QDir>
#include <QStringList>
#include <QUuid>

namespace lumora::test {

// A clip recorder that ends each clip as the test scripts it, on the main
// thread like the booth's recorders: a one-second clip, an error, or nothing.
class ScriptedRecorder final : public VideoRecordingSource {
 public:
  enum class Ending { clip, notAClip, error, nothing };

  void startRecording(const QString& file, Completion completion) override {
    ++starts;
    file_ = file;
    pending_ = std::move(completion);
  }
  void stopRecording() override {
    ++stops;
    // A stop with no take running is counted but delivers nothing, so two stops in a row complete
    // a take once.
    if (!pending_) return;
    Completion done = std::move(pending_);
    // Moving alone need not leave the member empty, and the check above relies on it being empty.
    pending_ = nullptr;
    const QString file = file_;
    std::optional<RecordingError> error;
    QString delivered = file;
    switch (ending) {
      case Ending::clip: writeQuadrantClip(file, {480, 270}, 1.0); break;
      case Ending::notAClip: writeToneWav(file, 0.5); break;
      case Ending::error:
        error = RecordingError{QStringLiteral("LiveViewManager"), 1, QStringLiteral("Connexion vidéo introuvable.")};
        delivered.clear();
        break;
      case Ending::nothing: delivered.clear(); break;
    }
    // The lambda holds copies and no `this`, so a later start that changes file_ cannot alter what
    // this take delivers.
    SerialQueue::toMain([done, delivered, error] { done(delivered, error); });
  }

  Ending ending = Ending::clip;
  int starts = 0;
  int stops = 0;

 private:
  QString file_;
  Completion pending_;
};

// A microphone whose takes end as the test scripts them, joined by the real mux.
class ScriptedMicrophone {
 public:
  // `fails` ends the take when stopped with no file and an error.
  enum class Ending { whenStopped, byTest, never, fails };

  // The callbacks capture `this`, so this object has to outlive the view model that holds them.
  VideoViewModel::Microphone microphone() {
    return {[this](const QString& id) { prepared << id; },
            [this](const QString& id, VideoViewModel::Completion done) {
              started << id;
              // No microphone is answered at once with neither file nor error, and nothing stays
              // pending, so a later finishTake() does nothing.
              if (id.isEmpty()) {
                done({}, std::nullopt);
                return;
              }
              pending_ = std::move(done);
            },
            [this] {
              ++stopRecordings;
              // With byTest and never, stopping is merely counted; under byTest the test calls
              // finishTake() itself.
              if (ending == Ending::whenStopped) SerialQueue::toMain([this] { finishTake(); });
              if (ending == Ending::fails) SerialQueue::toMain([this] { failTake(); });
            },
            [this] {
              ++stops;
              // Drops the completion uncalled, so a finishTake() or failTake() that comes
              // afterwards returns at its first check.
              pending_ = nullptr;
            },
            [this](const QString& video, const QString& audio, VideoViewModel::Completion done) {
              ++muxes;
              AudioCaptureManager::mux(video, audio, std::move(done));
            },
            [](const QString& file) { AudioCaptureManager::discardTemporaryFile(file); }};
  }

  void finishTake() {
    if (!pending_) return;
    const QString file = QDir::tempPath() + QStringLiteral("/audio_") + uuidText(QUuid::createUuid()) + QStringLiteral(".wav");
    writeToneWav(file, toneSeconds);
    VideoViewModel::Completion done = std::move(pending_);
    // Cleared before the call, because `done` may start another take, whose completion would
    // otherwise be wiped here.
    pending_ = nullptr;
    done(file, std::nullopt);
  }

  void failTake() {
    if (!pending_) return;
    VideoViewModel::Completion done = std::move(pending_);
    pending_ = nullptr;
    done({}, RecordingError{QStringLiteral("AudioCaptureManager"), 2, QStringLiteral("Micro débranché.")});
  }

  Ending ending = Ending::whenStopped;
  double toneSeconds = 0.6;
  QStringList prepared;
  QStringList started;
  int stopRecordings = 0;
  int stops = 0;
  int muxes = 0;

 private:
  VideoViewModel::Completion pending_;
};

}  // namespace lumora::test
