// The helpers of bench/home-pace.sh and of the idle benchmark.
//   lumora_home_pace_rig prepare [still|screensaver]
//                                  the booth's settings (LUMORA_SETTINGS_FILE) hold
//                                  one event that opens on the home screen, with the
//                                  live view there (or, with "still", a black
//                                  background instead), and the keyring of this
//                                  session an offline sign-in: the booth starts on
//                                  home without a backend. With "screensaver", the
//                                  booth goes idle a second after it starts and shows
//                                  the slideshow of three designs written into the
//                                  event's gallery, over home and its live view,
//                                  with the camera's mirror left up.
//   lumora_home_pace_rig bare      the peer of home over the live view: a bare
//                                  1280x800 Qt Quick window that shows the simulated
//                                  Canon body's live view at the booth's pace (a
//                                  frame every 42 ms) as plain Qt Quick shows a
//                                  stream of pictures: a painted item that draws
//                                  each frame over the window, filling it, and
//                                  nothing else.
//   lumora_home_pace_rig motions   the peer of home without the live view: a bare
//                                  1280x800 Qt Quick window on black that shows the
//                                  icons of that event's dock at the dock's size in
//                                  that window, as plain Qt Quick draws them: each a
//                                  light rounded square (a Rectangle with the face's
//                                  gradient) under the booth's own animated glyph,
//                                  and nothing else.
//   lumora_home_pace_rig plain-motions
//                                  the same icons with the same motions run by Qt
//                                  Quick's own animations on plain Text glyphs and
//                                  rectangles, with none of the booth's icon.
//   lumora_home_pace_rig slideshow the peer of the screensaver: a bare 1280x800 Qt
//                                  Quick window that shows the same designs, newest
//                                  first, as plainly as Qt Quick shows pictures: each
//                                  read when it comes, a change every 5 s cross-faded
//                                  over 1.5 s, and the slow zoom from 1 to 1.2 and
//                                  back, 4 s each way.
#include "cloud/OfflineCredentialCache.h"
#include "core/SecureStore.h"
#include "core/UserDefaults.h"
#include "devices/canon/CanonEvfFrameReader.h"
#include "home/ModeDock.h"
#include "photo/EventFolders.h"
#include "platform/canon/SimulatedCanonSdk.h"
#include "platform/scene/SimulatedScene.h"
#include "settings/AppSettings.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstring>

Q_IMPORT_QML_PLUGIN(LumoraPlugin)

using namespace lumora;

namespace {

enum class Scene { live, still, screensaver };

// The event both programs show: the fallback event's modes, its dock.
BoothEvent measuredEvent(Scene scene) {
  BoothEvent event = BoothEvent::makeFallback();
  event.name = QStringLiteral("Mesure");
  event.config.showLiveViewOnHome = scene != Scene::still;
  // Home is measured awake, the screensaver from the booth's first second.
  event.config.screensaverEnabled = scene == Scene::screensaver;
  event.config.screensaverTimeout = 1;
  // The mirror stays up: only the booth's own rule rests the live view.
  event.config.screensaverCanonMirrorDown = false;
  event.config.photoSource = QStringLiteral("canon");
  // The Canon live view is off by default: without it home would show the
  // webcam preview (the synthetic one at 15 frames a second), not the stream
  // the bare window shows.
  event.config.canonEvfEnabled = true;
  return event;
}

// The event's designs, where the gallery lists them.
QString designsFolder(const BoothEvent& event) {
  const QString pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
  return QDir(pictures).filePath(EventFolders::eventsRoot + event.safeFolderName() + u'/' +
                                 EventFolders::designsDigitaux);
}

// Three designs of a print's size, a minute apart, the first the oldest.
bool writeDesigns(const BoothEvent& event) {
  const QDir folder(designsFolder(event));
  if (!folder.mkpath(QStringLiteral("."))) return false;
  const QDateTime made = QDateTime::currentDateTime().addSecs(-600);
  for (int i = 0; i < 3; ++i) {
    const QString path = folder.filePath(QStringLiteral("design_%1.jpg").arg(i));
    const QImage design = SimulatedScene::draw(QSize(1843, 1240), i / 3.0);
    if (!design.save(path, "JPEG", 90)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(made.addSecs(60 * i), QFileDevice::FileModificationTime))
      return false;
  }
  return true;
}

// The designs in a folder as the gallery lists them: newest first.
QStringList designUrls(const QString& folder) {
  QStringList urls;
  for (const QFileInfo& design : QDir(folder).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Time))
    urls.append(QUrl::fromLocalFile(design.absoluteFilePath()).toString());
  return urls;
}

int prepare(Scene scene) {
  UserDefaults& defaults = UserDefaults::shared();
  AppSettings settings(defaults, SecureStore::shared());
  const BoothEvent event = measuredEvent(scene);
  if (scene == Scene::screensaver && !writeDesigns(event)) {
    std::fprintf(stderr, "the designs could not be written\n");
    return 1;
  }
  settings.setAllEvents({event});
  settings.setActiveEvent(event);
  defaults.setValue(QStringLiteral("autoLaunchEventID"), event.id);
  defaults.sync();
  // A small digest count: only its presence matters to the start.
  OfflineCredentialCache(SecureStore::shared(), defaults, 1)
      .save(QStringLiteral("mesure@lumora.local"), QStringLiteral("mesure"));
  return 0;
}

