#pragma once

#include "ScriptedDevices.h"
#include "modes/video/VideoViewModel.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/OwnTemporaryFolder.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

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
        [this](const QString& eventName) { reports << eventName; }, [this] { ++homes; }, uuids});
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
  int servoTurns = 0;
  int homes = 0;
  QStringList reports;
};

}  // namespace lumora::test
