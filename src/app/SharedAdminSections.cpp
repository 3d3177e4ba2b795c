// The admin sections over the shared services, wired here, where every
// subsystem is linked.

#include "admin/AdminCloudSettingsModel.h"
#include "admin/AdminEventCloudSettingsModel.h"
#include "admin/AdminEventSettingsModel.h"
#include "cloud/CloudSyncManager.h"
#include "core/Scheduler.h"
#include "core/SharedInstances.h"
#include "core/UserDefaults.h"
#include "core/UuidSource.h"
#include "gallery/GalleryManager.h"
#include "photo/PrintTracker.h"

#include <QStandardPaths>

namespace lumora {

// The model is built on the first call and handed to SharedInstances::keep; the static holds a
// reference, so later calls return the same object. Its arguments are evaluated first, so a
// service they create is made before the model that uses it.
AdminEventSettingsModel& AdminEventSettingsModel::shared() {
  // The pictures folder is read once, here; value(0) gives an empty string when the platform names
  // none.
  static AdminEventSettingsModel& model =
      SharedInstances::keep(std::unique_ptr<AdminEventSettingsModel>(new AdminEventSettingsModel({
          AppSettings::shared(),
          UserDefaults::shared(),
          CloudSyncManager::shared(),
          QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0),
          [](const QString& folderName) { GalleryManager::shared().setActiveEventFolderName(folderName); },
          [](const QString& oldFolder, const QString& newFolder) {
            // The tracker is looked up when a folder is renamed, not when the model is built, so
            // opening the settings does not create it.
            PrintTracker::shared().repointFolder(oldFolder, newFolder);
          },
      })));
  return model;
}

AdminCloudSettingsModel& AdminCloudSettingsModel::shared() {
  static AdminCloudSettingsModel& model = SharedInstances::keep(std::unique_ptr<AdminCloudSettingsModel>(
      new AdminCloudSettingsModel(CloudSyncManager::shared(), AppSettings::shared())));
  return model;
}

// The scheduler and the source of identifiers are passed in rather than looked up inside the
// model.
AdminEventCloudSettingsModel& AdminEventCloudSettingsModel::shared() {
  static AdminEventCloudSettingsModel& model =
      SharedInstances::keep(std::unique_ptr<AdminEventCloudSettingsModel>(new AdminEventCloudSettingsModel(
          {EventCloudManager::shared(), AppSettings::shared(), Scheduler::shared(), UuidSource::random()})));
  return model;
}

}  // namespace lumora
