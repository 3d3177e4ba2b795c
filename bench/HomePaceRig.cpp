// The helpers of bench/home-pace.sh.
//   lumora_home_pace_rig prepare [still]
//                                  the booth's settings (LUMORA_SETTINGS_FILE) hold
//                                  one event that opens on the home screen, with the
//                                  live view there (or, with "still", a black
//                                  background instead), and the keyring of this
//                                  session an offline sign-in: the booth starts on
//                                  home without a backend.
//   lumora_home_pace_rig bare      the peer of home over the live view: a bare
//                                  1280x800 Qt Quick window that shows the simulated
//                                  Canon body's live view at the booth's pace (a
//                                  frame every 42 ms), through the booth's own
//                                  live-view item, and nothing else.
//   lumora_home_pace_rig motions   the peer of home without the live view: a bare
//                                  1280x800 Qt Quick window on black that shows the
//                                  glyphs of that event's dock, through the booth's
//                                  own animated glyph at the dock's size in that
//                                  window, and nothing else.
#include "cloud/OfflineCredentialCache.h"
#include "core/NotificationCenter.h"
#include "core/SecureStore.h"
#include "core/UserDefaults.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonEvfFrameReader.h"
#include "devices/canon/CanonEvfPreviewView.h"
#include "home/ModeDock.h"
#include "platform/canon/SimulatedCanonSdk.h"
#include "settings/AppSettings.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>

Q_IMPORT_QML_PLUGIN(LumoraPlugin)

using namespace lumora;

namespace {

// The event both programs show: the fallback event's modes, its dock.
BoothEvent measuredEvent(bool liveOnHome) {
  BoothEvent event = BoothEvent::makeFallback();
  event.name = QStringLiteral("Mesure");
  event.config.showLiveViewOnHome = liveOnHome;
  event.config.photoSource = QStringLiteral("canon");
  // The Canon live view is off by default: without it home would show the
  // webcam preview (the synthetic one at 15 frames a second), not the stream
  // the bare window shows.
  event.config.canonEvfEnabled = true;
  return event;
}

int prepare(bool liveOnHome) {
  UserDefaults& defaults = UserDefaults::shared();
  AppSettings settings(defaults, SecureStore::shared());
  const BoothEvent event = measuredEvent(liveOnHome);
  settings.setAllEvents({event});
  settings.setActiveEvent(event);
  defaults.setValue(QStringLiteral("autoLaunchEventID"), event.id);
  defaults.sync();
  // A small digest count: only its presence matters to the start.
  OfflineCredentialCache(SecureStore::shared(), defaults, 1)
      .save(QStringLiteral("mesure@lumora.local"), QStringLiteral("mesure"));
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

// The dock's glyphs laid out in a row on black as the dock holds them; only
// the glyphs, which are all that moves on home without the live view.
constexpr char motionsScene[] = R"(
import QtQuick
import QtQuick.Window
import Lumora

Window {
    id: window
    required property var titles
    required property real faceSize
    required property real spacing
    width: 1280
    height: 800
    color: "black"
    visible: true
    Row {
        anchors.centerIn: parent
        spacing: window.spacing
        Repeater {
            model: titles
            PremiumAnimatedIcon { required property string modelData; title: modelData; size: faceSize }
        }
    }
}
)";

int motions(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const EventConfig config = measuredEvent(false).config;
  const QList<DockButton> buttons = dockButtons(config);
  QStringList titles;
  bool hasSeparator = false;
  for (const DockButton& button : buttons) {
    titles.append(button.iconName);
    hasSeparator = hasSeparator || button.mode == AppMode::gallery;
  }
  const DockFit fit = DockFit::in(1280, 800, int(buttons.size()), hasSeparator, config.homeButtonSize);
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  engine.setInitialProperties({{QStringLiteral("titles"), titles},
                               {QStringLiteral("faceSize"), fit.metrics.faceSize},
                               {QStringLiteral("spacing"), fit.spacing}});
  engine.loadData(motionsScene);
  if (engine.rootObjects().isEmpty()) return 1;
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  if (argc >= 2 && std::strcmp(argv[1], "prepare") == 0) {
    QCoreApplication app(argc, argv);
    return prepare(!(argc >= 3 && std::strcmp(argv[2], "still") == 0));
  }
  if (argc >= 2 && std::strcmp(argv[1], "bare") == 0) return bare(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "motions") == 0) return motions(argc, argv);
  std::fprintf(stderr, "usage: %s prepare [still]|bare|motions\n", argv[0]);
  return 2;
}
