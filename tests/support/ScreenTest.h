#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QUrl>

#include <functional>

class QQuickView;

namespace lumora::test {

struct ScreenShot {
  QImage image;
  QStringList warnings;  // every QML warning or error met while loading and drawing
  QString path;          // where the PNG was saved
};

// Loads one file of the Lumora QML module in a real window, lets it settle,
// and saves what it draws as "<name>.png" in the screenshot folder.
ScreenShot captureScreen(const QString& modulePath, const QString& name, QSize size = {1280, 800},
                         const std::function<void(QQuickView&)>& afterLoad = {});

QUrl moduleUrl(const QString& modulePath);

}  // namespace lumora::test