// The latest picture of a stream, drawn over the item and filling it, cut
// where it overflows: a plain painted item.
class PaintedStream : public QQuickPaintedItem {
 public:
  PaintedStream() {
    setFillColor(Qt::black);
    setOpaquePainting(true);
  }
  void show(const QImage& frame) {
    if (frame.isNull()) return;
    frame_ = frame;
    update();
  }
  void paint(QPainter* painter) override {
    if (frame_.isNull()) return;
    const QSizeF filled = QSizeF(frame_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(QPointF((width() - filled.width()) / 2, (height() - filled.height()) / 2), filled),
                       frame_);
  }

 private:
  QImage frame_;
};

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
  PaintedStream preview;
  preview.setParentItem(window.contentItem());
  preview.setSize(window.size());
  QTimer frames;
  QObject::connect(&frames, &QTimer::timeout, [&] { preview.show(readEvfFrame(body, camera).image); });
  // The booth's Canon controller asks for a live-view frame every 42 ms.
  frames.start(42);
  window.show();
  const int code = app.exec();
  body.closeSession(camera);
  body.release(camera);
  body.terminateSdk();
  return code;
}

// The dock's icons laid out in a row on black as the dock holds them: the
// light squares and their glyphs, which are all that moves on home without
// the live view; no plate, caption, shadow or other control. %1 is the
// scene's own imports, %2 what each square shows.
constexpr char dockScene[] = R"(
import QtQuick
import QtQuick.Window
%1

Window {
    id: window
    required property var titles
    required property real faceSize
    required property real cornerRadius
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
            Rectangle {
                id: face
                required property string modelData
                width: faceSize
                height: faceSize
                radius: cornerRadius
                gradient: Gradient {
                    GradientStop { position: 0; color: "white" }
                    GradientStop { position: 0.5; color: Qt.rgba(0.965, 0.965, 0.965, 1) }
                    GradientStop { position: 1; color: Qt.rgba(0.86, 0.86, 0.86, 1) }
                }
%2
            }
        }
    }
}
)";

// The booth's own animated glyph with its pacing.
constexpr char boothIcon[] = R"(
                PremiumAnimatedIcon { title: face.modelData; size: faceSize }
)";

// The same icons moving as plain Qt Quick moves them: each glyph a Text, its
// motions (the camera's and the arrows' breathing, the camera's flash, the
// video's blinking dot, the film's drift, the arrows' turn every 5 s, the
// envelope opening and closing, the photo's shine sweeping every 4 s) run by
// Qt Quick's own animations at every frame, with none of the booth's pacing.
constexpr char plainIcon[] = R"(
                readonly property real glyphSize: 0.46 * faceSize
                property bool envelopeOpen: false
                Text {
                    id: glyph
                    anchors.centerIn: parent
                    font.pixelSize: face.glyphSize
                    color: Qt.rgba(0.2, 0.2, 0.2, 1)
                    text: ({ "camera": "◉", "film": "▤", "arrow.clockwise": "⟳", "video": "▶",
                             "photo.on.rectangle": "▣" })[face.modelData]
                          ?? (face.envelopeOpen ? "▭" : "✉")
                    SequentialAnimation on scale {
                        running: face.modelData === "camera" || face.modelData === "arrow.clockwise"
                        loops: Animation.Infinite
                        NumberAnimation { to: face.modelData === "camera" ? 1.05 : 1.03
                                          duration: face.modelData === "camera" ? 2000 : 1200
                                          easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 1; duration: face.modelData === "camera" ? 2000 : 1200
                                          easing.type: Easing.InOutQuad }
                    }
                    SequentialAnimation on anchors.horizontalCenterOffset {
                        running: face.modelData === "film"
                        loops: Animation.Infinite
                        NumberAnimation { to: -3; duration: 1000; easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 0; duration: 1000; easing.type: Easing.InOutQuad }
                    }
                    SequentialAnimation on rotation {
                        running: face.modelData === "arrow.clockwise"
                        loops: Animation.Infinite
                        PauseAnimation { duration: 5000 }
                        NumberAnimation { from: 0; to: 360; duration: 1000; easing.type: Easing.InOutQuad }
                    }
                }
                Rectangle {
                    visible: face.modelData === "camera" || face.modelData === "video"
                    width: (face.modelData === "camera" ? 0.16 : 0.2) * face.glyphSize
                    height: width
                    radius: width / 2
                    x: face.width / 2 + (face.modelData === "camera" ? 0.41 : 0.15) * face.glyphSize - width / 2
                    y: face.height / 2 - (face.modelData === "camera" ? 0.15 : 0.2) * face.glyphSize - height / 2
                    color: face.modelData === "camera" ? "gold" : "red"
                    SequentialAnimation on opacity {
                        running: face.modelData === "camera"
                        loops: Animation.Infinite
                        NumberAnimation { to: 0; duration: 300; easing.type: Easing.OutQuad }
                        PauseAnimation { duration: 4000 }
                        NumberAnimation { to: 1; duration: 50; easing.type: Easing.InQuad }
                        PauseAnimation { duration: 100 }
                    }
                    SequentialAnimation on opacity {
                        running: face.modelData === "video"
                        loops: Animation.Infinite
                        NumberAnimation { to: 0.2; duration: 800; easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 1; duration: 800; easing.type: Easing.InOutQuad }
                    }
                }
                Item {
                    visible: face.modelData === "photo.on.rectangle"
                    anchors.centerIn: parent
                    width: face.glyphSize
                    height: face.glyphSize
                    clip: true
                    Rectangle {
                        property real offset: -1
                        width: 1.5 * face.glyphSize
                        height: 0.2 * face.glyphSize
                        x: (parent.width - width) / 2 + offset * face.glyphSize
                        y: (parent.height - height) / 2
                        rotation: 45
                        color: Qt.rgba(1, 1, 1, 0.5)
                        NumberAnimation on offset {
                            running: face.modelData === "photo.on.rectangle"
                            loops: Animation.Infinite
                            from: -1
                            to: 1
                            duration: 4000
                        }
                    }
                }
                Timer {
                    running: face.modelData === "envelope.open.fill"
                    repeat: true
                    interval: 5000
                    onTriggered: face.envelopeOpen = !face.envelopeOpen
                }
)";

