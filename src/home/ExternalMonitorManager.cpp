/*
 * Opens and closes the second display's window by creating and destroying a single object, so the
 * pointer held is also the visible state. The shared manager's factory reads the active event's
 * screen name at each opening, so a new choice of screen applies from the next opening and does
 * not move a window already open.
 */
#include "home/ExternalMonitorManager.h"

#include "core/Log.h"
#include "core/SharedInstances.h"
#include "settings/AppSettings.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>

namespace lumora {

ExternalMonitorManager& ExternalMonitorManager::shared() {
  static ExternalMonitorManager& manager =
      SharedInstances::keep(std::unique_ptr<ExternalMonitorManager>(new ExternalMonitorManager(
          [] { return createSecondDisplayWindow(AppSettings::shared().activeEvent().config.extMonitorScreenName); })));
  return manager;
}

ExternalMonitorManager::ExternalMonitorManager(WindowFactory createWindow, QObject* parent)
    : QObject(parent), createWindow_(std::move(createWindow)) {}

ExternalMonitorManager::~ExternalMonitorManager() = default;

void ExternalMonitorManager::toggleWindow(bool isEnabled) {
  if (isEnabled == isWindowVisible()) return;
  if (isEnabled)
    window_ = createWindow_();
  else
    window_.reset();
  // The factory may return null when no second screen is found; the state is then still hidden and
  // no change is announced.
  if (isWindowVisible() == isEnabled) emit isWindowVisibleChanged();
}

std::unique_ptr<QObject> ExternalMonitorManager::createSecondDisplayWindow(const QString& screenName) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  QScreen* target = nullptr;
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen == primary) continue;
    if (!screenName.isEmpty() && screen->name() == screenName) {
      target = screen;
      break;
    }
    // The first other screen is kept as a fallback while the search for the name goes on. With A
    // primary, then B and C, the name C gives C, and an unknown name gives B.
    if (!target) target = screen;
  }
  if (!target) {
    logLine(QStringLiteral("🖥️ Écran externe : aucun second écran détecté, la fenêtre n'est pas ouverte"));
    return nullptr;
  }

  auto view = std::make_unique<QQuickView>();
  // The guests type on the kiosk window: the crowd's screen never takes the keyboard.
  view->setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  view->setColor(Qt::black);
  // The two-screen kiosk places each window on its output by this title.
  view->setTitle(QStringLiteral("Lumora diaporama"));
  view->setResizeMode(QQuickView::SizeRootObjectToView);
  // The import path must be known before setSource() loads the QML that may rely on it.
  view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
  view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Lumora/home/ExternalMonitorView.qml")));
  view->setScreen(target);
  view->setGeometry(target->geometry());
  view->showFullScreen();
  return view;
}

}  // namespace lumora

#include "moc_ExternalMonitorManager.cpp"
