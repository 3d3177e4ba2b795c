#pragma once

#include "ScriptedDevices.h"
#include "modes/video/VideoGuestbookViewModel.h"
#include "modes/video/VideoViewModel.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/OwnTemporaryFolder.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace lumora::test {

// What a visit of the video message mode works with: real settings, gallery
// and upload queue in temporary folders, virtual time, scripted recorders and
// microphone, and counts of what it asked of the shell.
struct VideoRig {
  VideoRig() {
    configure([](EventConfig& c) {
      c.audioInputDeviceID = QStringLiteral("usb-microphone");
      c.firstPhotoCountdown = 3;
      c.videoDuration = 12;
    });
    gallery.setActiveEventFolderName(settings.activeEvent().safeFolderName());
    defaults.setValue(QStringLiteral("enableArduinoPower"), true);
  }

  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& e) { change(e.config); });
  }

  std::unique_ptr<VideoViewModel> newVisit(GalleryManager& store) {
    return std::make_unique<VideoViewModel>(VideoViewModel::Collaborators{
        scheduler, settings, defaults, [this] { ++servoTurns; }, canon, webcam, mic.microphone(), store, cloud,
        [this](const QString& eventName) { reports << eventName; }, [this] { ++homes; }, uuids,
        [this] { return !guest; }});
  }

  // A guestbook visit over the same devices, storing under `pictures`.
  std::unique_ptr<VideoGuestbookViewModel> newGuestbookVisit() {
    return std::make_unique<VideoGuestbookViewModel>(VideoGuestbookViewModel::Collaborators{
        scheduler, settings, defaults, [this] { ++servoTurns; }, canon, webcam,
        {[this](const QString& id, bool force) { previews << id + (force ? QStringLiteral(" forced") : QString()); },
         [this] { ++previewStops; }},
        mic.microphone(), [this](const QString& id) { metered << id; }, cloud,
        [this](const QString& eventName) { reports << eventName; }, pictures(), [this] { ++homes; }, uuids});
  }
  // Lets the export queue and the main thread's hand-backs run.
  static void settle() {
    for (int round = 0; round < 3; ++round) {
      VideoViewModel::exportQueue().sync([] {});
      QCoreApplication::processEvents();
    }
  }

  QString pictures() const { return dir.filePath(QStringLiteral("Pictures")); }
  QString guestbookFolder() const {
    return pictures() + QStringLiteral("/LumoraApp/Events/") + settings.activeEvent().safeFolderName() +
           QStringLiteral("/4_Videos_Guestbook");
  }

  OwnTemporaryFolder temporary;
  QTemporaryDir dir;
  VirtualScheduler scheduler;
  SequentialUuidSource uuids;
  FixedClock clock;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  GalleryManager gallery{dir.filePath(QStringLiteral("Pictures")), defaults, clock};
  CloudSyncManager cloud{nullptr};
  ScriptedRecorder canon;
  ScriptedRecorder webcam;
  ScriptedMicrophone mic;
  QStringList previews;  // the camera of each start, " forced" for a forced restart
  int previewStops = 0;
  QStringList metered;
  int servoTurns = 0;
  int homes = 0;
  bool guest = false;  // the session of the guest entry, with no account
  QStringList reports;
};

}  // namespace lumora::test