int motions(int argc, char** argv, const char* imports, const char* icon) {
  QGuiApplication app(argc, argv);
  const EventConfig config = measuredEvent(Scene::still).config;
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
                               {QStringLiteral("cornerRadius"), fit.metrics.cornerRadius},
                               {QStringLiteral("spacing"), fit.spacing}});
  engine.loadData(QString::fromLatin1(dockScene).arg(QString::fromLatin1(imports), QString::fromUtf8(icon)).toUtf8());
  if (engine.rootObjects().isEmpty()) return 1;
  return app.exec();
}

// Two pictures in turn: the one coming in is read as it comes, over the one
// going out, as a plain Qt Quick slideshow does it.
constexpr char slideshowScene[] = R"(
import QtQuick
import QtQuick.Window

Window {
    id: window
    required property var slides
    width: 1280
    height: 800
    color: "black"
    visible: true
    property int shown: 0
    property bool frontIsA: true
    property real zoomStep: 0
    SequentialAnimation on zoomStep {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 4000; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 4000; easing.type: Easing.InOutQuad }
    }
    component Slide: Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        cache: false
        scale: 1 + 0.2 * window.zoomStep
        visible: opacity > 0
    }
    Slide { id: a; source: window.slides[0] }
    Slide { id: b; opacity: 0 }
    Timer {
        interval: 5000
        repeat: true
        running: true
        onTriggered: {
            window.shown = (window.shown + 1) % window.slides.length
            const incoming = window.frontIsA ? b : a
            const outgoing = window.frontIsA ? a : b
            incoming.source = window.slides[window.shown]
            fadeIn.target = incoming
            fadeOut.target = outgoing
            window.frontIsA = !window.frontIsA
            change.restart()
        }
    }
    ParallelAnimation {
        id: change
        NumberAnimation { id: fadeIn; property: "opacity"; from: 0; to: 1; duration: 1500; easing.type: Easing.InOutQuad }
        NumberAnimation { id: fadeOut; property: "opacity"; to: 0; duration: 1500; easing.type: Easing.InOutQuad }
    }
}
)";

int slideshow(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // The event the booth was prepared with, whose gallery the screensaver shows.
  const QString folder = designsFolder(AppSettings(UserDefaults::shared(), SecureStore::shared()).activeEvent());
  const QStringList slides = designUrls(folder);
  if (slides.isEmpty()) {
    std::fprintf(stderr, "no design in %s: run prepare screensaver first\n", qPrintable(folder));
    return 1;
  }
  QQmlApplicationEngine engine;
  engine.setInitialProperties({{QStringLiteral("slides"), slides}});
  engine.loadData(slideshowScene);
  if (engine.rootObjects().isEmpty()) return 1;
  return app.exec();
}

Scene preparedScene(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[2], "still") == 0) return Scene::still;
  if (argc >= 3 && std::strcmp(argv[2], "screensaver") == 0) return Scene::screensaver;
  return Scene::live;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  if (argc >= 2 && std::strcmp(argv[1], "prepare") == 0) {
    QGuiApplication app(argc, argv);
    return prepare(preparedScene(argc, argv));
  }
  if (argc >= 2 && std::strcmp(argv[1], "bare") == 0) return bare(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "motions") == 0) return motions(argc, argv, "import Lumora", boothIcon);
  if (argc >= 2 && std::strcmp(argv[1], "plain-motions") == 0) return motions(argc, argv, "", plainIcon);
  if (argc >= 2 && std::strcmp(argv[1], "slideshow") == 0) return slideshow(argc, argv);
  std::fprintf(stderr, "usage: %s prepare [still|screensaver]|bare|motions|plain-motions|slideshow\n", argv[0]);
  return 2;
}
