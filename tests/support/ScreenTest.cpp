#include "support/ScreenTest.h"

#include "shell/AppLanguage.h"
#include "core/TouchTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(LumoraPlugin)

namespace lumora::test {

namespace {

QStringList* messageSink = nullptr;
QtMessageHandler previousHandler = nullptr;

// QML reports runtime errors (a TypeError in a binding, say) through Qt's
// message handler rather than the engine's warnings signal.
void collectMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (messageSink && type != QtDebugMsg && type != QtInfoMsg) messageSink->append(message);
  if (previousHandler) previousHandler(type, context, message);
}

// Screens speak the booth's own French, its plurals included ("dans 1 seconde"),
// as the booth shows them on a French system.
class FrenchInterface : public ::testing::Environment {
 public:
  void SetUp() override { translator_ = installInterfaceTranslator(AppLanguage::fr); }
  void TearDown() override { translator_.reset(); }

 private:
  std::unique_ptr<QTranslator> translator_;
};
[[maybe_unused]] const ::testing::Environment* const frenchInterface =
    ::testing::AddGlobalTestEnvironment(new FrenchInterface);

QString screenshotFolder() {
  const QString folder = qEnvironmentVariable("LUMORA_SCREENSHOT_DIR", QDir::currentPath() + QStringLiteral("/screenshots"));
  QDir().mkpath(folder);
  return folder;
}

}  // namespace

QUrl moduleUrl(const QString& modulePath) {
  return QUrl(QStringLiteral("qrc:/qt/qml/Lumora/") + modulePath);
}

// The test machine has no PulseAudio, Qt's animation timer notes a stop
// between two windows, and under a full parallel test run GStreamer's video
// sink may give up waiting for the main thread, which draws in software here
// (the video then stays black).
QStringList screenWarnings(const ScreenShot& shot) {
  QStringList warnings = shot.warnings;
  warnings.removeIf([](const QString& warning) {
    return warning.startsWith(QStringLiteral("PulseAudioService:")) ||
           warning.contains(QStringLiteral("Failed to connect: Connection refused")) ||
           warning == QStringLiteral("QUnifiedTimer::stopAnimationDriver: driver is not running") ||
           warning == QStringLiteral("Failed to start video surface due to main thread blocked.");
  });
  return warnings;
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
  if (!root) return nullptr;
  if (root->objectName() == objectName) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = findItem(child, objectName)) return found;
  return nullptr;
}

bool isShown(const QQuickItem* item) {
  if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
  qreal opacity = 1;
  for (const QQuickItem* level = item; level; level = level->parentItem()) opacity *= level->opacity();
  return opacity > 0.99;
}

QString textOf(QQuickItem* root, const QString& objectName) {
  const QQuickItem* item = findItem(root, objectName);
  return item ? item->property("text").toString() : QString();
}

bool drawsOver(const QImage& shot, const QQuickItem* item) {
  if (!item || shot.isNull()) return false;
  const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() & shot.rect();
  int darkest = 255;
  int lightest = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const int grey = qGray(shot.pixel(x, y));
      darkest = std::min(darkest, grey);
      lightest = std::max(lightest, grey);
    }
  }
  return lightest - darkest > 64;
}

bool tapItem(QQuickView& view, const QString& objectName) {
  QQuickItem* item = findItem(view.rootObject(), objectName);
  if (!item) return false;
  const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
  return true;
}

QPointF sceneCentre(const QQuickItem* item) {
  return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
}

