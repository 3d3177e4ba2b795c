#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QQuickItem;
class QQuickView;

namespace lumora::test {

struct ScreenShot {
  QImage image;
  QStringList warnings;  // every QML warning or error met while loading and drawing
  QString path;          // where the PNG was saved
};

struct ScreenOptions {
  QSize size{1280, 800};
  QVariantMap initialProperties;                 // the root item's required properties
  std::function<void(QQuickView&)> afterLoad;    // feeds the screen before it is captured
};

// Loads one file of the Lumora QML module in a real window, lets it settle,
// and saves what it draws as "<name>.png" in the screenshot folder.
ScreenShot captureScreen(const QString& modulePath, const QString& name, const ScreenOptions& options = {});

QUrl moduleUrl(const QString& modulePath);

// The item named `objectName` anywhere below `root` in the visual tree (items
// made by repeaters are not QObject children, so findChild misses them).
QQuickItem* findItem(QQuickItem* root, const QString& objectName);
// Taps the centre of the item named `objectName`; false when there is none.
bool tapItem(QQuickView& view, const QString& objectName);

}  // namespace lumora::test
