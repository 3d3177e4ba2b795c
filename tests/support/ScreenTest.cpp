#include "support/ScreenTest.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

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

QString screenshotFolder() {
  const QString folder = qEnvironmentVariable("LUMORA_SCREENSHOT_DIR", QDir::currentPath() + QStringLiteral("/screenshots"));
  QDir().mkpath(folder);
  return folder;
}

}  // namespace

QUrl moduleUrl(const QString& modulePath) {
  return QUrl(QStringLiteral("qrc:/qt/qml/Lumora/") + modulePath);
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
  if (!root) return nullptr;
  if (root->objectName() == objectName) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = findItem(child, objectName)) return found;
  return nullptr;
}

bool tapItem(QQuickView& view, const QString& objectName) {
  QQuickItem* item = findItem(view.rootObject(), objectName);
  if (!item) return false;
  const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
  return true;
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
    view.resize(options.size);
    view.setInitialProperties(options.initialProperties);
    view.setSource(moduleUrl(modulePath));
    for (const QQmlError& error : view.errors()) shot.warnings.append(error.toString());
    view.show();
    if (QTest::qWaitForWindowExposed(&view)) {
      if (options.afterLoad) options.afterLoad(view);
      // Long enough for the screen change cross-fade to finish.
      QTest::qWait(800);
      shot.image = view.grabWindow();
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