QRectF sceneArea(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

namespace {

// Delivered straight to the window, as the platform would: the button state
// travels with each event, so moves between press and release are drags.
void sendMouse(QQuickView& view, QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, point, view.mapToGlobal(point), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
  QCoreApplication::processEvents();
}

}  // namespace

void pressAt(QQuickView& view, QPointF point) {
  sendMouse(view, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void moveTo(QQuickView& view, QPointF point) {
  sendMouse(view, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

namespace {

QPointingDevice* touchScreen() {
  static QPointingDevice* const screen = QTest::createTouchDevice();
  return screen;
}

}  // namespace

void fingerTap(QQuickView& view, QPointF point, Finger finger, int heldMs) {
  if (finger == Finger::pointer) {
    // The release carries the time it was held: QTest's pointer events bear
    // made-up timestamps, which a handler measuring the hold would otherwise read.
    QTest::mousePress(&view, Qt::LeftButton, {}, point.toPoint());
    QTest::qWait(heldMs);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, point.toPoint(), heldMs);
  } else {
    // Held for no time, the finger lifts before the window runs its timers,
    // however slow the run: a quick tap never turns into a press and hold.
    QTest::touchEvent(&view, touchScreen()).press(0, point.toPoint(), &view).commit(heldMs > 0);
    if (heldMs > 0) QTest::qWait(heldMs);
    QTest::touchEvent(&view, touchScreen()).release(0, point.toPoint(), &view);
  }
  QCoreApplication::processEvents();
}

void fingerDrag(QQuickView& view, QPointF from, QPointF to, Finger finger, int steps) {
  if (finger == Finger::pointer) {
    dragFromTo(view, from, to, steps);
    return;
  }
  QTest::touchEvent(&view, touchScreen()).press(0, from.toPoint(), &view);
  for (int step = 1; step <= steps; ++step)
    QTest::touchEvent(&view, touchScreen()).move(0, (from + (to - from) * step / steps).toPoint(), &view);
  QTest::touchEvent(&view, touchScreen()).release(0, to.toPoint(), &view);
  QCoreApplication::processEvents();
}

bool fingerTapItem(QQuickView& view, const QString& objectName, Finger finger) {
  QQuickItem* item = findItem(view.rootObject(), objectName);
  if (!item) return false;
  fingerTap(view, sceneCentre(item), finger);
  return true;
}

namespace {

// A popup's dimming still in its first moments, when it ignores taps.
bool settlingDimmingShown(const QQuickItem* item) {
  if (!item->isVisible()) return false;
  if (item->property("settleMs").isValid() && !item->property("armed").toBool()) return true;
  const QList<QQuickItem*> children = item->childItems();
  return std::any_of(children.begin(), children.end(), settlingDimmingShown);
}

}  // namespace

bool popupSettling(QQuickView& view) { return settlingDimmingShown(view.contentItem()); }

bool quickDoubleTap(QQuickView& view, QPointF point, Finger finger, const std::function<bool()>& popupShown) {
  constexpr int tries = 5;
  for (int attempt = 0; attempt < tries; ++attempt) {
    fingerTap(view, point, finger, 60);
    if (!popupShown()) return false;
    // Read before the press, which the window handles before any timer runs.
    if (popupSettling(view)) {
      fingerTap(view, point, finger, 60);
      return true;
    }
    fingerTap(view, point, finger);
    if (!QTest::qWaitFor([&] { return !popupShown(); }, 5000)) return false;
  }
  return false;
}

bool isTouchable(const QQuickItem* item) {
  if (!isShown(item) || !item->window()) return false;
  const QSizeF window = item->window()->size();
  const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  const double minimum = minimumTouchTarget(window.width(), window.height());
  return QRectF(QPointF(), window).adjusted(-0.5, -0.5, 0.5, 0.5).contains(area) && area.width() >= minimum - 0.5 &&
         area.height() >= minimum - 0.5;
}

void releaseAt(QQuickView& view, QPointF point) {
  sendMouse(view, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void dragFromTo(QQuickView& view, QPointF from, QPointF to, int steps) {
  pressAt(view, from);
  for (int step = 1; step <= steps; ++step) moveTo(view, from + (to - from) * step / steps);
  releaseAt(view, to);
}

void typeText(QQuickView& view, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QGuiApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QGuiApplication::sendEvent(&view, &release);
  }
}

namespace {

// An image or a loader still fetching what it shows draws it later, with no
// frame in between.
bool stillLoading(const QQuickItem* item) {
  constexpr int loading = 2;  // Image.Loading and Loader.Loading
  const QMetaObject* type = item->metaObject();
  if (type->indexOfProperty("progress") >= 0 && item->property("status").toInt() == loading) return true;
  const QList<QQuickItem*> children = item->childItems();
  return std::any_of(children.begin(), children.end(), stillLoading);
}

}  // namespace

void settle(QQuickWindow& window, std::chrono::milliseconds longest) {
  // Longer than the wait between two frames of a moving screen plus the time
  // a frame takes to draw in software on a busy machine, so a running
  // animation always draws within it.
  static const int quietMs = std::max(200, 120 + qEnvironmentVariableIntValue("QT_QPA_UPDATE_IDLE_TIME"));
  // A frame drawing for longer than that spell counts against `longest` only
  // up to the spell: on a busy machine the first frame of a new step,
  // compiling its shaders, can outlast the step's animations, and the frame
  // after it shows their end.
  QElapsedTimer clock;
  clock.start();
  qint64 overlong = 0;
  qint64 frameStart = -1;
  int frames = 0;
  const QMetaObject::Connection starting =
      QObject::connect(&window, &QQuickWindow::beforeFrameBegin, [&] { frameStart = clock.elapsed(); });
  const QMetaObject::Connection counting = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
    ++frames;
    if (frameStart >= 0) overlong += std::max<qint64>(0, clock.elapsed() - frameStart - quietMs);
    frameStart = -1;
  });
  while (clock.elapsed() - overlong < longest.count()) {
    const int before = frames;
    QTest::qWait(quietMs);
    if (frames == before && !stillLoading(window.contentItem())) break;
  }
  QObject::disconnect(starting);
  QObject::disconnect(counting);
}

bool drawn(QQuickWindow& window) {
  QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
  window.update();
  return swapped.wait(5000);
}

ScreenShot captureScreen(const QString& modulePath, const QString& name, const ScreenOptions& options) {
  ScreenShot shot;
  messageSink = &shot.warnings;
  previousHandler = qInstallMessageHandler(collectMessage);
  {
    QQuickView view;
    QObject::connect(view.engine(), &QQmlEngine::warnings, [&](const QList<QQmlError>& errors) {
      for (const QQmlError& error : errors) shot.warnings.append(error.toString());
    });
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(options.windowColor);
    view.resize(options.size);
    view.setInitialProperties(options.initialProperties);
    view.setSource(QDir::isAbsolutePath(modulePath) ? QUrl::fromLocalFile(modulePath) : moduleUrl(modulePath));
    for (const QQmlError& error : view.errors()) shot.warnings.append(error.toString());
    view.show();
    if (QTest::qWaitForWindowExposed(&view)) {
      if (options.afterLoad) options.afterLoad(view);
      settle(view);
      shot.image = view.grabWindow();
      if (options.inspect) options.inspect(view, shot.image);
    } else {
      shot.warnings.append(QStringLiteral("the window was never shown"));
    }
  }
  qInstallMessageHandler(previousHandler);
  messageSink = nullptr;
  shot.path = screenshotFolder() + u'/' + name + QStringLiteral(".png");
  if (!shot.image.isNull()) shot.image.save(shot.path);
  return shot;
}

}  // namespace lumora::test
