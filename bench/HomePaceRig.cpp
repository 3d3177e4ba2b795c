// The two helpers of bench/home-pace.sh.
//   lumora_home_pace_rig prepare   the booth's settings (LUMORA_SETTINGS_FILE) hold
//                                  one event that opens on the home screen, with the
//                                  live view there, and the keyring of this session
//                                  an offline sign-in: the booth starts on home
//                                  without a backend.
//   lumora_home_pace_rig bare      the peer: a bare 1280x800 Qt Quick window that
//                                  shows the simulated Canon body's live view at
//                                  the booth's pace (a frame every 42 ms), through
//                                  the booth's own live-view item, and nothing else.
#include "cloud/OfflineCredentialCache.h"
#include "core/NotificationCenter.h"
#include "core/SecureStore.h"
#include "core/UserDefaults.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonEvfFrameReader.h"
#include "devices/canon/CanonEvfPreviewView.h"
#include "platform/canon/SimulatedCanonSdk.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace lumora;

namespace {

int prepare() {
  UserDefaults& defaults = UserDefaults::shared();
  AppSettings settings(defaults, SecureStore::shared());
  BoothEvent event = BoothEvent::makeFallback();
  event.name = QStringLiteral("Mesure");
  event.config.showLiveViewOnHome = true;
  event.config.photoSource = QStringLiteral("canon");
  // The Canon live view is off by default: without it home would show the
  // webcam preview (the synthetic one at 15 frames a second), not the stream
  // the bare window shows.
  event.config.canonEvfEnabled = true;
  settings.setAllEvents({event});
  settings.setActiveEvent(event);
  defaults.setValue(QStringLiteral("autoLaunchEventID"), event.id);
  defaults.sync();
  // A small digest count: only its presence matters to the start.
  OfflineCredentialCache(SecureStore::shared(), defaults, 1).save(QStringLiteral("mesure@lumora.local"),
                                                                   QStringLiteral("mesure"));
  return 0;
}

int bare(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  canon::SimulatedCanonSdk body;
  canon::SdkRef camera = canon::kNoRef;
  body.initializeSdk();
  canon::SdkRef list = canon::kNoRef;
  body.getCameraList(&list);
  body.getChildAtIndex(list, 0, &camera);
  body.release(list);
  body.openSession(camera);
  canon::writeProperty(body, camera, canon::property::evfMode, canon::value::evfModeOn);
  canon::writeProperty(body, camera, canon::property::evfOutputDevice, canon::value::evfOutputDevicePc);

  QQuickWindow window;
  window.resize(1280, 800);
  CanonEvfPreviewView preview(NotificationCenter::shared());
  preview.setParentItem(window.contentItem());
  preview.setSize(window.size());
  QTimer frames;
  QObject::connect(&frames, &QTimer::timeout, [&] {
    const CanonEvfFrame frame = readEvfFrame(body, camera);
    NotificationCenter::shared().post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame.image}});
  });
  // The booth's Canon controller asks for a live-view frame every 42 ms.
  frames.start(42);
  window.show();
  const int code = app.exec();
  body.closeSession(camera);
  body.release(camera);
  body.terminateSdk();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  if (argc >= 2 && std::strcmp(argv[1], "prepare") == 0) {
    QCoreApplication app(argc, argv);
    return prepare();
  }
  if (argc >= 2 && std::strcmp(argv[1], "bare") == 0) return bare(argc, argv);
  std::fprintf(stderr, "usage: %s prepare|bare\n", argv[0]);
  return 2;
}
